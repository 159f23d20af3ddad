// Stand-ins for the colour editor and the options dialog until they land.
#include "shell/messages.h"
#include "options/options_commands.h"

bool EditColours(toolkit::ColourTable) {
    ShowNote("The colour editor is not available yet");
    return false;
}

void EditMiscOptions() { ShowNote("The options dialog is not available yet"); }
