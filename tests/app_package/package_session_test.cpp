// Loading at start-up and replacing the package, as the user sees it on
// the desktop: title line, message boxes and the menu's package items.
#include <gtest/gtest.h>

#include "shell/command_codes.h"
#include "shell/desktop.h"
#include "shell/main_menu.h"
#include "shell/package_session.h"
#include "shell/program_state.h"
#include "shell/stages.h"
#include "shell/toolkit_setup.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"
#include "toolkit/keys.h"
#include "toolkit/scripted_console.h"

namespace {

const std::string kSamples = KELVASTO_SAMPLES;

class PackageSession : public ::testing::Test {
protected:
    void SetUp() override {
        programDir = KELVASTO_BIN;
        SetConfigDefaults(config);
        SetFieldText(config.tempDir, temp.path());
        SetTempDirReference(config);
        console = testsupport::StartScriptedDesktop();
        ASSERT_NE(console, nullptr);
    }
    void TearDown() override {
        CloseDesktop();
        CloseToolkit();
        startupPath.reset();
    }

    void StartWith(std::optional<std::string> path) {
        startupPath = std::move(path);
        LoadStartupPackage();
        DrawTitleLine();
    }

    std::string TitleLine() {
        Toolkit().Flush();
        return console->Shown().RowText(1);
    }

    bool Enabled(CommandCode code) { return MainMenu().IsEnabled(code); }

    testsupport::TempDir temp;
    toolkit::ScriptedConsole* console = nullptr;
};

}  // namespace

TEST_F(PackageSession, StartupLoadShowsThePackageAndOpensOnProductDescription) {
    StartWith(kSamples + "/TIDEWATCH/MORVANTE.DIZ");
    EXPECT_EQ(TitleLine().substr(24, 46), "Loaded: MORVANTE.DIZ (TideWatch v2.1)         ");
    for (CommandCode code : {CodeProduct, CodePlatform, CodeDistributors, CodePackingListSection, CodeIntegrityTest})
        EXPECT_TRUE(Enabled(code)) << code;
    EXPECT_EQ(MainMenu().CurrentKey(), static_cast<std::uint32_t>(CodeProduct));
}

TEST_F(PackageSession, FailedStartupLoadLeavesNothingLoaded) {
    console->AddKeys({toolkit::kKeyEnter});  // dismisses the message box
    StartWith(kSamples + "/broken/DATACRC.DIZ");
    EXPECT_FALSE(PackageLoaded());
    EXPECT_EQ(TitleLine().substr(29, 23), "No MORVANTE file loaded");
    for (CommandCode code : {CodeProduct, CodePackingListSection, CodeIntegrityTest, CodeFilesInPackage})
        EXPECT_FALSE(Enabled(code)) << code;
}

TEST_F(PackageSession, OpeningAnotherPackageReplacesTheFirst) {
    StartWith(kSamples + "/tidewatch/MORVANTE.DIZ");
    ASSERT_TRUE(PackageLoaded());

    // A package that does not name its package ("ppt") is loaded all the same.
    EXPECT_TRUE(OpenPackage(kSamples + "/minimal/MINIMAL.DIZ"));
    EXPECT_EQ(TitleLine().substr(24, 42), "Loaded: MINIMAL.DIZ (Pocket Notes v1.0)   ");
    EXPECT_TRUE(LoadedPackage().extensions.empty());
    EXPECT_FALSE(Enabled(CodeDistributors));
    EXPECT_FALSE(Enabled(CodePackingListSection));

    console->AddKeys({toolkit::kKeyEnter});
    EXPECT_FALSE(OpenPackage(kSamples + "/broken/NOCTRLZ.DIZ"));
    EXPECT_FALSE(PackageLoaded());
    EXPECT_EQ(TitleLine().substr(29, 23), "No MORVANTE file loaded");
    EXPECT_FALSE(Enabled(CodeProduct));
}
