#pragma once
// Values the whole run shares, owned by start-up.

#include <optional>
#include <string>

#include "config/config_record.h"

// The executable's directory with a trailing separator; empty when unknown.
extern std::string programDir;
// The -d directory when given and accepted.
extern std::optional<std::string> configDir;
// The package to load at start-up.
extern std::optional<std::string> startupPath;
// The file the directory search last returned when the user picked one.
extern std::string pickedPath;
// The one configuration record of the run.
extern ConfigRecord config;
