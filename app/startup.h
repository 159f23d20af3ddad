#pragma once

#include <string>
#include <vector>

// The whole run: start-up, main loop, end. Returns the exit status.
int RunKelvasto(const std::vector<std::string>& arguments);

