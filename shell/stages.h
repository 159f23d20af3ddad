#pragma once
// The stages of a run after the configuration is known, in their order.

// The window toolkit, with the help window as F1 hook of its components.
bool InitToolkit();
// The desktop; false when it cannot be built.
bool BuildDesktop();
void ShowDesktop();
// Resets the package state and loads the start-up package when there is
// one, enabling the menu's package items to match.
void LoadStartupPackage();
void DrawTitleLine();
void CloseDesktop();
// Gives the terminal back; safe to call more than once.
void CloseToolkit();
