/*
 * Opens help on a topic for direct calls, with no component.
 */
#include "shell/messages.h"
#include "shell/show_help.h"
#include "toolkit/commands.h"

void ShowHelpTopic(unsigned topic) { ShowHelp(toolkit::kKindDirect, nullptr, topic); }
