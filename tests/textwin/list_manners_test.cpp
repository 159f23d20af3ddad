// Directory lists as a new user tries them: the mouse, typed letters, the
// keys on the status line, long names, and directories that go wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "host/paths.h"
#include "shell/package_session.h"
#include "textwin_fixture.h"
#include "toolkit/keys.h"
#include "viewers/menu_commands.h"
#include "viewers/text_windows.h"

namespace {

using namespace toolkit;

// The list's interior is columns 20 to 61 from row 5; entries begin in its
// second column.
constexpr int kListColumn = 21;
constexpr int kFirstRow = 5;
constexpr int kStatusRow = 25;

class ListMannersTest : public TextWindowTest {
protected:
    std::string Row(const Screen& screen, int index) { return screen.Text(kListColumn, kFirstRow + index, 41); }
};

TEST_F(ListMannersTest, ALeftClickPicksTheWheelMovesTheRightButtonQuits) {
    for (const char* name : {"A.DIZ", "B.DIZ", "C.DIZ", "D.DIZ", "E.DIZ", "F.DIZ"}) testsupport::WriteText(dir / name, "x");
    std::string picked;
    console->AddClick(kMouseLeft, 30, kFirstRow + 2);  // B.DIZ
    ASSERT_TRUE(SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4));
    EXPECT_EQ(picked, host::FullPath(dir / "B.DIZ"));

    console->AddClick(kMouseWheelDown, 30, 10);
    console->AddClick(kMouseWheelDown, 30, 10);
    console->AddClick(kMouseWheelUp, 30, 10);
    Keys({kKeyEnter});
    ASSERT_TRUE(SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4));
    EXPECT_EQ(picked, host::FullPath(dir / "C.DIZ"));  // ".." then three down, three down, three up

    picked = "unchanged";
    console->AddClick(kMouseRight, 30, 10);
    EXPECT_FALSE(SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4));
    EXPECT_EQ(picked, "unchanged");
    EXPECT_EQ(console->KeysLeft(), 0u);
}

TEST_F(ListMannersTest, ALetterJumpsToTheNextNameWithItAndTheKeysShowOnTheStatusLine) {
    for (const char* name : {"APPLE.DIZ", "banana.diz", "BERRY.DIZ", "CHERRY.DIZ"}) testsupport::WriteText(dir / name, "x");
    Toolkit().Flush();
    const std::string statusBefore = console->Shown().RowText(kStatusRow);
    Keys({'b', 'B', 'b', kKeyEnter});
    std::string picked;
    ASSERT_TRUE(SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4));
    // In the list's order ("DIZ" before "diz"), ignoring case, round and
    // round: BERRY, banana, BERRY.
    EXPECT_EQ(picked, host::FullPath(dir / "BERRY.DIZ"));
    EXPECT_NE(Wait(0).RowText(kStatusRow).find("A-Z=Jump"), std::string::npos);
    EXPECT_NE(Wait(0).RowText(kStatusRow).find("ESC=Quit"), std::string::npos);
    Toolkit().Flush();
    EXPECT_EQ(console->Shown().RowText(kStatusRow), statusBefore);
}

TEST_F(ListMannersTest, LongNamesShareTheColumnsAndStayApart) {
    testsupport::WriteText(dir / "tidewatch-2.1.diz", "x");
    testsupport::WriteText(dir / "tidewatch-2.2.diz", "x");
    Keys({kKeyEsc});
    std::string picked;
    (void)SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4);
    // Whole, with size, date and time still beside them.
    EXPECT_EQ(Row(Wait(0), 1).substr(0, 18), "tidewatch-2.1.diz ");
    EXPECT_EQ(Row(Wait(0), 2).substr(0, 18), "tidewatch-2.2.diz ");
    EXPECT_NE(Row(Wait(0), 1).find('/'), std::string::npos);  // the date
    EXPECT_NE(Row(Wait(0), 1).find(':'), std::string::npos);  // the time

    // A name too long for any sharing keeps its start and its end; time
    // and date make way first.
    testsupport::WriteText(dir / "a-very-long-package-name-for-testing-v1.diz", "x");
    testsupport::WriteText(dir / "a-very-long-package-name-for-testing-v2.diz", "x");
    Keys({kKeyEsc});
    (void)SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4);
    // (Their extension, after the first dot, sorts them after the others.)
    const std::string first = Row(Wait(1), 3);
    const std::string second = Row(Wait(1), 4);
    EXPECT_EQ(first.substr(0, 35), "a-very-long-pack...r-testing-v1.diz") << first;
    EXPECT_EQ(second.substr(0, 35), "a-very-long-pack...r-testing-v2.diz") << second;
    EXPECT_EQ(first.find('/'), std::string::npos) << first;  // no date
    EXPECT_EQ(Row(Wait(1), 1).substr(0, 18), "tidewatch-2.1.diz ");
}

TEST_F(ListMannersTest, ADirectoryThatCannotBeReadEndsTheListWithItsNumber) {
    std::filesystem::create_directory(dir / "GONE");
    // F1 on GONE takes it away before Enter tries to go into it.
    Toolkit().SetHelpHook(kKindPickList, [&](int, Window*, unsigned) { std::filesystem::remove(dir / "GONE"); });
    Keys({kKeyDown, kKeyF1, kKeyEnter, kKeySpace});
    std::string picked;
    EXPECT_FALSE(SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4));
    EXPECT_EQ(Cells(Wait(3), 5, 17, 72), "Dir Search Error 3");
    EXPECT_EQ(WaitCount(), 4u);  // the list closed with the message
    Toolkit().Flush();
    EXPECT_EQ(console->Shown().At(kListColumn, kFirstRow).ch, 176);
}

TEST_F(ListMannersTest, ADirectoryThatCanBeEnteredButNotListedIsAnError) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser lists every directory";
    std::filesystem::create_directory(dir / "LOCKED");
    ASSERT_EQ(::chmod((dir / "LOCKED").c_str(), 0311), 0);
    Keys({kKeyDown, kKeyEnter, kKeySpace});
    std::string picked;
    EXPECT_FALSE(SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4));
    EXPECT_EQ(Cells(Wait(2), 5, 17, 72), "Dir Search Error 5");
    ::chmod((dir / "LOCKED").c_str(), 0755);
}

TEST_F(ListMannersTest, LoadStartsBesideTheLoadedPackageElseWhereTheListWasLeft) {
    const std::filesystem::path samples = KELVASTO_SAMPLES;
    if (!std::filesystem::exists(samples / "tidewatch/MORVANTE.DIZ")) GTEST_SKIP() << "the sample packages are not built";
    std::filesystem::create_directory(dir / "pkg");
    std::filesystem::copy_file(samples / "tidewatch/MORVANTE.DIZ", dir / "pkg/MORVANTE.DIZ");
    std::filesystem::create_directory(dir / "elsewhere");
    testsupport::WriteText(dir / "elsewhere/OTHER.DIZ", "x");
    ASSERT_TRUE(OpenPackage(host::FullPath(dir / "pkg/MORVANTE.DIZ")));
    Keys({kKeyEsc});
    LoadCommand();
    EXPECT_NE(Wait(0).RowText(4).find("/pkg/*.DIZ"), std::string::npos) << Wait(0).RowText(4);
    EXPECT_EQ(Row(Wait(0), 1).substr(0, 13), "MORVANTE.DIZ ");
}

}  // namespace
