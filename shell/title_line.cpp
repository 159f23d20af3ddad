// The title line: program name and version, and the loaded package or
// "No MORVANTE file loaded".
#include <optional>
#include <string>

#include "shell/desktop.h"
#include "shell/desktop_windows.h"
#include "shell/package_session.h"
#include "shell/program_state.h"
#include "shell/title_fields.h"
#include "toolkit/colours.h"
#include "toolkit/host_text.h"

namespace {

constexpr char kProgramVersion[] = "1.10";

}  // namespace

void TitleLineWindow::DrawContents() { WriteTitleLine(*this); }

void WriteTitleLine(toolkit::Window& line) {
    const toolkit::ColourPair normal = line.Table()[ColourNormal];
    const toolkit::ColourPair title = line.Table()[ColourTitle];
    line.FillRow(1, ' ', line.Colours().text);
    line.WriteText(3, 1, "Kelvasto ", title);
    line.WriteText(11, 1, std::string(" v") + kProgramVersion, title);
    // Whether a package is loaded, not whether it names its package
    // ("ppt"): a loaded package without that name is still loaded.
    if (!PackageLoaded()) {
        line.WriteText(30, 1, "No MORVANTE file loaded", normal);
        return;
    }
    line.WriteText(25, 1, "Loaded:", normal);
    // The file name is host text; the product and version are the record's own.
    std::string name = toolkit::HostToCp437(LoadedFileName());
    if (const std::optional<std::string> product = FetchTitleField("pp", 30)) {
        name += " (" + *product;
        if (const std::optional<std::string> version = FetchTitleField("pv", 5)) name += " v" + *version;
        name += ")";
    }
    line.WriteText(33, 1, name, title);
}

void ShowLoadingNotice() {
    TitleLineWindow* line = Desktop().titleLine.get();
    if (line == nullptr || !line->Shown()) return;
    const toolkit::Rect interior = line->Interior();
    line->WriteText(25, 1, std::string(static_cast<std::size_t>(interior.Width() - 24), ' '), line->Colours().text);
    line->WriteText(30, 1, "Loading file", line->Table()[ColourNormal]);
    line->GetContext().Flush();
}
