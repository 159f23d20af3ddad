#pragma once
// The status line's help writer: the main menu's current-item hook.

#include "toolkit/menu.h"

// Writes the item's help line (nothing for none) on the status line.
void WriteItemHelp(const toolkit::MenuItem* item);
