// Loading at start-up and replacing the package, as the user sees it on
// the desktop: title line, message boxes and the menu's package items.
#include <gtest/gtest.h>

#include <filesystem>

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

// The command line's name is opened as typed and shown as DOS spells it,
// through code page 437 like every host name.
TEST_F(PackageSession, StartupNameIsOpenedAsTypedAndShownUpperCased) {
    const std::string dir = temp / "pkgs";
    std::filesystem::create_directory(dir);
    std::filesystem::copy_file(kSamples + "/minimal/MINIMAL.DIZ", dir + "/t\xC3\xABst.diz");
    testsupport::WriteText(dir + "/T\xC3\xABST.DIZ", "not a package\x1a");
    StartWith(dir + "/t\xC3\xABst.diz");
    ASSERT_TRUE(PackageLoaded());
    EXPECT_EQ(TitleLine().substr(24, 18), "Loaded: T\x89ST.DIZ (");  // ë is 0x89 in code page 437
}

// A message too long for its box keeps its end: the path loses its middle.
TEST_F(PackageSession, LongPathInAMessageIsShortenedInTheMiddle) {
    std::string dir = temp / "";
    for (int i = 0; i < 6; ++i) dir += "a-rather-long-folder-name-" + std::to_string(i) + "/";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(kSamples + "/broken/LOWMAGIC.DIZ", dir + "LOWMAGIC.DIZ");
    console->AddKeys({toolkit::kKeyEnter});
    EXPECT_FALSE(OpenPackage(dir + "LOWMAGIC.DIZ"));
    ASSERT_EQ(console->Waits().size(), 1u);
    const std::string shown = console->Waits().at(0).Text(5, 17, 72);
    EXPECT_EQ(shown.substr(0, 9), "File " + dir.substr(0, 4));
    EXPECT_EQ(shown.substr(shown.size() - 60), ".../LOWMAGIC.DIZ is not a MORVANTE file, or is corrupted (2)");
}
