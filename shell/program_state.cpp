#include "shell/program_state.h"

std::string programDir;
std::optional<std::string> configDir;
std::optional<std::string> startupPath;
std::string pickedPath;
ConfigRecord config{};
