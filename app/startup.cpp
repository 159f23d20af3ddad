#include "app/startup.h"

#include <cstdio>

#include "app/command_line.h"
#include "shell/program_state.h"
#include "app/main_loop.h"
#include "app/shell_hooks.h"
#include "shell/messages.h"
#include "shell/stages.h"
#include "config/config_file.h"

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
    InstallShellHooks();

    CommandLine line = ParseCommandLine(arguments);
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
    (void)ReadConfigFile(config, ConfigFilePath(configDir, programDir));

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
