#pragma once
// Where the program's own files lie. Run from where it was built, the
// help file and category list sit beside the executable and so does the
// configuration; installed, they sit in ../share/kelvasto and the
// configuration goes to the user's XDG configuration folder.

#include <optional>
#include <string>

struct ProgramFiles {
    std::string dataDir;     // KELVASTO.HLP and CATEGORY.INF, trailing '/'
    std::string configHome;  // KELVASTO.CFG when no -d is given, trailing '/'
    bool installed = false;  // configHome may need creating before a write
};

// xdgConfigHome and home are the environment's values, when set.
ProgramFiles LocateProgramFiles(const std::string& programDir, const std::optional<std::string>& xdgConfigHome,
                                const std::optional<std::string>& home);
