#pragma once
// Values the whole run shares, owned by start-up.

#include <optional>
#include <string>

#include "config/config_record.h"

// The executable's directory with a trailing separator; empty when unknown.
extern std::string programDir;
// Where KELVASTO.HLP and CATEGORY.INF lie, and where KELVASTO.CFG lives
// when no -d directory is given; empty means programDir for both.
extern std::string dataDir;
extern std::string configHome;
std::string DataDir();
std::string ConfigHome();
// The -d directory when given and accepted.
extern std::optional<std::string> configDir;
// The package to load at start-up.
extern std::optional<std::string> startupPath;
// The file the directory search last returned when the user picked one.
extern std::string pickedPath;
// The one configuration record of the run.
extern ConfigRecord config;
