#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr char kUsageText[] =
    "USAGE: kelvasto [ -d<path> ] [ <filepath> ]\n"
    "       where path specifies writeable directory for config file\n"
    "       and filepath specifies a particular MORVANTE file to read\n";

// What --help adds after the usage text on standard output.
inline constexpr char kHelpTail[] =
    "       --help     show this text and exit\n"
    "       --version  show the version line and exit\n"
    "Press F1 on any screen for help. See kelvasto(1) for keys, files and environment.\n";

struct CommandLine {
    bool bad = false;
    bool help = false;     // "--help": usage on standard output, status 0
    bool version = false;  // "--version": the version line, status 0
    std::optional<std::string> configDir;    // "-d<path>" naming an existing directory, or empty
    std::optional<std::string> startupPath;  // the last file argument, upper-cased
};

// The arguments after the program name, left to right.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The one *.DIZ of the current directory other than FILE_ID.DIZ, upper-cased;
// nothing when there is none or more than one.
std::optional<std::string> FindStartupPackage();

// The executable's directory as start-up notes it.
std::string FindProgramDir();
