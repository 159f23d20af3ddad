/*
 * Keeps the status line's text and redraws it at once when the window is shown. The menu's
 * current-item hook and ShowStatusText both write through SetText, and both do nothing while the
 * desktop has no status line.
 */
#include "shell/status_line.h"

#include <string>

#include "shell/desktop_windows.h"
#include "shell/messages.h"
#include "toolkit/text_util.h"

void StatusLineWindow::SetText(std::string text) {
    text_ = std::move(text);
    if (Shown()) Draw();
}

void StatusLineWindow::DrawContents() {
    Clear();
    WriteText(1, 1, toolkit::PadText(text_, Interior().Width()), Colours().text);
}

void WriteItemHelp(const toolkit::MenuItem* item) {
    if (StatusLineWindow* line = Desktop().statusLine.get()) line->SetText(item != nullptr ? item->help : std::string());
}

void ShowStatusText(std::string_view text) {
    if (StatusLineWindow* line = Desktop().statusLine.get()) {
        std::string padded(1, ' ');
        padded += text;
        line->SetText(padded);
    }
}
