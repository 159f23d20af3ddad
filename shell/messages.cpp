#include "shell/messages.h"

#include <cstdio>
#include <string>

#include "shell/desktop.h"
#include "shell/desktop_windows.h"
#include "shell/program_state.h"
#include "shell/toolkit_setup.h"

void ShowMessage(std::uint16_t messageClass, std::string_view text) {
    toolkit::Window* window = Desktop().messageWindow.get();
    if (!DesktopShown() || window == nullptr) {
        std::fprintf(stderr, "Kelvasto: %.*s\n", static_cast<int>(text.size()), text.data());
        return;
    }
    const toolkit::ColourTable colours = ConfigColours();
    toolkit::WindowColours& roles = window->Colours();
    roles.shadow = colours[ColourShadow];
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
    toolkit.DiscardTypeAhead();
    window->Erase();
}


void ReportStartupError(std::string_view text) {
    std::fprintf(stderr, "Kelvasto: %.*s\n", static_cast<int>(text.size()), text.data());
}
