/*
 * Writes messages to the user: in the message window once the desktop is shown, on standard error
 * before that. PathMessage fits a path into a pattern by the window's width. ShowMessage colours
 * the box by message class and waits for one key or click.
 */
#include "shell/messages.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "shell/desktop.h"
#include "shell/desktop_windows.h"
#include "shell/program_state.h"
#include "shell/toolkit_setup.h"
#include "toolkit/host_text.h"

namespace {

// The message box's text starts one column into its interior.
constexpr std::size_t kMessageIndent = 1;

// The path's start and end around "...": the end keeps the file name
// whole where it can, since it says most about the path.
std::string ShortenInMiddle(std::string_view text, std::size_t width) {
    if (text.size() <= width) return std::string(text);
    // With no room for the dots, only the last width characters remain.
    if (width <= 3) return std::string(text.substr(text.size() - width));
    const auto slash = text.rfind('/');
    const std::size_t nameLength = slash == std::string_view::npos ? text.size() : text.size() - slash;
    // Example: width 20 and "/home/user/packages/archive.zip" (31 characters) give a nameLength of
    // 12, slash included. Tail is the larger of 8 and 12, capped at 17, so 12, and head is 5. The
    // result is "/home.../archive.zip", exactly 20.
    const std::size_t tail = std::min(width - 3, std::max((width - 3) / 2, nameLength));
    const std::size_t head = width - 3 - tail;
    return std::string(text.substr(0, head)) + "..." + std::string(text.substr(text.size() - tail));
}

}  // namespace

std::string PathMessage(std::string_view pattern, std::string_view path) {
    const auto at = pattern.find("%s");
    // Without "%s" the pattern comes back unchanged; only the first "%s" is replaced.
    if (at == std::string_view::npos) return std::string(pattern);
    std::string shown(path);
    const toolkit::Window* window = Desktop().messageWindow.get();
    if (DesktopShown() && window != nullptr) {
        const std::size_t room = static_cast<std::size_t>(window->Interior().Width()) - kMessageIndent;
        const std::size_t fixed = pattern.size() - 2;
        shown = toolkit::HostToCp437(path);
        // When the fixed text alone fills the room, the converted path is kept whole.
        if (fixed < room) shown = ShortenInMiddle(shown, room - fixed);
    }
    return std::string(pattern.substr(0, at)) + shown + std::string(pattern.substr(at + 2));
}

void ShowMessage(std::uint16_t messageClass, std::string_view text) {
    toolkit::Window* window = Desktop().messageWindow.get();
    if (!DesktopShown() || window == nullptr) {
        std::fprintf(stderr, "Kelvasto: %.*s\n", static_cast<int>(text.size()), text.data());
        return;
    }
    const toolkit::ColourTable colours = ConfigColours();
    toolkit::WindowColours& roles = window->Colours();
    roles.shadow = colours[ColourShadow];
    // Classes below kNoteClass show their text, frame and title in the error colour.
    if (messageClass < kNoteClass) {
        roles.text = roles.frame = roles.title = colours[ColourError];
    } else {
        roles.text = roles.frame = colours[ColourNormal];
        roles.title = colours[ColourTitle];
    }
    window->Draw();
    window->Clear();
    window->WriteText(2, 1, text);
    toolkit::Context& toolkit = window->GetContext();
    const toolkit::StatusHint hint(toolkit, "  Press any key or click a mouse button to go on");
    toolkit.Beep(700, 100);
    // Any key or click; it does nothing else. The wheel is no click.
    while (toolkit::IsWheelKey(toolkit.ReadEvent().key)) {
    }
    // Keys typed while the box waited are dropped, so they do not act after it closes.
    toolkit.DiscardTypeAhead();
    window->Erase();
}


void ReportStartupError(std::string_view text) {
    std::fprintf(stderr, "Kelvasto: %.*s\n", static_cast<int>(text.size()), text.data());
}
