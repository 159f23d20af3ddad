// The work-in-progress notice: open while the caller works, no waiting.
#include "shell/desktop_windows.h"
#include "shell/messages.h"
#include "shell/toolkit_setup.h"

void ShowProgress(std::optional<std::string_view> text) {
    DesktopState& desktop = Desktop();
    // An empty text erases the notice if it is shown, and clears the flag either way.
    if (!text) {
        if (desktop.progressShown && desktop.progressWindow) {
            desktop.progressWindow->Erase();
            desktop.progressWindow->GetContext().Flush();
        }
        desktop.progressShown = false;
        return;
    }
    // Before the toolkit is ready or the background exists, the call does nothing.
    if (!ToolkitReady() || !desktop.background) return;
    toolkit::Context& toolkit = Toolkit();
    if (!desktop.progressWindow) {
        desktop.progressWindow = std::make_unique<toolkit::Window>(toolkit, toolkit::Rect{3, 14, 74, 14}, ConfigColours());
        desktop.progressWindow->SetFrame(toolkit::FrameStyle::Double);
        desktop.progressWindow->SetTitle(" Work in Progress ");
        desktop.progressWindow->SetShadow(true);
    }
    toolkit::Window& window = *desktop.progressWindow;
    // Only a hidden window is redrawn with fresh colours; while it is shown, calls just rewrite
    // the text.
    if (!window.Shown()) {
        window.SetColours(ConfigColours());
        window.Draw();
        desktop.progressShown = true;
    }
    window.Clear();
    window.WriteText(2, 1, *text);
    // Flushed at once, since the caller keeps working and nothing waits for input.
    toolkit.Flush();
}
