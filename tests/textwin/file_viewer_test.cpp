#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/messages.h"

#include "host/paths.h"
#include "textwin_fixture.h"
#include "toolkit/keys.h"
#include "toolkit/text_viewer.h"
#include "viewers/text_windows.h"

namespace {

using namespace toolkit;

using namespace viewer;

class FileViewerTest : public TextWindowTest {};

TEST_F(FileViewerTest, ShowsTheFileInADoubleFrameWithTitleAndBottomLine) {
    testsupport::WriteText(dir / "NOTES.TXT", "alpha\tbeta\r\n\x01\x0C end\n");
    Toolkit().Flush();
    const std::string before = console->Shown().RowText(kTop);
    Keys({kKeyF1, kKeyEsc});
    EXPECT_FALSE(ViewTextFile(dir / "notes.txt", " The Notes ", " Bottom ", 77));
    const Screen& screen = Wait(0);
    EXPECT_EQ(Cells(screen, kLeft, kTop, kWidth), "alpha   beta");
    EXPECT_EQ(Cells(screen, kLeft, kTop + 1, kWidth), "\x01\x0C end");
    EXPECT_EQ(Cells(screen, kLeft, kTop + 2, kWidth), "");
    EXPECT_EQ(screen.At(kLeft - 1, kTop - 1).ch, 201);  // double-line corner
    EXPECT_NE(screen.RowText(kTop - 1).find(" The Notes "), std::string::npos);
    EXPECT_NE(screen.RowText(kTop + kRows).find(" Bottom "), std::string::npos);
    ASSERT_EQ(helpAsked.size(), 1u);
    EXPECT_EQ(helpAsked[0], std::make_pair(static_cast<int>(kKindTextBrowser), 77u));
    // Closed, the window leaves the desktop as it was.
    Toolkit().Flush();
    EXPECT_EQ(console->Shown().RowText(kTop), before);
}

TEST_F(FileViewerTest, ScrollsByLinePageEndAndSideways) {
    std::string text;
    for (int i = 1; i <= 100; ++i) text += "line " + std::to_string(i) + (i == 3 ? std::string(100, '=') + "|" : "") + "\r\n";
    testsupport::WriteText(dir / "LONG.TXT", text);
    Keys({kKeyDown, kKeyPgDn, kKeyEnd, kKeyHome, kKeyRight, kKeyRight, kKeyEnd, kKeyDown, kKeyPgUp, kKeyHome});
    for (int i = 0; i < 40; ++i) Keys({kKeyRight});
    Keys({kKeyLeft, kKeyEsc});
    EXPECT_FALSE(ViewTextFile(dir / "LONG.TXT", "t", std::nullopt, 1));
    EXPECT_EQ(Cells(Wait(1), kLeft, kTop, 8), "line 2");
    EXPECT_EQ(Cells(Wait(2), kLeft, kTop, 8), "line 17");   // a page less one line
    EXPECT_EQ(Cells(Wait(3), kLeft, kTop + kRows - 1, 8), "line 100");
    EXPECT_EQ(Cells(Wait(3), kLeft, kTop, 8), "line 85");
    EXPECT_EQ(Cells(Wait(5), kLeft, kTop, 8), "ine 1");      // one column right
    EXPECT_EQ(Cells(Wait(8), kLeft, kTop, 8), "line 85");   // Down at the end stays
    EXPECT_EQ(Cells(Wait(9), kLeft, kTop, 8), "line 70");
    // Right stops once the widest line on the page has come into view.
    const Screen& right = Wait(10 + 40);
    EXPECT_EQ(right.At(kLeft + kWidth - 1, kTop + 2).ch, '|');
    EXPECT_EQ(Wait(10 + 41).At(kLeft + kWidth - 1, kTop + 2).ch, '=');
}

TEST_F(FileViewerTest, UnopenableFileMessageIsCutTo70Characters) {
    const std::string path = dir / "a-very-long-directory-name-that-pushes-the-message-past-its-limit/FILE.TXT";
    Keys({kKeySpace});
    EXPECT_TRUE(ViewTextFile(path, "t", std::nullopt, 1));
    const std::string expected = ("Unable to open file: " + path).substr(0, 70);
    EXPECT_EQ(Cells(Wait(0), 5, 17, 72), expected);
    EXPECT_EQ(WaitCount(), 1u);  // no viewer ran
}

TEST_F(FileViewerTest, NoMemoryForTheViewer) {
    testsupport::WriteText(dir / "X.TXT", "x");
    host::SetAllocationLimit(10000 + 500);
    Keys({kKeySpace});
    EXPECT_TRUE(ViewTextFile(dir / "X.TXT", "t", std::nullopt, 1));
    EXPECT_EQ(Cells(Wait(0), 5, 17, 72), "Unable to open file viewer; probably out of memory");
}

TEST_F(FileViewerTest, BudgetFollowsFreeMemory) {
    host::SetAllocationLimit(75520);
    EXPECT_EQ(ViewerMemoryBudget(), 65520u);
    host::SetAllocationLimit(75521);
    EXPECT_EQ(ViewerMemoryBudget(), 65521u);
    host::SetAllocationLimit(9000);
    EXPECT_EQ(ViewerMemoryBudget(), 0u);  // never a wrapped-around size
    host::SetAllocationLimit(std::nullopt);
    EXPECT_EQ(ViewerMemoryBudget(), 65521u);
}

TEST_F(FileViewerTest, FileIdDizOpensAsPlainText) {
    testsupport::WriteText(dir / "FILE_ID.DIZ", "Tide Watch 2.0\r\nTide tables for anglers\r\n");
    Keys({kKeyF1, kKeyEsc});
    ShowFileIdDiz(dir / "FILE_ID.DIZ");
    const Screen& screen = Wait(0);
    EXPECT_EQ(Cells(screen, kLeft, kTop, kWidth), "Tide Watch 2.0");
    EXPECT_NE(screen.RowText(kTop - 1).find(" FILE_ID.DIZ (not a MORVANTE file)"), std::string::npos);
    EXPECT_NE(screen.RowText(kTop + kRows).find(" Press ESC to return "), std::string::npos);
    ASSERT_EQ(helpAsked.size(), 1u);
    EXPECT_EQ(helpAsked[0].second, 171u);
}

// The browser itself, on a file far larger than its budget: it opens and
// reaches the end having read only a few blocks.
TEST_F(FileViewerTest, LargeFileIsPagedNotRead) {
    const std::string path = dir / "BIG.TXT";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string line = std::string(70, 'x') + "\r\n";
        for (int i = 0; i < 200000; ++i) out << line;  // 14 MB
        out << "last line";
    }
    FileBrowser browser(Toolkit(), {kLeft, kTop, kLeft + kWidth - 1, kTop + kRows - 1}, ConfigColours());
    ASSERT_TRUE(browser.Reserve(ViewerMemoryBudget()));
    ASSERT_TRUE(browser.OpenFile(path));
    Keys({kKeyEnd, kKeyEsc});
    EXPECT_EQ(browser.Run(), kCmdQuit);
    EXPECT_EQ(Cells(Wait(1), kLeft, kTop + kRows - 1, kWidth), "last line");
    EXPECT_LT(browser.File().BytesRead(), 4u * 65521);
    EXPECT_LE(browser.File().CacheBytes(), 65521u);
}

// A file that shrinks under the viewer is an error of the browser, not a
// screen of zeros.
TEST_F(FileViewerTest, FileShrinkingWhileViewedEndsTheBrowserWithAnError) {
    const std::string path = dir / "SHRINK.TXT";
    testsupport::WriteText(path, std::string(100000, 'a') + "\nend\n");
    FileBrowser browser(Toolkit(), {kLeft, kTop, kLeft + kWidth - 1, kTop + kRows - 1}, ConfigColours());
    browser.SetErrorHook([](int number, const std::string& text) { ShowMessage(static_cast<std::uint16_t>(number), text); });
    ASSERT_TRUE(browser.Reserve(ViewerMemoryBudget()));
    ASSERT_TRUE(browser.OpenFile(path));
    std::filesystem::resize_file(path, 10);
    Keys({kKeySpace});
    EXPECT_EQ(browser.Run(), kCmdError);
    EXPECT_EQ(browser.LastCommand(), kCmdError);
    EXPECT_EQ(Cells(Wait(0), 5, 17, 72), "Unable to read the file");
    EXPECT_EQ(console->KeysLeft(), 0u);
}

}  // namespace
