#pragma once
// The Options menu's dialogs. Each changes the configuration in place; the
// dispatcher writes it afterwards.

#include "toolkit/colours.h"

// Works on a copy of the colour table for its own window and changes the
// configuration itself; true when any colour changed.
bool EditColours(toolkit::ColourTable colours);  // 46
void EditMiscOptions();                          // 47
