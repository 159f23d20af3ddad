#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "toolkit/context.h"
#include "toolkit/entry_screen.h"
#include "toolkit/scripted_console.h"

using namespace toolkit;

namespace {

ColourTable Colours() {
    ColourTable table;
    for (int i = 0; i < kColourTableSize; ++i) table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(0x80 + i), 0x07};
    return table;
}

std::string Text(const char* buffer) { return std::string(buffer); }

// A screen at interior columns 11 to 50, rows 5 to 10, with a short string
// field (width 6, up to 10 characters), a yes/no field and a second string
// field whose width equals its length.
struct Fixture {
    ScriptedConsole* console;
    std::unique_ptr<Context> context;
    std::unique_ptr<EntryScreen> screen;
    char name[11] = "abc";
    std::uint8_t flag = 1;
    char code[5] = "WXYZ";
    std::vector<int> entered;
    std::vector<unsigned> helped;

    Fixture() {
        auto owned = std::make_unique<ScriptedConsole>(60, 20);
        console = owned.get();
        context = std::make_unique<Context>(std::move(owned));
        context->SetHelpHook(kKindEntryScreen, [this](int, Window*, unsigned topic) { helped.push_back(topic); });
        context->Processor(kKindEntryScreen).EnableMouse(true);
        screen = std::make_unique<EntryScreen>(*context, Rect{11, 5, 50, 10}, Colours());
        screen->AddPrompt(1, 1, "Name:");
        screen->AddStringField(1, 8, 6, name, 101);
        screen->AddText(2, 1, "Label");
        screen->AddPrompt(3, 1, "Flag?");
        screen->AddYesNoField(3, 8, flag, 102);
        screen->AddStringField(5, 8, 4, code, 103);
        screen->SetFieldHook([this](int field) { entered.push_back(field); });
    }

    void Run(std::initializer_list<KeyCode> keys) {
        console->AddKeys(keys);
        console->AddKey(kKeyEsc);
        EXPECT_EQ(screen->Run(), kCmdQuit);
        EXPECT_EQ(console->KeysLeft(), 0u);
    }
    void RunText(std::string_view text) {
        console->AddText(text);
        Run({});
    }
    const Screen& Last() const { return console->Waits().back(); }
};

TEST(EntryScreen, DrawsPromptsTextsAndFieldsInTheirColours) {
    Fixture f;
    f.Run({});
    const Screen& s = f.Last();
    EXPECT_EQ(s.Text(11, 5, 13), "Name:  abc   ");
    EXPECT_EQ(s.Text(11, 6, 5), "Label");
    EXPECT_EQ(s.Text(11, 7, 8), "Flag?  Y");
    EXPECT_EQ(s.Text(18, 9, 4), "WXYZ");
    EXPECT_EQ(s.At(11, 5).attr, 0x86);  // prompt: entry 6
    EXPECT_EQ(s.At(11, 6).attr, 0x80);  // text: entry 0
    EXPECT_EQ(s.At(18, 5).attr, 0x89);  // field: entry 9, over its width
    EXPECT_EQ(s.At(23, 5).attr, 0x89);
    EXPECT_EQ(s.At(24, 5).attr, 0x80);
    // The cursor waits at the start of the first field.
    EXPECT_TRUE(s.CursorShown());
    EXPECT_EQ(s.CursorColumn(), 18);
    EXPECT_EQ(s.CursorRow(), 5);
}

TEST(EntryScreen, EditingKeysChangeTheCallersBuffer) {
    const struct {
        const char* name;
        std::vector<KeyCode> keys;
        const char* result;
    } cases[] = {
        {"typing inserts at the start", {'x', 'y'}, "xyabc"},
        {"End then typing appends", {kKeyEnd, 'd'}, "abcd"},
        {"Insert switches to overwrite", {kKeyIns, 'x', 'y'}, "xyc"},
        {"overwrite at the end appends", {kKeyIns, kKeyEnd, 'd'}, "abcd"},
        {"Del removes under the cursor", {kKeyRight, kKeyDel}, "ac"},
        {"Del at the end does nothing", {kKeyEnd, kKeyDel}, "abc"},
        {"Backspace removes before it", {kKeyEnd, kKeyBackspace}, "ab"},
        {"Backspace at the start does nothing", {kKeyBackspace}, "abc"},
        {"Home goes back to the start", {kKeyEnd, kKeyHome, 'z'}, "zabc"},
        {"Left stops at the start", {kKeyLeft, kKeyLeft, 'z'}, "zabc"},
        {"Right stops after the end", {kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyRight, 'z'}, "abcz"},
        {"Ctrl-Y clears the field", {CtrlKey('Y')}, ""},
        {"Ctrl-Y, then new text", {CtrlKey('Y'), 'n', 'e', 'w'}, "new"},
    };
    for (const auto& c : cases) {
        Fixture f;
        for (KeyCode key : c.keys) f.console->AddKey(key);
        f.Run({});
        EXPECT_EQ(Text(f.name), c.result) << c.name;
        // The rest of the buffer is NUL, as a fixed-width field must be.
        for (std::size_t i = std::strlen(f.name); i < sizeof f.name; ++i) EXPECT_EQ(f.name[i], '\0') << c.name;
    }
}

TEST(EntryScreen, AFieldScrollsSidewaysUpToItsMaximumLength) {
    Fixture f;
    f.console->AddKey(CtrlKey('Y'));
    f.console->AddText("0123456789XYZ");
    f.Run({kKeyHome});
    // Ten characters fit; the rest were refused with a beep.
    EXPECT_EQ(Text(f.name), "0123456789");
    EXPECT_EQ(f.console->Beeps(), 3);
    // While typing, the six-column field showed the text's end, the cursor
    // on the last character of the full field; Home scrolled back.
    const auto& waits = f.console->Waits();
    const Screen& typed = waits[waits.size() - 2];
    EXPECT_EQ(typed.Text(18, 5, 6), "456789");
    EXPECT_EQ(typed.CursorColumn(), 23);
    EXPECT_EQ(waits.back().Text(18, 5, 6), "012345");
    EXPECT_EQ(waits.back().CursorColumn(), 18);
}

TEST(EntryScreen, YesNoFieldsTakeYAndN) {
    const struct {
        std::vector<KeyCode> keys;
        std::uint8_t result;
        int beeps;
    } cases[] = {
        {{'n'}, 0, 0}, {{'N'}, 0, 0}, {{'n', 'y'}, 1, 0}, {{'n', 'Y'}, 1, 0}, {{' '}, 0, 0}, {{'x'}, 1, 1},
        {{kKeyBackspace, CtrlKey('Y')}, 1, 0},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.console->AddKey(kKeyDown);
        for (KeyCode key : c.keys) f.console->AddKey(key);
        f.Run({});
        EXPECT_EQ(f.flag, c.result);
        EXPECT_EQ(f.console->Beeps(), c.beeps);
        EXPECT_EQ(f.Last().Text(18, 7, 1), c.result ? "Y" : "N");
    }
}

TEST(EntryScreen, EnterTabAndArrowsMoveBetweenFieldsAndWrap) {
    const struct {
        std::vector<KeyCode> keys;
        int field;
    } cases[] = {
        {{kKeyEnter}, 1}, {{kKeyTab}, 1}, {{kKeyDown}, 1}, {{kKeyUp}, 2}, {{kKeyShiftTab}, 2},
        {{kKeyEnter, kKeyEnter, kKeyEnter}, 0}, {{kKeyPgDn}, 2}, {{kKeyPgDn, kKeyPgUp}, 0},
    };
    for (const auto& c : cases) {
        Fixture f;
        for (KeyCode key : c.keys) f.console->AddKey(key);
        f.Run({});
        EXPECT_EQ(f.screen->CurrentField(), c.field);
        // The hook ran before the first field and before each one entered.
        EXPECT_EQ(f.entered.front(), 0);
        EXPECT_EQ(f.entered.back(), c.field);
    }
}

TEST(EntryScreen, F1AsksForTheCurrentFieldsTopic) {
    Fixture f;
    f.Run({kKeyF1, kKeyDown, kKeyF1, kKeyDown, kKeyF1});
    EXPECT_EQ(f.helped, (std::vector<unsigned>{101, 102, 103}));
}

TEST(EntryScreen, AClickPicksAFieldAndTheCharacterUnderIt) {
    Fixture f;
    f.console->AddClick(kMouseLeft, 19, 9);  // second character of the last field
    f.console->AddKey('-');
    f.console->AddClick(kMouseLeft, 18, 7);  // the yes/no field
    f.console->AddKey('n');
    f.console->AddClick(kMouseLeft, 30, 8);  // no field there
    f.Run({});
    EXPECT_EQ(Text(f.code), "WXYZ");  // full: the typed character was refused
    EXPECT_EQ(f.flag, 0);
    EXPECT_EQ(f.screen->CurrentField(), 1);
    Fixture g;
    g.console->AddClick(kMouseLeft, 20, 5);
    g.console->AddKey('-');
    g.Run({});
    EXPECT_EQ(Text(g.name), "ab-c");
}

TEST(EntryScreen, EscKeepsWhatWasTyped) {
    Fixture f;
    f.RunText("q");
    EXPECT_EQ(Text(f.name), "qabc");
    EXPECT_FALSE(f.context->GetScreen().CursorShown());
}

TEST(EntryScreen, ItemsOutsideTheInteriorAreAnError) {
    auto owned = std::make_unique<ScriptedConsole>(60, 20);
    Context context(std::move(owned));
    char buffer[8] = "";
    std::uint8_t flag = 0;
    EntryScreen fits(context, {1, 1, 20, 3}, Colours());
    fits.AddPrompt(1, 1, "Twenty characters ok");
    fits.AddStringField(3, 14, 7, buffer, 1);
    fits.AddYesNoField(3, 20, flag, 1);
    EXPECT_EQ(fits.Error(), kErrorNone);
    const struct {
        const char* name;
        std::function<void(EntryScreen&)> add;
    } cases[] = {
        {"prompt too long", [](EntryScreen& s) { s.AddPrompt(1, 2, "Twenty characters ok"); }},
        {"text below the interior", [](EntryScreen& s) { s.AddText(4, 1, "x"); }},
        {"field too wide", [&](EntryScreen& s) { s.AddStringField(1, 15, 7, buffer, 1); }},
        {"yes/no at column 0", [&](EntryScreen& s) { s.AddYesNoField(1, 0, flag, 1); }},
        {"buffer with no room", [&](EntryScreen& s) { s.AddStringField(1, 1, 1, std::span<char>(buffer, 1), 1); }},
    };
    for (const auto& c : cases) {
        EntryScreen screen(context, {1, 1, 20, 3}, Colours());
        c.add(screen);
        EXPECT_EQ(screen.Error(), kErrorBadGeometry) << c.name;
        EXPECT_EQ(screen.FieldCount(), 0) << c.name;
    }
}

}  // namespace
