#pragma once
// The desktop: background, title line (row 1), main menu bar (row 2),
// status line (row H) and the message window. BuildDesktop, ShowDesktop,
// DrawTitleLine and CloseDesktop are start-up stages (shell/stages.h).

#include <cstdint>

#include "toolkit/menu.h"

// The smallest screen the desktop fits on.
inline constexpr int kMinScreenWidth = 80;
inline constexpr int kMinScreenHeight = 25;

// Set once the desktop is on the screen: messages then go to boxes.
bool DesktopShown();
// The main menu; only valid while the desktop exists.
toolkit::Menu& MainMenu();
bool MainMenuExists();

// Re-colours the desktop from the configuration after the colour editor.
void ApplyColours();

// The background's fill colour on colour screens; the colour editor sets
// it. Not saved: every start begins with 112 (black on light grey).
std::uint8_t DesktopBackgroundColour();
void SetDesktopBackgroundColour(std::uint8_t attr);

// "Loading file" on the title line until it is next drawn.
void ShowLoadingNotice();
// Redraws the title line when it is on the screen.
void RefreshTitleLine();
