#pragma once
// Serves a main-menu item: the function its command code stands for.

#include "shell/command_codes.h"

void Dispatch(CommandCode code);

#include "app/version.h"
