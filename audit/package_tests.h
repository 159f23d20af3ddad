#pragma once
// The two package tests of the Test menu.

#include "shell/command_codes.h"

void RunIntegrityTest();                       // 41
void RunDistributionTest(CommandCode source);  // 50 to 62
