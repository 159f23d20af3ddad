#include <gtest/gtest.h>

#include <filesystem>

#include "shell/desktop.h"
#include "shell/command_codes.h"
#include "viewers/menu_commands.h"
#include "host/paths.h"
#include "textwin_fixture.h"
#include "toolkit/keys.h"

namespace {

using namespace toolkit;

constexpr char kNoPackage[] = "No MORVANTE file loaded";

class LoadCommandTest : public TextWindowTest {
protected:
    // The Load command lists the current directory.
    void SetUp() override {
        TextWindowTest::SetUp();
        ASSERT_TRUE(host::ChangeDirectory(dir.path()));
    }
    host::CurrentDirectoryGuard guard;

    std::string TitleLine() {
        Toolkit().Flush();
        return console->Shown().RowText(1);
    }
};

TEST_F(LoadCommandTest, PicksAFileOfTheCurrentDirectoryWithItsFullPath) {
    testsupport::WriteText(dir / "JUNK.DIZ", "not a package");
    testsupport::WriteText(dir / "OTHER.TXT", "x");
    pickedPath = "before";
    Keys({kKeyF1, kKeyEsc});
    LoadCommand();
    EXPECT_EQ(pickedPath, "before");  // ESC picks nothing
    ASSERT_EQ(helpAsked.size(), 1u);
    EXPECT_EQ(helpAsked[0].second, 4u);
    EXPECT_EQ(Cells(Wait(0), 21, 5, 2), "..");
    EXPECT_EQ(Cells(Wait(0), 21, 6, 12), "JUNK.DIZ");
    EXPECT_EQ(Cells(Wait(0), 21, 7, 12), "");

    Keys({kKeyDown, kKeyEnter});
    for (int i = 0; i < 4; ++i) Keys({kKeySpace});  // whatever the load has to say
    LoadCommand();
    EXPECT_EQ(pickedPath, host::FullPath(dir / "JUNK.DIZ"));
    // Not a package: nothing is loaded afterwards.
    EXPECT_NE(TitleLine().find(kNoPackage), std::string::npos);
    EXPECT_FALSE(MainMenu().IsEnabled(CodeProduct));
}

// Needs the sample packages, which the build makes with mvbuild.
TEST_F(LoadCommandTest, SecondLoadReplacesTheFirstAndANonPackageLeavesNone) {
    const std::filesystem::path samples = KELVASTO_SAMPLES;
    if (!std::filesystem::exists(samples / "tidewatch/MORVANTE.DIZ"))
        GTEST_SKIP() << "the sample packages are not built";
    std::filesystem::copy_file(samples / "tidewatch/MORVANTE.DIZ", dir / "MORVANTE.DIZ");
    std::filesystem::copy_file(samples / "minimal/MINIMAL.DIZ", dir / "MINIMAL.DIZ");
    testsupport::WriteText(dir / "JUNK.DIZ", "not a package");
    // Sorted: .., JUNK.DIZ, MINIMAL.DIZ, MORVANTE.DIZ.
    auto load = [&](int downs) {
        for (int i = 0; i <= downs; ++i) Keys({kKeyDown});
        Keys({kKeyEnter});
        for (int i = 0; i < 4; ++i) Keys({kKeySpace});
        LoadCommand();
    };
    load(2);
    EXPECT_NE(TitleLine().find("MORVANTE.DIZ"), std::string::npos) << TitleLine();
    EXPECT_TRUE(MainMenu().IsEnabled(CodeProduct));
    load(1);
    EXPECT_NE(TitleLine().find("MINIMAL.DIZ"), std::string::npos) << TitleLine();
    EXPECT_EQ(TitleLine().find("MORVANTE.DIZ"), std::string::npos);
    load(0);
    EXPECT_NE(TitleLine().find(kNoPackage), std::string::npos) << TitleLine();
    EXPECT_FALSE(MainMenu().IsEnabled(CodeProduct));
}

}  // namespace
