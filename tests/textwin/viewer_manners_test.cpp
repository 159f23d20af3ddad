// The file viewer as users of today's pagers try it first: searching,
// where the window stands, Space and b, the wheel and the right button,
// UTF-8 files, and a terminal resized while it is open.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "textwin_fixture.h"
#include "toolkit/keys.h"
#include "viewers/text_windows.h"

namespace {

using namespace toolkit;

using namespace viewer;
constexpr int kBottomFrame = kTop + kRows;
constexpr int kStatusRow = 25;

class ViewerMannersTest : public TextWindowTest {
protected:
    // 100 numbered lines; extra text on the lines asked for.
    std::string Numbered(const std::map<int, std::string>& extra = {}) {
        std::string text;
        for (int i = 1; i <= 100; ++i) {
            text += "line " + std::to_string(i);
            if (const auto it = extra.find(i); it != extra.end()) text += " " + it->second;
            text += "\r\n";
        }
        return text;
    }
    void Type(std::string_view text) { console->AddText(text); }
    std::uint8_t TextAttr() const { return config.colours[ColourNormal].colour; }
    static std::uint8_t Inverted(std::uint8_t a) { return static_cast<std::uint8_t>((((a & 0x0F) << 4) | (a >> 4)) & 0x7F); }
};

TEST_F(ViewerMannersTest, SearchBringsAMatchPastTheWindowIntoViewAndSaysWhenThereIsNoMore) {
    testsupport::WriteText(dir / "LONG.TXT", Numbered({{60, "the Needle here"}, {62, "another NEEDLE"}}));
    Keys({'/'});
    Type("needle");
    Keys({kKeyEnter, 'n', kKeyF3, kKeyDown, kKeyEsc});
    EXPECT_FALSE(ViewTextFile(dir / "LONG.TXT", "t", " ESC=Done ", 1));
    // The prompt, over the viewer, with what was typed.
    const Screen& prompt = Wait(7);
    EXPECT_NE(prompt.RowText(19).find(" Find "), std::string::npos);
    EXPECT_NE(prompt.RowText(20).find("needle"), std::string::npos);
    EXPECT_NE(prompt.RowText(kStatusRow).find("ENTER=Search"), std::string::npos);
    // The first match, far below the window, comes to its top, marked.
    const Screen& found = Wait(8);
    EXPECT_EQ(Cells(found, kLeft, kTop, kWidth), "line 60 the Needle here");
    EXPECT_EQ(found.At(kLeft + 12, kTop).attr, Inverted(TextAttr()));
    EXPECT_EQ(found.At(kLeft + 17, kTop).attr, Inverted(TextAttr()));
    EXPECT_EQ(found.At(kLeft + 18, kTop).attr, TextAttr());
    EXPECT_EQ(found.At(kLeft + 11, kTop).attr, TextAttr());
    EXPECT_NE(found.RowText(kBottomFrame).find(" Line 60  "), std::string::npos) << found.RowText(kBottomFrame);
    // n: the next one, two lines down, on the same page.
    const Screen& next = Wait(9);
    EXPECT_EQ(Cells(next, kLeft, kTop, kWidth), "line 60 the Needle here");
    EXPECT_EQ(next.At(kLeft + 12, kTop).attr, TextAttr());
    EXPECT_EQ(next.At(kLeft + 16, kTop + 2).attr, Inverted(TextAttr()));
    // F3: no more; the window stays and the status line says so until the
    // next key.
    const Screen& none = Wait(10);
    EXPECT_EQ(Cells(none, kLeft, kTop, kWidth), "line 60 the Needle here");
    EXPECT_EQ(Cells(none, 1, kStatusRow, 80), "  Not found");
    EXPECT_NE(Wait(11).RowText(kStatusRow).find("/=Find"), std::string::npos);
}

TEST_F(ViewerMannersTest, AMatchNearTheEndKeepsTheWindowFull) {
    testsupport::WriteText(dir / "LONG.TXT", Numbered({{99, "last needle"}}));
    Keys({kKeyF7});
    Type("NEEDLE");
    Keys({kKeyEnter, kKeyEsc});
    EXPECT_FALSE(ViewTextFile(dir / "LONG.TXT", "t", std::nullopt, 1));
    const Screen& found = Wait(8);
    EXPECT_EQ(Cells(found, kLeft, kTop, 8), "line 85");
    EXPECT_EQ(Cells(found, kLeft, kTop + kRows - 1, 8), "line 100");
    EXPECT_EQ(found.At(kLeft + 13, kTop + 14).attr, Inverted(TextAttr()));
    EXPECT_NE(found.RowText(kBottomFrame).find(" Line 85  100% "), std::string::npos);
}

TEST_F(ViewerMannersTest, SpaceBTheWheelAndTheRightButtonPageAndClose) {
    testsupport::WriteText(dir / "LONG.TXT", Numbered());
    Keys({kKeySpace, 'b'});
    console->AddClick(kMouseWheelDown, 30, 10);
    console->AddClick(kMouseWheelDown, 30, 10);
    console->AddClick(kMouseWheelUp, 30, 10);
    console->AddClick(kMouseRight, 30, 10);
    EXPECT_FALSE(ViewTextFile(dir / "LONG.TXT", "t", std::nullopt, 1));
    EXPECT_EQ(Cells(Wait(1), kLeft, kTop, 8), "line 16");
    // How much of the text lies above the window's last row: 270 and 135
    // of the 892 bytes.
    EXPECT_NE(Wait(1).RowText(kBottomFrame).find(" Line 16  30% "), std::string::npos);
    EXPECT_EQ(Cells(Wait(2), kLeft, kTop, 8), "line 1");
    EXPECT_NE(Wait(2).RowText(kBottomFrame).find(" Line 1  15% "), std::string::npos);
    EXPECT_EQ(Cells(Wait(3), kLeft, kTop, 8), "line 4");
    EXPECT_EQ(Cells(Wait(4), kLeft, kTop, 8), "line 7");
    EXPECT_EQ(Cells(Wait(5), kLeft, kTop, 8), "line 4");
    EXPECT_EQ(WaitCount(), 6u);  // the right button ended it
    EXPECT_EQ(console->KeysLeft(), 0u);
}

TEST_F(ViewerMannersTest, ALineRunningOnIsMarkedAtTheRightEdge) {
    testsupport::WriteText(dir / "WIDE.TXT", "short\r\n" + std::string(100, '=') + "|\r\nshort\r\n");
    Keys({kKeyEnd, kKeyEsc});
    EXPECT_FALSE(ViewTextFile(dir / "WIDE.TXT", "t", std::nullopt, 1));
    const Screen& screen = Wait(0);
    EXPECT_EQ(screen.At(kLeft + kWidth, kTop + 1).ch, kContinuesMark);  // on the frame
    EXPECT_EQ(screen.At(kLeft + kWidth - 1, kTop + 1).ch, '=');        // nothing hidden
    EXPECT_EQ(screen.At(kLeft + kWidth, kTop).ch, 186);                 // a short line: frame
    EXPECT_EQ(screen.At(kLeft + kWidth, kTop + 2).ch, 186);
    EXPECT_NE(screen.RowText(kBottomFrame).find(" CP437 "), std::string::npos);
    EXPECT_NE(screen.RowText(kBottomFrame).find(" Line 1  100% "), std::string::npos);
}

TEST_F(ViewerMannersTest, AUtf8FileShowsAsUtf8AndUSwitches) {
    testsupport::WriteText(dir / "UTF8.TXT", "caf\xC3\xA9 \xE2\x94\x80 \xE4\xB8\xAD!\n");
    testsupport::WriteText(dir / "CP437.TXT", "caf\x82 \xC4\xC4\n");
    Keys({'u', kKeyEsc});
    EXPECT_FALSE(ViewTextFile(dir / "UTF8.TXT", "t", std::nullopt, 1));
    const Screen& utf8 = Wait(0);
    EXPECT_EQ(utf8.Text(kLeft, kTop, 7), "caf\x82 \xC4 ");
    EXPECT_EQ(utf8.At(kLeft + 7, kTop).wide, U'\u4E2D');  // no code page 437 character: kept whole
    EXPECT_EQ(utf8.At(kLeft + 7, kTop).ch, '?');
    EXPECT_EQ(utf8.At(kLeft + 8, kTop).ch, '!');
    EXPECT_NE(utf8.RowText(kBottomFrame).find(" UTF-8 "), std::string::npos);
    const Screen& switched = Wait(1);
    EXPECT_EQ(switched.Text(kLeft, kTop, 5), "caf\xC3\xA9");  // the bytes, as code page 437
    EXPECT_EQ(switched.At(kLeft + 3, kTop).wide, 0u);
    EXPECT_NE(switched.RowText(kBottomFrame).find(" CP437 "), std::string::npos);
    // A file that is not UTF-8 stays code page 437, as designed.
    Keys({kKeyEsc});
    EXPECT_FALSE(ViewTextFile(dir / "CP437.TXT", "t", std::nullopt, 1));
    EXPECT_EQ(Wait(2).Text(kLeft, kTop, 7), "caf\x82 \xC4\xC4");
    EXPECT_NE(Wait(2).RowText(kBottomFrame).find(" CP437 "), std::string::npos);
}

TEST_F(ViewerMannersTest, AResizeMovesTheWholeScreenAndComesBackExactly) {
    testsupport::WriteText(dir / "LONG.TXT", Numbered());
    Keys({kKeyDown});
    console->AddResize(100, 30);
    console->AddResize(60, 20);
    Keys({kKeyPgDn});  // typed while the terminal is too small: dropped
    console->AddResize(80, 25);
    Keys({kKeyDown, kKeyEsc});
    EXPECT_FALSE(ViewTextFile(dir / "LONG.TXT", "t", " ESC=Done ", 1));
    const Screen& before = Wait(1);
    const Screen& grown = Wait(2);
    ASSERT_EQ(grown.Width(), 100);
    EXPECT_EQ(grown.At(100, 29).ch, 176);  // the desktop fills it
    EXPECT_NE(grown.RowText(30).find("/=Find"), std::string::npos);  // the status line moved down
    EXPECT_NE(grown.RowText(27).find(" ESC=Done "), std::string::npos);  // so did the viewer's bottom
    EXPECT_EQ(Cells(grown, kLeft, 26, 8), "line 22");  // with more lines
    const Screen& small = Wait(3);
    EXPECT_EQ(small.Width(), 60);
    EXPECT_NE(small.RowText(9).find("at least 80 x 25"), std::string::npos);
    EXPECT_NE(small.RowText(11).find("60 x 20"), std::string::npos);
    EXPECT_EQ(Wait(4).Width(), 60);  // PgDn changed nothing
    const Screen& back = Wait(5);
    ASSERT_EQ(back.Width(), 80);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(back.RowText(row), before.RowText(row)) << row;
    EXPECT_EQ(Cells(Wait(6), kLeft, kTop, 8), "line 3");
}

}  // namespace
