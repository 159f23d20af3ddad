// The read-only scrolling form on a scripted console: layout, the
// highlight's moves and the page's scrolling, the mouse, the hooks, and
// the ways building a page can fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/memory.h"
#include "toolkit/context.h"
#include "toolkit/scripted_console.h"
#include "toolkit/scroll_form.h"

using namespace toolkit;

namespace {

// Slot i's first value is 0x80 + i and its second is 0x07, so a cell's attribute on screen tells
// which slot drew it, e.g. 0x80 + kColourFormCurrent for the highlight.
ColourTable Colours() {
    ColourTable table;
    for (int i = 0; i < kColourTableSize; ++i)
        table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(0x80 + i), 0x07};
    return table;
}

// A page of 40 rows: a heading and a box, then one field on every second
// row from row 4 (field i: prompt at column 3, value at column 12 of row
// 4 + 2i), the last one with its prompt on the row above its value.
FormPage TallPage() {
    FormPage page;
    page.AddLabel(1, 2, "Heading");
    page.AddBox(2, 2, 30, 38);
    // Field i has a prompt at (4+2i, 3), 8 wide, a value at (4+2i, 12), 10 wide, and topic 500+i,
    // so F1 on field 2 asks for 502.
    for (int i = 0; i < 16; ++i) page.AddField(4 + 2 * i, 3, 8, 4 + 2 * i, 12, 10, 500 + static_cast<unsigned>(i));
    page.AddField(35, 3, 8, 36, 12, 10, 516);
    // The one-space label on row 40 makes the page 40 rows tall, so with a 10-row window the
    // largest top is 30; the box's right column, 30, sets the width.
    page.AddLabel(40, 2, " ");
    return page;
}

// Window interior columns 4 to 43, rows 6 to 15 (10 rows) on a 60 x 20
// screen; page row r shows on screen row 5 + r - top.
struct FormFixture {
    // Points into the console that context owns after construction, so it stays valid only as long
    // as context does; the constructor takes it before the unique_ptr is moved away.
    ScriptedConsole* console;
    std::unique_ptr<Context> context;
    std::unique_ptr<ScrollForm> form;
    std::vector<int> entered;
    std::vector<unsigned> helped;

    explicit FormFixture(const FormPage& page = TallPage()) {
        auto owned = std::make_unique<ScriptedConsole>(60, 20);
        console = owned.get();
        context = std::make_unique<Context>(std::move(owned));
        context->Processor(kKindForm).EnableMouse(true);
        context->SetHelpHook(kKindForm, [this](int, Window*, unsigned topic) { helped.push_back(topic); });
        form = std::make_unique<ScrollForm>(*context, Rect{4, 6, 43, 15}, Colours());
        form->SetTitle(" Test ");
        form->SetBottomTitle(" F1=Help  ESC=Done ");
        // The scroll value runs from 1 at top 0 to this maximum at the largest top; the slider
        // test checks top 10 of 30 as 1 + 10*99/30 = 34.
        form->SetScrollRange(100);
        form->SetTextSource([](int field, bool prompt) {
            // Prompts carry eight dots so that the cut at width 8 shows, e.g. "P0......"; values
            // are shorter than 10 to show the padding.
            return (prompt ? "P" : "V") + std::to_string(field) + (prompt ? "........" : "");
        });
        form->SetFieldHook([this](int field) { entered.push_back(field); });
        // page_ok is declared below but still starts false before this body runs, since members
        // get their defaults before the constructor body.
        page_ok = form->SetPage(page);
    }
    bool page_ok = false;

    // Esc is queued after the keys so every Run ends instead of reading past the script.
    int Run(std::initializer_list<KeyCode> keys) {
        console->AddKeys(keys);
        console->AddKey(kKeyEsc);
        return form->Run();
    }
    // The screen as it was when the console last waited for input.
    const Screen& Last() const { return console->Waits().back(); }
};

TEST(ScrollForm, DrawsFrameLabelsBoxesAndFieldTextsCutAtTheirWidths) {
    FormFixture f;
    ASSERT_TRUE(f.page_ok);
    f.Run({});
    const Screen& s = f.console->Waits().front();
    // The frame sits one cell outside the interior: (3,5) is its top-left corner and (44,16) its
    // bottom-right.
    EXPECT_EQ(s.At(3, 5).ch, 0xC9);                                 // double frame around rows 6-15, columns 4-43
    EXPECT_EQ(s.At(44, 16).ch, 0xBC);
    // The top edge spans columns 3 to 44, 42 cells; centring the 6-cell title gives (42 - 6) / 2 =
    // 18, so it starts at column 21.
    EXPECT_EQ(s.Text(21, 5, 6), " Test ");                          // title centred on the top edge
    EXPECT_EQ(s.Text(4, 6, 9), " Heading ");                        // page row 1
    // Page column c shows on screen column 3 + c, so the box corner at page column 2, row 2 lands
    // at (5, 7).
    EXPECT_EQ(s.Text(5, 7, 3), "\xDA\xC4\xC4");                     // box corner at page (2, 2)
    EXPECT_EQ(s.Text(6, 9, 8), "P0......");                         // prompt cut at 8
    EXPECT_EQ(s.Text(15, 9, 10), "V0        ");                     // value padded to 10
    EXPECT_EQ(s.At(15, 9).attr, 0x80 + kColourFormCurrent);         // the highlight
    EXPECT_EQ(s.At(15, 11).attr, 0x80 + kColourFormValue);
    EXPECT_EQ(s.At(6, 11).attr, 0x80 + kColourFormPrompt);
    // Column 44 is the right side of the frame: arrows on rows 6 and 15, track on rows 7 to 14.
    EXPECT_EQ(s.At(44, 6).ch, 24);                                  // scroll bar arrows in the right frame side
    EXPECT_EQ(s.At(44, 15).ch, 25);
    EXPECT_EQ(s.At(44, 7).ch, 178);                                 // slider at the top
    EXPECT_EQ(s.Text(14, 16, 19), " F1=Help  ESC=Done ");
}

struct MoveCase {
    const char* name;
    std::vector<KeyCode> keys;
    // Expected field index and page top after the keys; the window shows page rows top+1 to
    // top+10.
    int current;
    int top;
};

TEST(ScrollForm, KeysMoveTheHighlightAndKeepItInView) {
    const MoveCase cases[] = {
        {"down moves in field order", {kKeyDown, kKeyDown}, 2, 0},
        {"down past the window scrolls the least", {kKeyDown, kKeyDown, kKeyDown, kKeyDown}, 4, 2},
        {"tab and right as down", {kKeyTab, kKeyRight, kKeyEnter}, 3, 0},
        {"up at the first field stays", {kKeyUp, kKeyShiftTab, kKeyLeft}, 0, 0},
        {"back to field 0 brings the page top", {kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyUp, kKeyUp,
                                                  kKeyUp, kKeyUp, kKeyUp}, 0, 0},
        {"ctrl-end: last field and page end", {kKeyCtrlEnd}, 16, 30},
        {"ctrl-home after ctrl-end", {kKeyCtrlEnd, kKeyCtrlHome}, 0, 0},
        {"end: last field in the window", {kKeyEnd}, 3, 0},
        {"home: first field in the window", {kKeyCtrlEnd, kKeyHome}, 14, 30},
        {"pgdn scrolls a window, highlight follows", {kKeyPgDn}, 4, 10},
        {"pgdn to the end, then the last field", {kKeyPgDn, kKeyPgDn, kKeyPgDn, kKeyPgDn}, 16, 30},
        {"pgup back to the top, then field 0", {kKeyCtrlEnd, kKeyPgUp, kKeyPgUp, kKeyPgUp, kKeyPgUp}, 0, 0},
        {"prompt above its value: both rows in view", {kKeyCtrlEnd, kKeyUp, kKeyDown}, 16, 30},
        {"ctrl-z scrolls a line without moving", {CtrlKey('Z'), CtrlKey('Z')}, 0, 2},
        {"ctrl-z past the field moves it along", {CtrlKey('Z'), CtrlKey('Z'), CtrlKey('Z'), CtrlKey('Z')}, 1, 4},
    };
    // A fresh form per case, so no highlight or scroll carries over between cases.
    for (const MoveCase& c : cases) {
        FormFixture f;
        for (KeyCode key : c.keys) f.console->AddKey(key);
        f.console->AddKey(kKeyEsc);
        EXPECT_EQ(f.form->Run(), kCmdQuit) << c.name;
        EXPECT_EQ(f.form->Current(), c.current) << c.name;
        EXPECT_EQ(f.form->Top(), c.top) << c.name;
        // The highlighted value is where the screen shows it.
        if (c.current < 16) {
            // E.g. field 4 at top 2: 4 + 8 - 2 + 5 = 15, the window's last row. Values 10 and up
            // fill all three cells, so no padding space is expected.
            const int row = 4 + 2 * c.current - c.top + 5;
            EXPECT_EQ(f.Last().Text(15, row, 3), "V" + std::to_string(c.current) + (c.current < 10 ? " " : ""))
                << c.name;
            EXPECT_EQ(f.Last().At(15, row).attr, 0x80 + kColourFormCurrent) << c.name;
        }
    }
}

TEST(ScrollForm, FieldHookOnEveryArrivalAndHelpWithTheFieldsTopic) {
    FormFixture f;
    f.Run({kKeyF1, kKeyDown, kKeyDown, kKeyF1, kKeyUp, kKeyUp, kKeyUp, kKeyF1});
    // The hook fires on the first field at start and on each arrival; the third Up at field 0
    // moves nothing and adds no entry.
    EXPECT_EQ(f.entered, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(f.helped, (std::vector<unsigned>{500, 502, 500}));
}

// Nothing is cached: every redraw asks for the texts again.
TEST(ScrollForm, TextsAreAskedForAgainOnEveryDraw) {
    FormFixture f;
    std::string suffix = "a";
    f.form->SetTextSource([&suffix](int field, bool prompt) {
        return (prompt ? "P" : "V") + std::to_string(field) + suffix;
    });
    // Arriving at field 1 switches the suffix, so the last screen shows "b" even for field 0,
    // proving it was redrawn from the source.
    f.form->SetFieldHook([&suffix](int field) { suffix = field == 1 ? "b" : suffix; });
    f.Run({kKeyDown});
    EXPECT_EQ(f.console->Waits().front().Text(15, 9, 3), "V0a");
    EXPECT_EQ(f.Last().Text(15, 9, 3), "V0b");
    EXPECT_EQ(f.Last().Text(6, 11, 3), "P1b");
}

TEST(ScrollForm, MouseClicksFieldsAndScrollBarAndTheWheelScrolls) {
    struct MouseCase {
        const char* name;
        std::vector<InputEvent> events;
        int current;
        int top;
    };
    // E.g. the click at (16,11) is page row 6, column 13, inside field 1's value; (30,12) is page
    // row 7, between fields. Three track clicks reach top 30; the click above the slider pages up
    // to top 20, which leaves field 14 out of view, so the highlight moves to field 13 on row 30.
    const MouseCase cases[] = {
        {"click a value", {{kMouseLeft, 16, 11}}, 1, 0},
        {"click a prompt", {{kMouseLeft, 6, 13}}, 2, 0},
        {"click between fields does nothing", {{kMouseLeft, 30, 12}}, 0, 0},
        {"down arrow scrolls a line", {{kMouseLeft, 44, 15}}, 0, 1},
        {"up arrow at the top does nothing", {{kMouseLeft, 44, 6}}, 0, 0},
        {"track below the slider: a window", {{kMouseLeft, 44, 12}}, 4, 10},
        {"track above after the end", {{kMouseLeft, 44, 12}, {kMouseLeft, 44, 12}, {kMouseLeft, 44, 12},
                                        {kMouseLeft, 44, 8}}, 13, 20},
        {"wheel down three rows", {{kMouseWheelDown, 20, 10}}, 0, 3},
        {"wheel down twice: the highlight follows", {{kMouseWheelDown, 20, 10}, {kMouseWheelDown, 20, 10}}, 2, 6},
        {"wheel up at the top", {{kMouseWheelUp, 20, 10}}, 0, 0},
    };
    for (const MouseCase& c : cases) {
        FormFixture f;
        for (const InputEvent& e : c.events) f.console->AddClick(e.key, e.column, e.row);
        f.console->AddKey(kKeyEsc);
        f.form->Run();
        EXPECT_EQ(f.form->Current(), c.current) << c.name;
        EXPECT_EQ(f.form->Top(), c.top) << c.name;
    }
    // No Esc is queued: the right click alone must end the form, and nothing may be read past the
    // script.
    FormFixture right;
    right.console->AddClick(kMouseRight, 20, 10);
    EXPECT_EQ(right.form->Run(), kCmdQuit);
    EXPECT_EQ(right.console->ExhaustedReads(), 0);
}

TEST(ScrollForm, ScrollValueSpansTheRangeAndTheSliderFollows) {
    // Even the largest int32 maximum must come out exactly at the page end; the slider moves to
    // row 14 and row 7 shows track.
    for (std::int32_t maximum : {100, 2147483647}) {
        FormFixture f;
        f.form->SetScrollRange(maximum);
        f.Run({kKeyCtrlEnd});
        EXPECT_EQ(f.form->ScrollValue(), maximum);
        EXPECT_EQ(f.Last().At(44, 14).ch, 178);  // the slider at the track's end
        EXPECT_EQ(f.Last().At(44, 7).ch, 176);
    }
    FormFixture half;
    half.Run({kKeyPgDn, kKeyPgDn, kKeyPgDn, kKeyPgUp, kKeyPgUp});  // top 10 of 30
    EXPECT_EQ(half.form->ScrollValue(), 1 + 10 * 99 / 30);
}

TEST(ScrollForm, EraseRestoresEveryCell) {
    FormFixture f;
    // Every cell gets a distinct character and colour, so any cell left unrestored shows up in the
    // comparison.
    f.context->GetScreen().Write(1, 1, "under the form ......................................................", 0x1E);
    for (int row = 2; row <= 20; ++row) f.context->GetScreen().Fill({1, row, 60, row}, 'a' + row, 0x17);
    const std::vector<Cell> before = [&] {
        std::vector<Cell> cells;
        for (int row = 1; row <= 20; ++row)
            for (int col = 1; col <= 60; ++col) cells.push_back(f.context->GetScreen().At(col, row));
        return cells;
    }();
    f.Run({kKeyPgDn, kKeyDown});
    f.form->Erase();
    std::vector<Cell> after;
    for (int row = 1; row <= 20; ++row)
        for (int col = 1; col <= 60; ++col) after.push_back(f.context->GetScreen().At(col, row));
    EXPECT_EQ(after, before);
}

TEST(ScrollForm, PageItemsOutsideTheAllowedAreaOrTurnedRoundFailThePage) {
    struct PageCase {
        const char* name;
        void (*add)(FormPage&);
    };
    const PageCase cases[] = {
        {"box right of left", [](FormPage& p) { p.AddBox(10, 2, 9, 4); }},
        {"box bottom above top", [](FormPage& p) { p.AddBox(2, 5, 9, 4); }},
        {"label at column 0", [](FormPage& p) { p.AddLabel(1, 0, "x"); }},
        {"label past the widest page", [](FormPage& p) { p.AddLabel(1, kMaxPageColumns, "xy"); }},
        {"value past the tallest page", [](FormPage& p) { p.AddValue(kMaxPageRows + 1, 1, 4, 0); }},
        {"value of no width", [](FormPage& p) { p.AddValue(1, 1, 0, 0); }},
        {"prompt at row 0", [](FormPage& p) { p.AddField(0, 1, 5, 1, 7, 4, 0); }},
    };
    for (const PageCase& c : cases) {
        FormPage page = TallPage();
        c.add(page);
        // Each bad item marks the page as failed, and SetPage refuses such a page.
        EXPECT_TRUE(page.Failed()) << c.name;
        FormFixture f(page);
        EXPECT_FALSE(f.page_ok) << c.name;
    }
    FormPage good = TallPage();
    EXPECT_EQ(good.Width(), 30);
    EXPECT_EQ(good.Height(), 40);
    // The loop's 16 fields plus the one with its prompt on the row above its value.
    EXPECT_EQ(good.FieldCount(), 17);
}

TEST(ScrollForm, PageMemoryThatCannotBeHadFailsThePage) {
    const FormPage page = TallPage();  // 30 x 40 cells, two bytes each
    // 30 * 40 cells at two bytes each is 2400 bytes: one byte short is refused, exactly enough is
    // granted.
    host::SetAllocationLimit(30 * 40 * 2 - 1);
    FormFixture refused(page);
    host::SetAllocationLimit(30 * 40 * 2);
    FormFixture granted(page);
    // The limit is lifted before the checks, so a failed expectation cannot leave later
    // allocations limited.
    host::SetAllocationLimit(std::nullopt);
    EXPECT_FALSE(refused.page_ok);
    EXPECT_TRUE(granted.page_ok);
}

TEST(ScrollForm, AFormWithoutFieldsScrollsAndEnds) {
    FormPage page;
    page.AddLabel(30, 2, "Far down");
    FormFixture f(page);
    ASSERT_TRUE(f.page_ok);
    // Without fields the keys scroll the page.
    EXPECT_EQ(f.Run({kKeyDown, kKeyPgDn, kKeyF1}), kCmdQuit);
    // Without fields, Down scrolls one line and PgDn scrolls ten, giving 11; F1 has no field whose
    // topic it could ask for.
    EXPECT_EQ(f.form->Top(), 11);
    EXPECT_EQ(f.Run({kKeyPgDn}), kCmdQuit);
    // The same form keeps its top between runs; 21 is clamped to 20, since the label on row 30
    // makes the page 30 rows tall.
    EXPECT_EQ(f.form->Top(), 20);
    EXPECT_TRUE(f.entered.empty());
    // Page row 30 at top 20 is screen row 5 + 30 - 20 = 15, and page column 2 is screen column 5.
    EXPECT_EQ(f.Last().Text(5, 15, 8), "Far down");
}

}  // namespace
