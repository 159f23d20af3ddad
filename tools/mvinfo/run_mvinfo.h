#pragma once
// The whole of mvinfo behind its command line, so that tests run it in
// process.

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

// arguments: without the program name. executableDir: where CATEGORY.INF
// lies. Returns the exit status.
int RunMvinfo(const std::vector<std::string>& arguments, const std::string& executableDir, MvinfoStreams& streams);
