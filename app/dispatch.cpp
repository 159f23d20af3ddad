#include "app/dispatch.h"

#include "shell/desktop.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "audit/package_tests.h"
#include "options/options_commands.h"
#include "viewers/menu_commands.h"
#include "views/views.h"
#include "shell/toolkit_setup.h"
#include "config/config_file.h"
#include "host/make_directories.h"

namespace {

void WriteConfiguration() {
    // An installed program's configuration folder appears with its first write.
    if (!configDir && ConfigHome() != programDir) (void)host::MakeDirectories(ConfigHome());
    (void)WriteConfigFile(config, ConfigFilePath(configDir, ConfigHome()));
}

}  // namespace

void Dispatch(CommandCode code) {
    switch (code) {
        case CodeHelp:
        case CodeAbout: ShowHelpTopic(code); return;
        case CodeLoad: LoadCommand(); return;
        case CodeProduct: ViewProduct(); return;
        case CodePlatform: ViewPlatform(); return;
        case CodePricesBenefits: ViewPricesBenefits(); return;
        case CodeOrdering: ViewOrdering(); return;
        case CodeDistributors: SelectDistributor(); return;
        case CodeSupport: ViewSupport(); return;
        case CodeHeaderSection: ViewFrontSection(1); return;
        case CodeProductInfoSection: ViewFrontSection(2); return;
        case CodeReadMeSection: ViewFrontSection(3); return;
        case CodePackingListSection: ViewFrontSection(6); return;
        case CodeInstallSection: ViewFrontSection(4); return;
        case CodeOtherSections: ViewFrontSection(5); return;
        case CodeWarrantySection: ViewFrontSection(7); return;
        case CodeLicenseSection: ViewFrontSection(8); return;
        case CodeFilesInPackage: FilesCommand(); return;
        case CodeIntegrityTest: RunIntegrityTest(); return;
        case CodeColours:
            (void)EditColours(ConfigColours());
            ApplyColours();
            WriteConfiguration();
            return;
        case CodeMisc:
            EditMiscOptions();
            WriteConfiguration();
            return;
        case CodeVersion: ShowNote(kVersionText); return;
        case CodeQuit:
            if (AskConfirmation("exit Kelvasto")) MainMenu().SetLastCommand(toolkit::kCmdQuit);
            return;
        default: break;
    }
    if (code >= CodeSourceFirst && code <= CodeSourceLast) RunDistributionTest(code);
    // Any other code, the box headings among them, does nothing.
}
