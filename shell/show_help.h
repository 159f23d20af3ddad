#pragma once
// The program's one help entry: the F1 hook of the toolkit's components
// and the target of direct calls (kind kKindDirect, no component). Topic 0
// is the list of topics.

#include "toolkit/window.h"

void ShowHelp(int kind, toolkit::Window* component, unsigned topic);
