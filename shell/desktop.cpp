#include "shell/desktop.h"

#include <cstdio>

#include "shell/desktop_windows.h"
#include "shell/main_menu.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/stages.h"
#include "shell/status_line.h"
#include "shell/toolkit_setup.h"

namespace {

DesktopState desktop;
bool desktopShown = false;
std::uint8_t backgroundColour = 112;

toolkit::ColourPair BackgroundFill() { return {backgroundColour, config.colours[ColourNormal].mono}; }

}  // namespace

const char kDesktopBanner[] = " Kelvasto: reads and checks MORVANTE package description files ";

DesktopState& Desktop() { return desktop; }
bool DesktopShown() { return desktopShown; }
toolkit::Menu& MainMenu() { return *desktop.menu; }
bool MainMenuExists() { return desktop.menu != nullptr; }
std::uint8_t DesktopBackgroundColour() { return backgroundColour; }
void SetDesktopBackgroundColour(std::uint8_t attr) { backgroundColour = attr; }

void BackgroundWindow::DrawContents() {
    const toolkit::Rect interior = Interior();
    GetScreen().Fill(interior, 176, Attr(fill_));
    WriteCentred(interior.Height() - 2, kDesktopBanner, fill_);
}

bool BuildDesktop() {
    toolkit::Context& toolkit = Toolkit();
    const int width = toolkit.Width();
    const int height = toolkit.Height();
    if (width < kMinScreenWidth || height < kMinScreenHeight) {
        // The terminal goes back first, so the message stays readable.
        CloseToolkit();
        std::fprintf(stderr, "Kelvasto: the terminal has %d columns and %d rows; at least %d columns and %d rows are needed\n",
                     width, height, kMinScreenWidth, kMinScreenHeight);
        return false;
    }
    const toolkit::ColourTable colours = ConfigColours();
    // The desktop's rows follow the terminal when it is resized.
    desktop.background = std::make_unique<BackgroundWindow>(toolkit, toolkit::Rect{1, 1, width, height}, colours);
    desktop.background->SetLayout([](int w, int h) { return toolkit::Rect{1, 1, w, h}; });
    desktop.background->SetFillColour(BackgroundFill());
    desktop.titleLine = std::make_unique<TitleLineWindow>(toolkit, toolkit::Rect{1, 1, width, 1}, colours);
    desktop.titleLine->SetLayout([](int w, int) { return toolkit::Rect{1, 1, w, 1}; });
    desktop.statusLine = std::make_unique<StatusLineWindow>(toolkit, toolkit::Rect{1, height, width, height}, colours);
    desktop.statusLine->SetLayout([](int w, int h) { return toolkit::Rect{1, h, w, h}; });
    desktop.menu = std::make_unique<toolkit::Menu>(toolkit, toolkit::MenuKind::Bar, kMenuBarPlace, colours);
    if (BuildMainMenu(*desktop.menu) != 0) {
        CloseDesktop();
        return false;
    }
    desktop.menu->Root().SetLayout([](int w, int) {
        return toolkit::Rect{kMenuBarPlace.left, kMenuBarPlace.top, w > kMenuBarPlace.right ? w : kMenuBarPlace.right,
                             kMenuBarPlace.bottom};
    });
    toolkit.SetMinimumSize(kMinScreenWidth, kMinScreenHeight);
    toolkit.SetStatusHook([](const std::string& text) {
        StatusLineWindow* line = Desktop().statusLine.get();
        if (line == nullptr) return std::string();
        std::string previous = line->Text();
        line->SetText(text);
        return previous;
    });
    desktop.menu->SetErrorHook([](int number, const std::string& text) {
        ShowMessage(static_cast<std::uint16_t>(number), text);
    });
    desktop.menu->SetCurrentItemHook(WriteItemHelp);

    toolkit.ConfineMouse({1, 2, width, height - 1});
    if (toolkit.MousePresent()) {
        toolkit.SetMousePointer(4, colours[ColourMousePointer]);
        toolkit.PlaceMouse(width, 2);
        toolkit.ShowMouse(true);
        // Clicks, the right button and the wheel in menus, lists, text
        // windows, help and forms.
        for (int kind : {toolkit::kKindMenu, toolkit::kKindPickList, toolkit::kKindTextBrowser,
                         toolkit::kKindMemoViewer, toolkit::kKindHelpWindow, toolkit::kKindForm})
            toolkit.Processor(kind).EnableMouse(true);
    }

    desktop.messageWindow = std::make_unique<toolkit::Window>(toolkit, toolkit::Rect{4, 17, 76, 17}, colours);
    desktop.messageWindow->SetFrame(toolkit::FrameStyle::Double);
    desktop.messageWindow->SetTitle(" Note message, then press any key ");
    desktop.messageWindow->SetShadow(true);
    return true;
}

void ShowDesktop() {
    desktop.background->Draw();
    desktop.titleLine->Draw();
    desktop.statusLine->Draw();
    desktop.menu->Draw();
    desktopShown = true;
}

void DrawTitleLine() {
    if (desktop.titleLine) desktop.titleLine->Draw();
}

void RefreshTitleLine() {
    if (desktop.titleLine && desktop.titleLine->Shown()) desktop.titleLine->Draw();
}

void ApplyColours() {
    if (!desktop.background) return;
    const toolkit::ColourTable colours = ConfigColours();
    desktop.titleLine->Erase();
    desktop.menu->Erase();
    desktop.statusLine->Erase();
    desktop.background->Erase();
    desktop.background->SetColours(colours);
    desktop.background->SetFillColour(BackgroundFill());
    desktop.titleLine->SetColours(colours);
    desktop.statusLine->SetColours(colours);
    desktop.menu->SetColours(colours);
    desktop.background->Draw();
    desktop.titleLine->Draw();
    desktop.statusLine->Draw();
    desktop.menu->Draw();
}

void CloseDesktop() {
    ShowProgress(std::nullopt);
    if (desktop.titleLine) desktop.titleLine->Erase();
    if (desktop.menu) desktop.menu->Erase();
    if (desktop.statusLine) desktop.statusLine->Erase();
    if (desktop.background) desktop.background->Erase();
    if (ToolkitReady()) Toolkit().ShowMouse(false);
    desktop.statusLine.reset();
    desktop.menu.reset();
    desktop.titleLine.reset();
    desktop.messageWindow.reset();
    desktop.progressWindow.reset();
    desktop.background.reset();
    desktopShown = false;
    if (ToolkitReady()) {
        Toolkit().SetStatusHook(nullptr);
        Toolkit().Flush();
    }
}
