#pragma once
// The whole of mvinfo behind its command line, so that tests run it in
// process.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

inline constexpr int kExitLoaded = 0;
inline constexpr int kExitFailed = 1;  // a package failed to load, or --verify found changes
inline constexpr int kExitError = 2;   // a usage or I/O error

struct MvinfoStreams {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;  // the progress line shows only then
    bool outIsTerminal = false;  // the progress line then steps aside for each package's output
};

// Where the program's own files are, as Kelvasto finds them.
struct MvinfoFiles {
    std::string dataDir;                    // CATEGORY.INF, with a trailing separator
    std::optional<std::string> configFile;  // KELVASTO.CFG: its date pattern and temporary directory
};

// arguments: without the program name. Returns the exit status.
int RunMvinfo(const std::vector<std::string>& arguments, const MvinfoFiles& files, MvinfoStreams& streams);
