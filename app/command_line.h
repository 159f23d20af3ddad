#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr char kUsageText[] =
    "USAGE: kelvasto [ -d<path> ] [ <filepath> ]\n"
    "       where path specifies writeable directory for config file\n"
    "       and filepath specifies a particular MORVANTE file to read\n";

struct CommandLine {
    bool bad = false;
    std::optional<std::string> configDir;    // "-d<path>" naming an existing directory, or empty
    std::optional<std::string> startupPath;  // the last file argument, as typed (shown upper-cased)
};

// The arguments after the program name, left to right.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The one *.DIZ of the current directory other than FILE_ID.DIZ, upper-cased;
// nothing when there is none or more than one.
std::optional<std::string> FindStartupPackage();

// The executable's directory as start-up notes it.
std::string FindProgramDir();
