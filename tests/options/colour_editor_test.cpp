// Options > Colors on the desktop, headless: the picture and its entries,
// the cursor box, the selector, and what a choice changes.

#include <cstring>

#include "options/options_commands.h"
#include "options_fixture.h"
#include "toolkit/colour_selector.h"

using namespace toolkit;

namespace {

// The picture and the entry of each cell (0-9, then a-v for 10 to 31),
// written out here on their own.
const char* const kText[19] = {
    "╔════════════════ Edit Colors ═════════════════╗",
    "║  ≡   Selected   Other   Other          Help  ↑",
    "║░░░░░┌────────────┐░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
    "║░░░░░│ Protected ╒═════ Help Window ═════╕░░░░░",
    "║░░░░░│ Selected  │ Help text may contain ↑░░░░░",
    "║░░░░░│ Other     │ specialA, specialB,   ▓░░░░░",
    "║░░░░░│ Other     │ and specialC text, as ░░░░░░",
    "║░┌ Data Entry ───│ well as selected and  ░░░░░░",
    "║░│               │ unselected cross-     ░░░░░░",
    "║░│ Field Protect │ reference pointers.   ░░░░░▓",
    "║░│               │ All other text simply ↓░░░░░",
    "║░│ Field Editable╘═══      PgDn for more ╛░░░░░",
    "║░│                                   │░░░░░░░░░",
    "║░│ Field Selected                    │░░░░░░░░░",
    "║░│                                   │░░░░░░░░░",
    "║░│                                   │░░░░░░░░░",
    "║░└───────────────────────────────────┘░░░░░░░░░",
    "║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░↓",
    "╚════ Select any cell to change its color ═════╝",
};
const char* const kEntries[19] = {
    "222222222222222223333333333333222222222222222222", "200m00kkkkkkkkkk00m00000000000m0000000000m00000e",
    "2vvvvv22222222222222vvvvvvvvvvvvvvvvvvvvvvvvvvvc", "2vvvvv2lllllllllll2222223333333333333222222vvvvc",
    "2vvvvv2kkkkkkkkkkk200000000000000000000000e44vvc", "2vvvvv20m00000000020pppppppp00qqqqqqqq0000d44vvc",
    "2vvvvv200000m00000200000rrrrrrrr0000000000c44vvc", "2v23333333333332222000000000tttttttt000000c44vvc",
    "2v200000000000000020ssssssssss000000000000c44vvc", "2v20888880bbbbbbb0200000000000000000000000c44vvd",
    "2v2000000000000000200000000000000000000000e44vvc", "2v2066666099999999222233333333333333333333244vvc",
    "2v2000000000000000004444444444444444444444444vvc", "2v206666609999999900000000000000000000244vvvvvvc",
    "2v200000000000000000000000000000000000244vvvvvvc", "2v200000000000000000000000000000000000244vvvvvvc",
    "2v222222222222222222222222222222222222244vvvvvvc", "2vvv4444444444444444444444444444444444444vvvvvve",
    "222223333333333333333333333333333333333333222222",
};
int EntryOf(int column, int row) {
    const char c = kEntries[row - 1][column - 1];
    return c <= '9' ? c - '0' : c - 'a' + 10;
}
constexpr int kLeft = 30, kTop = 4;  // the picture's first screen cell
constexpr std::uint8_t kBackground = 0x7A;

class ColourEditorTest : public OptionsTest {
protected:
    // Every entry in a colour of its own, so each cell shows whose it is.
    void Distinct() {
        for (int i = 0; i < kColourCount; ++i) config.colours[i].colour = static_cast<std::uint8_t>(0x40 + i);
        SetDesktopBackgroundColour(kBackground);
    }
    static std::uint8_t Expected(int entry) {
        return entry == 31 ? DesktopBackgroundColour() : config.colours[entry].colour;
    }
    // The editor run directly, for its changed flag.
    bool Edit(std::initializer_list<KeyCode> keys) {
        console->AddKeys(keys);
        const bool changed = EditColours(ConfigColours());
        EXPECT_EQ(console->KeysLeft(), 0u);
        return changed;
    }
    // Checks the cursor box around picture cell (column, row) on a screen.
    static void ExpectBoxAt(const Screen& s, const Screen& beneath, int column, int row) {
        const int x = kLeft + column - 1, y = kTop + row - 1;
        const std::uint8_t chars[3][3] = {{218, 196, 191}, {179, 0, 179}, {192, 196, 217}};
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Cell under = beneath.At(x + dx, y + dy);
                if (dx == 0 && dy == 0) {
                    EXPECT_EQ(s.At(x, y), under) << "the centre stays";
                    continue;
                }
                EXPECT_EQ(s.At(x + dx, y + dy).ch, chars[dy + 1][dx + 1]);
                EXPECT_EQ(s.At(x + dx, y + dy).attr, (under.attr & 0x70) | 0x0F);
            }
    }
};

TEST_F(ColourEditorTest, PictureCellsShowTheirEntries) {
    Distinct();
    Serve(CodeColours, {});
    const Screen& s = LastWait();
    for (int row = 1; row <= 19; ++row) {
        const std::string text = Cells(kText[row - 1]);
        ASSERT_EQ(text.size(), 48u);
        for (int column = 1; column <= 48; ++column) {
            // The cursor box starts around column 2, row 2.
            if (column <= 3 && row <= 3) continue;
            const Cell cell = s.At(kLeft + column - 1, kTop + row - 1);
            EXPECT_EQ(cell.ch, static_cast<std::uint8_t>(text[static_cast<std::size_t>(column - 1)])) << column << "," << row;
            EXPECT_EQ(cell.attr, Expected(EntryOf(column, row))) << column << "," << row;
        }
    }
}

TEST_F(ColourEditorTest, CursorBoxMovesAndRestoresWhatItCovered) {
    Distinct();
    Serve(CodeColours, {kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyDown, kKeyDown, kKeyDown,
                        kKeyDown, kKeyDown});
    // Each screen shows the other's box place without a box.
    const Screen& first = Wait(0);
    const Screen& last = LastWait();
    ExpectBoxAt(first, last, 2, 2);
    ExpectBoxAt(last, first, 7, 7);
    // Where the box stood at first, the picture is whole again.
    EXPECT_EQ(last.At(kLeft, kTop).ch, 0xC9);
    EXPECT_EQ(last.At(kLeft, kTop).attr, Expected(2));
}

TEST_F(ColourEditorTest, MovesOffThePictureAreIgnored) {
    Distinct();
    // From column 2, row 2: up twice and left three times end at the corner;
    // the box then reaches one cell beyond the picture.
    Serve(CodeColours, {kKeyUp, kKeyUp, kKeyLeft, kKeyLeft, kKeyLeft});
    const Screen& s = LastWait();
    EXPECT_EQ(s.At(kLeft - 1, kTop - 1).ch, 218);
    EXPECT_EQ(s.At(kLeft + 1, kTop + 1).ch, 217);
    EXPECT_EQ(s.At(kLeft, kTop).ch, 0xC9);
    // At the bottom right corner: further moves stay there.
    for (int i = 0; i < 60; ++i) console->AddKey(kKeyRight);
    for (int i = 0; i < 30; ++i) console->AddKey(kKeyDown);
    Serve(CodeColours, {});
    const Screen& corner = LastWait();
    EXPECT_EQ(corner.At(kLeft + 47, kTop + 18).ch, 0xBC);
    EXPECT_EQ(corner.At(kLeft + 48, kTop + 19).ch, 217);
    EXPECT_EQ(corner.At(kLeft + 46, kTop + 17).ch, 218);
}

TEST_F(ColourEditorTest, SelectorShowsEveryAttributeAndBoxesTheCurrentOne) {
    Distinct();
    // The frame cell (entry 2, colour 0x42) opens the selector on 0x42.
    Serve(CodeColours, {kKeyUp, kKeyEnter, kKeyEsc});
    const Screen& s = Wait(2);  // the selector waiting for ESC
    EXPECT_NE(s.RowText(4).find(" Select Desired Color "), std::string::npos);
    EXPECT_NE(s.RowText(23).find(" ESC for no change "), std::string::npos);
    EXPECT_EQ(s.At(1, 4).ch, 0xC9);
    EXPECT_EQ(s.At(28, 23).ch, 0xBC);
    for (int a = 0; a < 128; ++a) {
        const int g = a / 16, f = a & 0x0F;
        if (g >= 3 && g <= 5 && f >= 1 && f <= 3) continue;  // under the box
        const int column = 2 + 3 * (a / 16) + 1, row = 5 + (a & 0x0F) + 1;
        EXPECT_EQ(s.Text(column, row, 3), " * ") << a;
        EXPECT_EQ(s.At(column, row).attr, a) << a;
        EXPECT_EQ(s.At(column + 2, row).attr, a) << a;
    }
    // The box over 0x42: group 4 starts at interior column 14 (screen 15),
    // foreground 2 at interior row 4 (screen 8).
    EXPECT_EQ(s.Text(14, 7, 5), "\xDA\xC4\xC4\xC4\xBF");
    EXPECT_EQ(s.Text(14, 8, 5), "\xB3 * \xB3");
    EXPECT_EQ(s.Text(14, 9, 5), "\xC0\xC4\xC4\xC4\xD9");
    EXPECT_EQ(s.At(15, 8).attr, 0x42);
    EXPECT_EQ(s.At(14, 7).attr, 0x3F);  // over group 3
    EXPECT_EQ(s.At(15, 7).attr, 0x4F);  // over 0x41
    EXPECT_EQ(s.At(18, 9).attr, 0x5F);  // over group 5
    // Unchanged, and the selector is gone afterwards.
    EXPECT_EQ(config.colours[2].colour, 0x42);
    EXPECT_EQ(Now().RowText(4).find("Select Desired"), std::string::npos);
}

TEST_F(ColourEditorTest, SelectorMovesStopAtItsEdges) {
    const struct {
        std::uint8_t from;
        std::vector<KeyCode> keys;
        std::uint8_t to;
    } cases[] = {
        {0x75, {kKeyRight}, 0x75},         {0x7F, {kKeyRight}, 0x7F},     {0x65, {kKeyRight}, 0x75},
        {0x35, {kKeyHome}, 0x00},          {0x35, {kKeyEnd}, 0x7F},       {0x05, {kKeyLeft}, 0x05},
        {0x15, {kKeyLeft}, 0x05},          {0x30, {kKeyUp}, 0x30},        {0x31, {kKeyUp}, 0x30},
        {0x3F, {kKeyDown}, 0x3F},          {0x3E, {kKeyDown}, 0x3F},      {0x35, {kKeyCtrlHome}, 0x24},
        {0x35, {kKeyCtrlEnd}, 0x26},       {0x35, {kKeyPgUp}, 0x44},      {0x35, {kKeyPgDn}, 0x46},
        {0x35, {kInputD000}, 0x24},        {0x35, {kInputD100}, 0x26},    {0x35, {kInputD200}, 0x44},
        {0x35, {kInputD300}, 0x46},        {0x70, {kKeyPgUp}, 0x70},      {0x0F, {kKeyCtrlEnd}, 0x0F},
        {0x00, {kKeyCtrlHome}, 0x00},      {0xF5, {kKeyRight}, 0x75},  // the blink bit is out of range
        {0x35, {kKeyF1}, 0x35},
    };
    for (const auto& c : cases) {
        config.colours[2].colour = c.from;
        console->AddKeys({kKeyUp, kKeyEnter});
        for (KeyCode key : c.keys) console->AddKey(key);
        console->AddKey(kKeyEnter);
        Edit({});
        EXPECT_EQ(config.colours[2].colour, c.to) << std::hex << int(c.from) << " key " << c.keys[0];
    }
}

TEST_F(ColourEditorTest, EscOrTheSameColourChangesNothing) {
    const ConfigRecord before = config;
    EXPECT_FALSE(Edit({kKeyEnter, kKeyRight, kKeyDown, kKeyEsc}));
    EXPECT_FALSE(Edit({kKeyEnter, kKeyEnter}));
    EXPECT_FALSE(Edit({kKeyEnter, kKeyRight, kKeyLeft, kKeyEnter}));
    EXPECT_EQ(std::memcmp(&before, &config, sizeof config), 0);
    EXPECT_EQ(DesktopBackgroundColour(), 112);
    EXPECT_TRUE(Edit({kKeyEnter, kKeyDown, kKeyEnter}));
}

TEST_F(ColourEditorTest, NewHotKeyColourReachesThePictureAndTheMenu) {
    // Column 4 of row 2 is a hot-key letter (entry 22). White on blue is
    // 0x1F: Home, one background right, fifteen foregrounds down.
    console->AddKeys({kKeyRight, kKeyRight, kKeyEnter, kKeyHome, kKeyRight});
    for (int i = 0; i < 15; ++i) console->AddKey(kKeyDown);
    console->AddKey(kKeyEnter);
    Serve(CodeColours, {});
    EXPECT_EQ(config.colours[ColourMenuHotKey].colour, 0x1F);
    EXPECT_EQ(config.colours[ColourMenuHotKey].mono, kDefaultColours[ColourMenuHotKey].mono);
    // Every hot-key cell of the picture took it at once.
    const Screen& picked = LastWait();
    for (int row = 1; row <= 19; ++row)
        for (int column = 1; column <= 48; ++column)
            if (EntryOf(column, row) == 22 && !(row <= 3 && column >= 3 && column <= 5)) {
                EXPECT_EQ(picked.At(kLeft + column - 1, kTop + row - 1).attr, 0x1F) << column << "," << row;
            }
    // After the editor: the menu bar's hot keys (F of File, O of Options).
    const Screen& now = Now();
    EXPECT_EQ(now.At(7, 2).attr, 0x1F);
    EXPECT_EQ(now.At(59, 2).attr, 0x1F);
    EXPECT_EQ(now.At(8, 2).attr, config.colours[ColourNormal].colour);
}

TEST_F(ColourEditorTest, BackgroundColourIsLiveButNeverSaved) {
    // Row 3, column 2 is desktop background; its selector opens on 112.
    console->AddKeys({kKeyDown, kKeyEnter});
    const std::size_t opened = console->Waits().size() + 2;
    console->AddKeys({kKeyHome, kKeyRight, kKeyEnter});
    Serve(CodeColours, {});
    const Screen& selector = Wait(opened);
    EXPECT_EQ(selector.Text(24, 6, 3), " * ");  // 0x70: group 7, row 0
    EXPECT_EQ(selector.At(24, 6).attr, 0x70);
    EXPECT_EQ(selector.At(23, 5).ch, 218);  // boxed
    EXPECT_EQ(DesktopBackgroundColour(), 0x10);
    EXPECT_EQ(LastWait().At(kLeft + 4, kTop + 2).attr, 0x10);
    EXPECT_EQ(Now().At(1, 10).attr, 0x10);
    EXPECT_EQ(Now().At(1, 10).ch, 176);
    // KELVASTO.CFG holds the record alone: the defaults, unchanged.
    ConfigRecord defaults{};
    SetConfigDefaults(defaults);
    SetFieldText(defaults.tempDir, "/tmp/kv");
    const std::vector<unsigned char> bytes = testsupport::ReadBytes(ConfigPath());
    ASSERT_EQ(bytes.size(), 165u);
    EXPECT_EQ(std::memcmp(bytes.data(), &defaults, 165), 0);
}

TEST_F(ColourEditorTest, ColoursWrittenAfterTheEditorAndReadBack) {
    console->AddKeys({kKeyUp, kKeyEnter, kKeyEnd, kKeyEnter});
    Serve(CodeColours, {});
    const std::vector<unsigned char> bytes = testsupport::ReadBytes(ConfigPath());
    ASSERT_EQ(bytes.size(), 165u);
    EXPECT_EQ(bytes[2 * ColourFrame], 0x7F);
    ConfigRecord next{};
    SetConfigDefaults(next);
    EXPECT_FALSE(ReadConfigFile(next, ConfigPath()));
    EXPECT_EQ(next.colours[ColourFrame].colour, 0x7F);
    EXPECT_EQ(std::memcmp(&next, &config, sizeof next), 0);
}

TEST_F(ColourEditorTest, MouseClicksPickACellAndAColour) {
    // Click the title "Edit Colors" (entry 3), then black on cyan (0x30).
    console->AddClick(kMouseLeft, kLeft + 20, kTop);
    console->AddClick(kMouseLeft, 2 + 3 * 3 + 1, 5 + 0 + 1);
    console->AddClick(kMouseLeft, 79, 24);  // outside the picture: nothing
    Serve(CodeColours, {});
    EXPECT_EQ(config.colours[ColourTitle].colour, 0x30);
    // The right button leaves the selector and the editor like ESC.
    const ConfigRecord before = config;
    console->AddClick(kMouseLeft, kLeft + 20, kTop);
    console->AddClick(kMouseRight, 10, 10);
    console->AddClick(kMouseRight, 10, 10);
    EXPECT_FALSE(EditColours(ConfigColours()));
    EXPECT_EQ(std::memcmp(&before, &config, sizeof config), 0);
}

TEST_F(ColourEditorTest, F1OpensTheColoursHelpTopic) {
    Serve(CodeColours, {kKeyF1, kKeyEsc});
    EXPECT_TRUE(EverShown("Choosing a colour"));
}

class MonoColourEditorTest : public ColourEditorTest {
protected:
    void SetUp() override { Start(true); }
};

TEST_F(MonoColourEditorTest, MonochromeEditsTheMonoAttributes) {
    // The hot-key cell shows its mono attribute; choosing 0x01 (underline)
    // changes the mono attribute only.
    EXPECT_TRUE(Edit({kKeyRight, kKeyRight, kKeyEnter, kKeyHome, kKeyDown, kKeyEnter}));
    EXPECT_EQ(config.colours[ColourMenuHotKey].mono, 0x01);
    EXPECT_EQ(config.colours[ColourMenuHotKey].colour, kDefaultColours[ColourMenuHotKey].colour);
    // The background shows entry 0's mono attribute and picking it edits that.
    EXPECT_EQ(LastWait().At(kLeft + 1, kTop + 3).attr, config.colours[ColourNormal].mono);
    EXPECT_TRUE(Edit({kKeyDown, kKeyEnter, kKeyEnd, kKeyEnter}));
    EXPECT_EQ(config.colours[ColourNormal].mono, 0x7F);
    EXPECT_EQ(DesktopBackgroundColour(), 112);
}

}  // namespace
