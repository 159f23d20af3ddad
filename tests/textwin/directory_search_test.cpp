#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "host/paths.h"
#include "textwin_fixture.h"
#include "toolkit/keys.h"
#include "viewers/text_windows.h"

namespace {

using namespace toolkit;

// The list's interior is columns 20 to 61 from row 5; each entry's text
// begins in its second column.
constexpr int kListColumn = 21;
constexpr int kFirstRow = 5;

std::string EntryName(const Screen& screen, int index) {
    const std::string row = screen.Text(kListColumn, kFirstRow + index, 12);
    return row.substr(0, row.find(' '));
}

std::vector<std::string> ListedNames(const Screen& screen) {
    std::vector<std::string> names;
    for (int i = 0; i < 17; ++i) {
        const std::string name = EntryName(screen, i);
        if (name.empty()) break;
        names.push_back(name);
    }
    return names;
}

class DirectorySearchTest : public TextWindowTest {};

TEST_F(DirectorySearchTest, LoadModeListsDirectoriesAndDizFilesOnly) {
    testsupport::WriteText(dir / "A.DIZ", "a");
    testsupport::WriteText(dir / "a.diz", "a");
    testsupport::WriteText(dir / "B.TXT", "b");
    testsupport::WriteText(dir / "FILE.DIZ.BAK", "b");
    std::filesystem::create_directory(dir / "SUB");
    Keys({kKeyEsc});
    std::string picked = "unchanged";
    EXPECT_FALSE(SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4));
    EXPECT_EQ(picked, "unchanged");
    const Screen& list = Wait(0);
    EXPECT_EQ(ListedNames(list), (std::vector<std::string>{"..", "SUB", "A.DIZ", "a.diz"}));
    EXPECT_NE(list.RowText(kFirstRow).find("<dir>"), std::string::npos);
    EXPECT_NE(list.RowText(kFirstRow + 1).find("<dir>"), std::string::npos);
    EXPECT_NE(list.RowText(21 + 1).find(" ENTER=Select  ESC=Quit "), std::string::npos);
    // The mode's own filter, not only the mask, keeps other files out.
    Keys({kKeyEsc});
    EXPECT_FALSE(SearchDirectory(kSearchLoad, dir / "*.*", picked, 4));
    EXPECT_EQ(ListedNames(Wait(1)), (std::vector<std::string>{"..", "SUB", "A.DIZ", "a.diz"}));
}

TEST_F(DirectorySearchTest, EnterPicksAFileAndFollowsDirectories) {
    std::filesystem::create_directory(dir / "AAA");
    std::filesystem::create_directory(dir / "SUB");
    testsupport::WriteText(dir / "SUB/INNER.DIZ", "x");
    testsupport::WriteText(dir / "TOP.DIZ", "x");
    // ".." stands first, before the other directories. Into SUB, back up
    // by "..", where SUB is current again; then TOP.DIZ.
    Keys({kKeyDown, kKeyDown, kKeyEnter, kKeyEnter, kKeyDown, kKeyEnter});
    std::string picked;
    ASSERT_TRUE(SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4));
    EXPECT_EQ(ListedNames(Wait(0)), (std::vector<std::string>{"..", "AAA", "SUB", "TOP.DIZ"}));
    EXPECT_EQ(ListedNames(Wait(3)), (std::vector<std::string>{"..", "INNER.DIZ"}));
    EXPECT_EQ(Cells(Wait(4), kListColumn, kFirstRow + 2, 3), "SUB");
    EXPECT_EQ(Wait(4).At(kListColumn, kFirstRow + 2).attr, config.colours[ColourMenuCurrent].colour);
    EXPECT_EQ(picked, host::FullPath(dir / "TOP.DIZ"));
}

TEST_F(DirectorySearchTest, FilesModeSortsAndListsHiddenAndSystemEntries) {
    for (const char* name : {"NAME", "B.BAT", "A.COM", "D.BAT", ".hidden"}) testsupport::WriteText(dir / name, "x");
    ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0600), 0);
    Keys({kKeyEsc});
    std::string picked;
    EXPECT_FALSE(SearchDirectory(kSearchFiles, dir / "*.*", picked, 38));
    EXPECT_EQ(ListedNames(Wait(0)),
              (std::vector<std::string>{"..", "NAME", "PIPE", "B.BAT", "D.BAT", "A.COM", ".hidden"}));
    EXPECT_NE(Wait(0).RowText(22).find(" ENTER=View  ESC=Done "), std::string::npos);
}

TEST_F(DirectorySearchTest, FilesModeViewsFilesAndKeepsTheListRunning) {
    testsupport::WriteText(dir / "README.TXT", "first line\r\nsecond line\r\n");
    ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0600), 0);
    // View README.TXT, ESC back; Enter on PIPE: the message, a key; ESC.
    Keys({kKeyDown, kKeyDown, kKeyEnter, kKeyEsc, kKeyUp, kKeyEnter, kKeySpace, kKeyEsc});
    std::string picked;
    EXPECT_FALSE(SearchDirectory(kSearchFiles, dir / "*.*", picked, 38));
    EXPECT_EQ(ListedNames(Wait(0)), (std::vector<std::string>{"..", "PIPE", "README.TXT"}));
    const Screen& viewer = Wait(3);
    EXPECT_EQ(Cells(viewer, 3, 6, 20), "first line");
    EXPECT_EQ(Cells(viewer, 3, 7, 20), "second line");
    EXPECT_NE(viewer.RowText(5).find(host::FullPath(dir / "README.TXT")), std::string::npos);
    EXPECT_NE(viewer.RowText(22).find(" View file as desired   ESC=Done "), std::string::npos);
    EXPECT_EQ(ListedNames(Wait(4)).size(), 3u);  // back in the list
    const std::string message = "Unable to open file: " + host::FullPath(dir / "PIPE");
    EXPECT_EQ(Cells(Wait(6), 5, 17, 72), message.substr(0, 70));
    EXPECT_EQ(ListedNames(Wait(7)).size(), 3u);  // and still running
}

TEST_F(DirectorySearchTest, HeaderShowsTheSearchPathInAtMost28Columns) {
    const std::string deep = dir / "a-rather-long-directory-name";
    std::filesystem::create_directory(deep);
    Keys({kKeyEsc});
    std::string picked;
    (void)SearchDirectory(kSearchLoad, deep + "/*.DIZ", picked, 4);
    const std::string top = Wait(0).Text(19, 4, 44);
    const std::string searchPath = host::FullPath(deep) + "/*.DIZ";
    ASSERT_GT(searchPath.size(), 28u);
    const std::string expected = " ..." + searchPath.substr(searchPath.size() - 25) + " ";
    EXPECT_NE(top.find(expected), std::string::npos) << top;
}

TEST_F(DirectorySearchTest, DatesAndTimesFollowTheConfiguredMasks) {
    const std::string file = dir / "DATED.DIZ";
    testsupport::WriteText(file, "x");
    ASSERT_EQ(std::system(("touch -d '1994-03-07 21:05:00' " + file).c_str()), 0);
    SetFieldText(config.dateFormat, "dd.mm.yy");
    SetFieldText(config.timeFormat, "hh:mm");
    Keys({kKeyEsc});
    std::string picked;
    (void)SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4);
    const std::string row = Cells(Wait(0), kListColumn, kFirstRow + 1, 41);
    EXPECT_EQ(row.substr(0, 10), "DATED.DIZ ");
    EXPECT_EQ(row.substr(row.size() - 16), "1 07.03.94 21:05") << row;
    SetConfigDefaults(config);
    Keys({kKeyEsc});
    (void)SearchDirectory(kSearchLoad, dir / "*.DIZ", picked, 4);
    EXPECT_EQ(Wait(1).Text(kListColumn, kFirstRow + 1, 41), "DATED.DIZ             1  3/07/1994  9:05p");
}

TEST_F(DirectorySearchTest, F1AsksForTheGivenTopic) {
    Keys({kKeyF1, kKeyEsc});
    std::string picked;
    (void)SearchDirectory(kSearchFiles, dir / "*.*", picked, 38);
    ASSERT_EQ(helpAsked.size(), 1u);
    EXPECT_EQ(helpAsked[0], std::make_pair(static_cast<int>(kKindPickList), 38u));
}

TEST_F(DirectorySearchTest, MissingDirectoryIsAListError) {
    Keys({kKeySpace});
    std::string picked;
    EXPECT_FALSE(SearchDirectory(kSearchFiles, dir / "nowhere/*.*", picked, 38));
    EXPECT_EQ(Cells(Wait(0), 5, 17, 60), "Dir Search Error 3");
}

TEST_F(DirectorySearchTest, TooLittleMemoryCannotOpenTheList) {
    host::SetAllocationLimit(10500);  // 500 bytes above the reserve
    Keys({kKeySpace});
    std::string picked;
    EXPECT_FALSE(SearchDirectory(kSearchFiles, dir / "*.*", picked, 38));
    EXPECT_EQ(Cells(Wait(0), 5, 17, 60), "Unable to perform dir search, (code=1)");
}

}  // namespace
