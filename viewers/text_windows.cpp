#include "viewers/text_windows.h"

#include "shell/help_topics.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/toolkit_setup.h"
#include "host/find.h"
#include "host/mask.h"
#include "host/memory.h"
#include "toolkit/directory_list.h"
#include "toolkit/host_text.h"
#include "toolkit/text_viewer.h"
#include "viewers/directory_order.h"

namespace {

constexpr std::size_t kLowMemory = 75521;
constexpr std::size_t kReserve = 10000;
constexpr std::size_t kNormalBudget = 65521;

void ReportThroughMessageBox(int number, const std::string& text) {
    ShowMessage(static_cast<std::uint16_t>(number), text);
}

std::string lastListedDirectory;

// Both windows keep their designed columns; their rows follow the
// screen's height when the terminal is resized.
toolkit::Rect FileViewerPlace(int, int height) { return {3, 6, 75, height - 4}; }
toolkit::Rect DirectoryListPlace(int, int height) { return {20, 5, 61, height - 4}; }

constexpr char kLoadListKeys[] =
    "  \x18\x19 PgUp PgDn=Move  A-Z=Jump  ENTER or click=Select  F1=Help  ESC=Quit";
constexpr char kFilesListKeys[] =
    "  \x18\x19 PgUp PgDn=Move  A-Z=Jump  ENTER or click=View  F1=Help  ESC=Done";

}  // namespace

std::size_t ViewerMemoryBudget() {
    const std::size_t free = host::FreeMemory();
    if (free >= kLowMemory) return kNormalBudget;
    // Less than the reserve free leaves nothing, not a wrapped-around size.
    return free > kReserve ? free - kReserve : 0;
}

bool ViewTextFile(std::string_view path, std::string_view title, std::optional<std::string_view> bottom,
                  unsigned helpTopic) {
    toolkit::Context& context = Toolkit();
    toolkit::FileBrowser browser(context, FileViewerPlace(context.Width(), context.Height()), ConfigColours());
    browser.SetLayout(FileViewerPlace);
    if (!browser.Fits() || !browser.Reserve(ViewerMemoryBudget())) {
        ShowError("Unable to open file viewer; probably out of memory");
        return true;
    }
    browser.SetFrame(toolkit::FrameStyle::Double);
    browser.SetShadow(true);
    // The title edge holds the frame's width less its corners and a line
    // character each side; a long path keeps its end.
    browser.SetTitle(toolkit::ShortenWithDots(title, static_cast<std::size_t>(browser.Outer().Width() - 4)));
    if (bottom) browser.SetBottomTitle(std::string(*bottom));
    browser.SetHelpIndex(helpTopic);
    browser.SetErrorHook(ReportThroughMessageBox);
    if (!browser.OpenFile(path)) {
        std::string message = "Unable to open file: " + toolkit::HostToCp437(path);
        if (message.size() > kMessageLimit) message.resize(kMessageLimit);
        ShowError(message);
        return true;
    }
    (void)browser.Run();
    browser.CloseFile();
    browser.Erase();
    return false;
}

bool SearchDirectory(int mode, std::string_view searchPath, std::string& result, unsigned helpTopic) {
    toolkit::Context& context = Toolkit();
    const std::size_t budget = ViewerMemoryBudget();
    toolkit::DirectoryList list(context, DirectoryListPlace(context.Width(), context.Height()), ConfigColours(),
                                budget);
    list.SetLayout(DirectoryListPlace);
    if (!list.Fits() || budget < toolkit::PagedFile::kMinimumBudget) {
        const int code = list.Fits() ? toolkit::kErrorNoMemory : toolkit::kErrorBadGeometry;
        ShowError("Unable to perform dir search, (code=" + std::to_string(code) + ")");
        return false;
    }
    list.SetHeader(true);
    list.SetMasks(FieldText(config.dateFormat), FieldText(config.timeFormat));
    list.SetOrder(DirectoryEntryBefore);
    list.SetSearchAttributes(host::kAttrReadOnly | host::kAttrHidden | host::kAttrSystem | host::kAttrArchive |
                             host::kAttrDirectory);
    if (mode == kSearchLoad)
        list.SetFilter([](const toolkit::DirEntry& entry) {
            return entry.IsDirectory() || host::MatchMask(entry.name, "*.DIZ");
        });
    list.SetBottomTitle(mode == kSearchLoad ? " ENTER=Select  ESC=Quit " : " ENTER=View  ESC=Done ");
    list.SetStatusHint(mode == kSearchLoad ? kLoadListKeys : kFilesListKeys);
    list.SetHelpIndex(helpTopic);
    list.SetErrorHook(ReportThroughMessageBox);

    const int error = list.Fill(searchPath);
    if (error != toolkit::kErrorNone) {
        ShowError("Dir Search Error " + std::to_string(error));
        return false;
    }
    for (;;) {
        const int command = list.Run();
        lastListedDirectory = list.Directory();
        if (command == toolkit::kCmdQuit) return false;
        if (command == toolkit::kCmdError) {
            ShowError("Dir Search Error " + std::to_string(list.LastError()));
            return false;
        }
        if (command != toolkit::kCmdSelect) continue;
        const std::string path = list.CurrentPath();
        if (mode == kSearchLoad) {
            result = path;
            return true;
        }
        (void)ViewTextFile(path, toolkit::HostToCp437(path), " View file as desired   ESC=Done ", helpTopic);
    }
}

const std::string& LastListedDirectory() { return lastListedDirectory; }

void ShowFileIdDiz(const std::string& path) {
    (void)ViewTextFile(path, " FILE_ID.DIZ (not a MORVANTE file)", " Press ESC to return ", kTopicFileIdDiz);
}
