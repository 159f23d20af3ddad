// The list of other distributors, one line each; Enter opens one of them
// and its view returns to the list.

#include <string>

#include "package/field_fetch.h"
#include "shell/desktop_windows.h"
#include "shell/help_topics.h"
#include "shell/messages.h"
#include "shell/package_session.h"
#include "shell/toolkit_setup.h"
#include "toolkit/pick_list.h"
#include "views/distributors.h"
#include "views/info_form.h"
#include "views/views.h"

namespace {

constexpr int kListLeft = 10;
constexpr int kListRight = 72;
constexpr int kListTop = 5;
constexpr int kItemWidth = 30;

}  // namespace

std::string DistributorItemText(int line) {
    const std::string number = std::to_string(line);
    const std::optional<std::string> address = FetchLine("r" + number + "a", kItemWidth, 1, 1);
    std::string text =
        " " + PadText(address ? std::optional<std::string_view>(*address) : std::nullopt, ' ', kItemWidth) + " ";
    if (const std::optional<std::string> region = FetchLine("r" + number + "r", kItemWidth, 1, 1)) text += *region;
    return text;
}

void SelectDistributor() {
    PackageState& state = LoadedPackage();
    SetExtensionList(&state.extensions);
    const int count = static_cast<int>(state.extensions.size());

    // One row a distributor; a list taller than the screen cannot be made.
    toolkit::Context& context = Toolkit();
    toolkit::PickList list(context, {kListLeft, kListTop, kListRight, kListTop + count - 1}, ConfigColours(), count,
                           [](int index) { return DistributorItemText(index + 1); });
    list.SetFrame(toolkit::FrameStyle::Double);
    list.SetTitle(" Select Distributor ");
    list.SetBottomTitle(" F1=Help   ENTER=Select   ESC=Quit ");
    list.SetHelpIndex(kTopicDistributorList);
    if (count < 1 || !list.Fits()) {
        ShowError("Unable to initialize distributor list");
        return;
    }
    // The list answers the mouse (a click opens a line, the right button
    // leaves) while it runs; other pick lists keep their own setting.
    toolkit::CommandProcessor& processor = context.Processor(toolkit::kKindPickList);
    const bool mouseWas = processor.MouseEnabled();
    processor.EnableMouse(context.MousePresent());
    // A view leaves its field hint on the status line; the list puts back
    // what stood there.
    StatusLineWindow* status = Desktop().statusLine.get();
    const std::string statusText = status != nullptr ? status->Text() : std::string();
    while (list.Run() == toolkit::kCmdSelect) {
        ViewDistributor(list.Current() + 1);
        if (status != nullptr) status->SetText(statusText);
    }
    list.Erase();
    processor.EnableMouse(mouseWas);
}
