#include "app/startup.h"

#include <cstdio>

#include "app/command_line.h"
#include "app/version.h"
#include "shell/program_state.h"
#include "app/main_loop.h"
#include "app/program_files.h"
#include "app/shell_hooks.h"
#include "shell/messages.h"
#include "shell/stages.h"
#include "config/config_file.h"
#include "host/environment.h"

namespace {

// The code-swapping service: nothing to swap on this host, so it only
// notes what it was allowed.
struct SwapPermissions {
    bool expanded = false;
    bool extended = false;
} swapPermissions;

bool UseExpandedMemory() {
    swapPermissions.expanded = true;
    return true;
}

bool UseExtendedMemory() {
    swapPermissions.extended = true;
    return true;
}

}  // namespace


int RunKelvasto(const std::vector<std::string>& arguments) {
    programDir = FindProgramDir();
    const ProgramFiles files =
        LocateProgramFiles(programDir, host::GetEnvironment("XDG_CONFIG_HOME"), host::GetEnvironment("HOME"));
    dataDir = files.dataDir;
    configHome = files.configHome;
    InstallShellHooks();

    CommandLine line = ParseCommandLine(arguments);
    if (line.help) {
        std::printf("%s%s", kUsageText, kHelpTail);
        return 0;
    }
    if (line.version) {
        std::printf("%s\n", kVersionText);
        return 0;
    }
    if (line.bad) {
        std::fprintf(stderr, "Kelvasto: bad command-line argument\n%s", kUsageText);
        return 1;
    }
    configDir = line.configDir;
    startupPath = line.startupPath;
    if (!startupPath) startupPath = FindStartupPackage();

    if (!SetConfigDefaults(config)) {
        ReportStartupError("Unable to initialize configuration");
        return 1;
    }
    (void)ReadConfigFile(config, ConfigFilePath(configDir, ConfigHome()));

    bool swapping = false;
    if (config.allowEmsSwap) swapping = UseExpandedMemory();
    if (!swapping && config.allowXmsSwap) (void)UseExtendedMemory();

    if (!InitToolkit() || !BuildDesktop()) {
        CloseToolkit();
        ReportStartupError("Unable to initialize desktop");
        return 1;
    }
    ShowDesktop();
    LoadStartupPackage();
    DrawTitleLine();
    RunMainLoop();
    CloseDesktop();
    CloseToolkit();
    return 0;
}
