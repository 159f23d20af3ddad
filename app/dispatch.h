#pragma once
// Serves a main-menu item: the function its command code stands for.

#include "shell/command_codes.h"

void Dispatch(CommandCode code);

inline constexpr char kVersionText[] = "Kelvasto v1.10-003 12/7/94";
