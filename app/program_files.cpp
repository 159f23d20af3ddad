#include "app/program_files.h"

#include "host/file.h"
#include "host/join_path.h"

namespace {

bool HasDataFiles(const std::string& dir) {
    return host::File::OpenRead(JoinPath(dir, "KELVASTO.HLP")).IsOpen() ||
           host::File::OpenRead(JoinPath(dir, "CATEGORY.INF")).IsOpen();
}

std::string WithSeparator(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

}  // namespace

ProgramFiles LocateProgramFiles(const std::string& programDir, const std::optional<std::string>& xdgConfigHome,
                                const std::optional<std::string>& home) {
    ProgramFiles files{programDir, programDir, false};
    if (programDir.empty() || HasDataFiles(programDir)) return files;
    const std::string shared = programDir + "../share/kelvasto/";
    if (!HasDataFiles(shared)) return files;

    files.dataDir = shared;
    // XDG: a relative XDG_CONFIG_HOME is invalid and ignored.
    if (xdgConfigHome && !xdgConfigHome->empty() && xdgConfigHome->front() == '/')
        files.configHome = WithSeparator(*xdgConfigHome) + "kelvasto/";
    else if (home && !home->empty())
        files.configHome = WithSeparator(*home) + ".config/kelvasto/";
    files.installed = files.configHome != programDir;
    return files;
}
