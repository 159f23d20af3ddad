#pragma once
// The desktop's own windows and the state they share.

#include <memory>
#include <string>

#include "toolkit/menu.h"
#include "toolkit/window.h"

// The background: character 176 over the whole screen, with a banner
// centred on row H - 2.
class BackgroundWindow : public toolkit::Window {
public:
    using Window::Window;
    void SetFillColour(const toolkit::ColourPair& colour) { fill_ = colour; }

protected:
    void DrawContents() override;

private:
    toolkit::ColourPair fill_;
};

// The title line draws its text each time it is drawn.
class TitleLineWindow : public toolkit::Window {
public:
    using Window::Window;

protected:
    void DrawContents() override;
};

// The status line shows one text: the current menu item's help line or a
// hint.
class StatusLineWindow : public toolkit::Window {
public:
    using Window::Window;
    void SetText(std::string text);
    const std::string& Text() const { return text_; }

protected:
    void DrawContents() override;

private:
    std::string text_;
};

struct DesktopState {
    std::unique_ptr<BackgroundWindow> background;
    std::unique_ptr<TitleLineWindow> titleLine;
    std::unique_ptr<toolkit::Menu> menu;
    std::unique_ptr<StatusLineWindow> statusLine;
    std::unique_ptr<toolkit::Window> messageWindow;
    std::unique_ptr<toolkit::Window> progressWindow;
    bool progressShown = false;
};

// The desktop's windows; empty before BuildDesktop and after CloseDesktop.
DesktopState& Desktop();

// The banner line of the background.
extern const char kDesktopBanner[];

// Writes the title line's text into its window (the algorithm of
// DrawTitleLine).
void WriteTitleLine(toolkit::Window& titleLine);
