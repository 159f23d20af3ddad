/*
 * Defines the run's shared values; DataDir and ConfigHome fall back to programDir while their own
 * string is empty.
 */
#include "shell/program_state.h"

std::string programDir;
std::string dataDir;
std::string configHome;
std::optional<std::string> configDir;
std::optional<std::string> startupPath;
std::string pickedPath;
ConfigRecord config{};

std::string DataDir() { return dataDir.empty() ? programDir : dataDir; }
std::string ConfigHome() { return configHome.empty() ? programDir : configHome; }
