// mvinfo: reads, checks and exports MORVANTE packages from the command line.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/program_files.h"
#include "config/config_file.h"
#include "host/environment.h"
#include "tools/mvinfo/run_mvinfo.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The category list and the configuration where Kelvasto finds them:
    // beside the executable as built, in ../share/kelvasto and the XDG
    // folder once installed.
    const ProgramFiles found = LocateProgramFiles(host::ExecutableDirectory(), host::GetEnvironment("XDG_CONFIG_HOME"),
                                                  host::GetEnvironment("HOME"));
    const MvinfoFiles files{found.dataDir, ConfigFilePath(std::nullopt, found.configHome)};
    MvinfoStreams streams{std::cout, std::cerr, ::isatty(2) == 1, ::isatty(1) == 1};
    return RunMvinfo(arguments, files, streams);
}
