// The help window headless: keys in, cells out.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "toolkit/help_window.h"
#include "toolkit/scripted_console.h"
#include "shell/help_text.h"

using namespace toolkit;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes Ref(unsigned topic, const std::string& text) {
    Bytes b = {4, static_cast<std::uint8_t>(topic & 0xFF), static_cast<std::uint8_t>(topic >> 8), 5};
    for (const char c : text) b.push_back(static_cast<std::uint8_t>(c));
    b.push_back(5);
    return b;
}
Bytes operator+(Bytes a, const Bytes& b) {
    for (const std::uint8_t x : b) a.push_back(x);
    return a;
}
Bytes Lines(int count, const std::string& prefix) {
    Bytes b;
    for (int i = 1; i <= count; ++i) b = b + Text(prefix + std::to_string(i)) + Bytes{13};
    return b;
}

class FakeSource : public HelpSource {
public:
    std::map<unsigned, Bytes> topics;
    std::vector<std::pair<unsigned, std::string>> entries;
    int widest = 72;

    int EntryCount() const override { return static_cast<int>(entries.size()); }
    std::string EntryName(int i) const override { return entries[static_cast<std::size_t>(i)].second; }
    unsigned EntryTopic(int i) const override { return entries[static_cast<std::size_t>(i)].first; }
    int EntryWidth() const override { return 20; }
    int WidestLine() const override { return widest; }
    bool LoadTopic(unsigned topic, HelpPage& page, std::string& error) override {
        const auto it = topics.find(topic);
        if (it == topics.end()) {
            error = "no topic " + std::to_string(topic);
            return false;
        }
        page = LayoutHelpTopic(it->second);
        return true;
    }
};

ColourTable Colours() {
    ColourTable table;
    for (int i = 0; i < kColourTableSize; ++i)
        table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(0x10 + i), static_cast<std::uint8_t>(i)};
    return table;
}

// The window of the program: interior columns 4 to 76, rows 5 to 21.
struct Harness {
    ScriptedConsole* console;
    Context context;
    FakeSource source;
    std::vector<std::string> errors;
    std::unique_ptr<HelpWindow> window;

    Harness() : Harness(std::make_unique<ScriptedConsole>(80, 25)) {}
    explicit Harness(std::unique_ptr<ScriptedConsole> c) : console(c.get()), context(std::move(c)) {
        context.Processor(kKindHelpWindow).EnableMouse(true);
    }
    HelpWindow& Window() {
        if (!window) {
            window = std::make_unique<HelpWindow>(context, Rect{4, 5, 76, 21}, Colours(), source);
            window->SetHelpOnHelp(99);
            window->SetErrorHook([this](int, const std::string& text) { errors.push_back(text); });
        }
        return *window;
    }
    // The screen at the n-th wait for input.
    const Screen& At(std::size_t wait) const { return console->Waits().at(wait); }
};

std::uint8_t AttrOf(int entry) { return static_cast<std::uint8_t>(0x10 + entry); }

TEST(HelpWindow, HighlightColoursFromTheirEntries) {
    Harness h;
    h.source.topics[1] = Bytes{'X', 1, 'Y', 1, 'Z', 13, 2, 'b', 3, 'c', 3, 2} + Ref(1, "r");
    h.console->AddKey(kKeyEsc);
    EXPECT_EQ(h.Window().RunTopic(1), kCmdQuit);
    const Screen& s = h.At(0);
    EXPECT_EQ(s.Text(5, 5, 3), "XYZ");
    EXPECT_EQ(s.At(5, 5).attr, AttrOf(24));
    EXPECT_EQ(s.At(6, 5).attr, AttrOf(25));
    EXPECT_EQ(s.At(7, 5).attr, AttrOf(24));
    EXPECT_EQ(s.At(5, 6).attr, AttrOf(26));
    EXPECT_EQ(s.At(6, 6).attr, AttrOf(27));
    EXPECT_EQ(s.At(7, 6).attr, AttrOf(29));  // the one reference is selected
    EXPECT_EQ(s.At(50, 6).attr, AttrOf(24));  // the rest of the row
    EXPECT_EQ(s.At(3, 5).ch, 179);            // single line at the sides
    EXPECT_EQ(s.At(3, 4).ch, 213);            // double along the top
}

TEST(HelpWindow, ScrollingAndTheMoreIndicator) {
    Harness h;
    h.source.topics[1] = Lines(40, "line ");
    h.console->AddKeys({kKeyPgDn, kKeyEnd, kKeyUp, kKeyHome, kKeyDown, kKeyEsc});
    h.Window().RunTopic(1);
    const std::string none(20, static_cast<char>(205));
    const auto indicator = [&](std::size_t wait) { return h.At(wait).Text(57, 22, 20); };
    EXPECT_EQ(indicator(0), "      PgDn for more ");
    EXPECT_EQ(h.At(0).Text(5, 5, 6), "line 1");
    EXPECT_EQ(h.At(1).Text(5, 5, 7), "line 17");  // a page is the height less one
    EXPECT_EQ(indicator(1), " PgUp/PgDn for more ");
    EXPECT_EQ(h.At(2).Text(5, 5, 7), "line 24");  // the last line at the bottom
    EXPECT_EQ(h.At(2).Text(5, 21, 7), "line 40");
    EXPECT_EQ(indicator(2), " PgUp      for more ");
    EXPECT_EQ(h.At(3).Text(5, 5, 7), "line 23");
    EXPECT_EQ(h.At(4).Text(5, 5, 7), "line 1 ");
    EXPECT_EQ(h.At(5).Text(5, 5, 7), "line 2 ");
    // The scroll bar in the right frame: arrows, track and slider.
    EXPECT_EQ(h.At(0).At(77, 5).ch, 24);
    EXPECT_EQ(h.At(0).At(77, 6).ch, 178);
    EXPECT_EQ(h.At(0).At(77, 7).ch, 176);
    EXPECT_EQ(h.At(0).At(77, 21).ch, 25);
    EXPECT_EQ(h.At(2).At(77, 20).ch, 178);

    // A topic that fits shows neither indicator nor scroll bar.
    Harness small;
    small.source.topics[1] = Lines(3, "x");
    small.console->AddKey(kKeyEsc);
    small.Window().RunTopic(1);
    EXPECT_EQ(small.At(0).Text(57, 22, 20), none);
    EXPECT_EQ(small.At(0).At(77, 5).ch, 179);
}

TEST(HelpWindow, SidewaysUpToTheWidestLine) {
    Harness h;
    h.source.widest = 100;
    h.source.topics[1] = Text(std::string(99, 'a') + "Z");
    for (int i = 0; i < 30; ++i) h.console->AddKey(kKeyRight);
    h.console->AddKeys({kKeyLeft, kKeyEsc});
    h.Window().RunTopic(1);
    EXPECT_EQ(h.At(28).At(76, 5).ch, 'Z');  // 28 steps bring column 100 to the edge
    EXPECT_EQ(h.At(30).At(76, 5).ch, 'Z');  // and no further
    // One step back, the line runs on past the right edge, which says so.
    EXPECT_EQ(h.At(31).At(76, 5).ch, kContinuesMark);
    EXPECT_EQ(h.At(31).At(75, 5).ch, 'a');
    // The header's width limits a damaged topic's wider line.
    Harness limited;
    limited.source.widest = 72;
    limited.source.topics[1] = Text(std::string(99, 'a') + "Z");
    limited.console->AddKeys({kKeyRight, kKeyRight, kKeyEsc});
    limited.Window().RunTopic(1);
    EXPECT_EQ(limited.window->LeftColumn(), 0);
}

TEST(HelpWindow, CrossReferencesLeadOnAndBack) {
    Harness h;
    h.source.topics[1] = Text("See ") + Ref(2, "two") + Text(" or ") + Ref(3, "three") + Text(".") + Bytes{13} +
                         Lines(30, "filler ") + Ref(2, "again");
    h.source.topics[2] = Text("Topic two, back to ") + Ref(1, "one");
    h.source.topics[3] = Text("Topic three");
    // Tab to "three", follow it, go back; Shift-Tab wraps to the last
    // reference (scrolling to it), Enter follows it, Backspace returns.
    h.console->AddKeys({kKeyTab, kKeyEnter, kKeyBackspace, kKeyShiftTab, kKeyShiftTab, kKeyEnter, kKeyBackspace,
                        kKeyEsc});
    h.Window().RunTopic(1);
    EXPECT_EQ(h.At(0).At(9, 5).attr, AttrOf(29));   // "two" selected at first
    EXPECT_EQ(h.At(0).At(16, 5).attr, AttrOf(28));  // "three" not
    EXPECT_EQ(h.At(1).At(16, 5).attr, AttrOf(29));
    EXPECT_EQ(h.At(2).Text(5, 5, 11), "Topic three");
    EXPECT_EQ(h.At(3).At(16, 5).attr, AttrOf(29));  // back, with "three" still selected
    EXPECT_EQ(h.At(4).At(9, 5).attr, AttrOf(29));   // Shift-Tab: "two"
    EXPECT_EQ(h.At(5).Text(5, 21, 5), "again");     // wrapped to the last one, scrolled into view
    EXPECT_EQ(h.At(5).At(5, 21).attr, AttrOf(29));
    EXPECT_EQ(h.At(6).Text(5, 5, 9), "Topic two");
    EXPECT_EQ(h.At(7).Text(5, 21, 5), "again");  // back where it was
    EXPECT_EQ(h.window->CurrentTopic(), 1u);
    EXPECT_TRUE(h.errors.empty());
}

TEST(HelpWindow, ScrollingKeepsTheSelectionInView) {
    Harness h;
    h.source.topics[1] = Ref(2, "top") + Bytes{13} + Lines(30, "x") + Ref(2, "low");
    h.source.topics[2] = Text("two");
    h.console->AddKeys({kKeyDown, kKeyEnd, kKeyEsc});
    h.Window().RunTopic(1);
    EXPECT_EQ(h.At(0).At(5, 5).attr, AttrOf(29));
    EXPECT_EQ(h.At(1).At(5, 20).attr, AttrOf(24));  // "top" scrolled away: nothing selected
    EXPECT_EQ(h.At(2).At(5, 21).attr, AttrOf(29));  // "low" came into view
}

TEST(HelpWindow, BrokenReferenceIsReportedAndTheTopicStays) {
    Harness h;
    h.source.topics[1] = Text("See ") + Ref(7, "nowhere");
    h.console->AddKeys({kKeyEnter, kKeyEsc});
    EXPECT_EQ(h.Window().RunTopic(1), kCmdQuit);
    ASSERT_EQ(h.errors.size(), 1u);
    EXPECT_EQ(h.errors[0], "no topic 7");
    EXPECT_EQ(h.At(1).Text(5, 5, 11), "See nowhere");
    // A topic that cannot be shown at all ends the run with an error and
    // leaves the screen alone.
    Harness missing;
    const Screen before = missing.context.GetScreen();
    EXPECT_EQ(missing.Window().RunTopic(5), kCmdError);
    EXPECT_EQ(missing.errors, std::vector<std::string>{"no topic 5"});
    EXPECT_FALSE(missing.window->Shown());
    EXPECT_EQ(missing.context.GetScreen().RowText(5), before.RowText(5));
}

TEST(HelpWindow, MouseFollowsAndPages) {
    Harness h;
    h.source.topics[1] = Text("Go ") + Ref(2, "there") + Bytes{13} + Lines(40, "x");
    h.source.topics[2] = Text("There") + Bytes{13} + Lines(40, "y");
    h.console->AddClick(kMouseLeft, 8, 5);   // on "there"
    h.console->AddClick(kMouseLeft, 40, 22);  // bottom frame: page down
    h.console->AddClick(kMouseLeft, 77, 21);  // scroll bar's down arrow
    h.console->AddClick(kMouseRight, 40, 10);  // like ESC
    EXPECT_EQ(h.Window().RunTopic(1), kCmdQuit);
    EXPECT_EQ(h.At(1).Text(5, 5, 5), "There");
    EXPECT_EQ(h.At(2).Text(5, 5, 3), "y16");
    EXPECT_EQ(h.At(3).Text(5, 5, 3), "y17");
}

TEST(HelpWindow, F1ShowsHelpOnHelp) {
    Harness h;
    h.source.topics[1] = Text("one");
    h.source.topics[99] = Text("How to use help");
    h.console->AddKeys({kKeyF1, kKeyBackspace, kKeyEsc});
    h.Window().RunTopic(1);
    EXPECT_EQ(h.At(1).Text(5, 5, 15), "How to use help");
    EXPECT_EQ(h.At(2).Text(5, 5, 3), "one");
}

TEST(HelpWindow, ListOfTopics) {
    Harness h;
    for (unsigned k = 1; k <= 30; ++k) h.source.entries.push_back({k + 100, "Entry " + std::to_string(k)});
    h.source.entries[9].second = "Keys";
    h.Window().SetTitle(" Available Help Topics ");
    h.console->AddKeys({kKeyDown, kKeyEnd, 'k', kKeyEnter});
    EXPECT_EQ(h.Window().RunList(), kCmdSelect);
    EXPECT_EQ(h.window->SelectedTopic(), 110u);
    const auto marks = [&](std::size_t wait) { return h.At(wait).Text(64, 22, 13); };
    EXPECT_EQ(marks(0), " |\x19 for more ");
    EXPECT_EQ(h.At(0).Text(5, 5, 7), "Entry 1");
    EXPECT_EQ(h.At(0).At(5, 5).attr, AttrOf(29));
    EXPECT_EQ(h.At(0).At(5, 6).attr, AttrOf(28));
    EXPECT_EQ(h.At(0).At(24, 5).attr, AttrOf(29));  // the bar is as wide as an entry
    EXPECT_EQ(h.At(0).At(25, 5).attr, AttrOf(24));
    EXPECT_EQ(h.At(1).At(5, 6).attr, AttrOf(29));
    EXPECT_EQ(marks(2), " \x18| for more ");
    EXPECT_EQ(h.At(2).Text(5, 21, 8), "Entry 30");
    EXPECT_EQ(h.At(0).Text(29, 4, 23), " Available Help Topics ");

    // A click on an entry reads it; ESC ends the list.
    h.console->AddClick(kMouseLeft, 10, 7);
    EXPECT_EQ(h.window->RunList(), kCmdSelect);
    EXPECT_EQ(h.window->ListCurrent(), h.window->SelectedTopic() - 101);
    h.console->AddKey(kKeyEsc);
    EXPECT_EQ(h.window->RunList(), kCmdQuit);

    // Everything on one page: no indicator.
    Harness few;
    few.source.entries = {{1, "One"}, {2, "Two"}};
    few.console->AddKey(kKeyEsc);
    few.Window().RunList();
    EXPECT_EQ(few.At(0).Text(64, 22, 13), std::string(13, static_cast<char>(205)));
}

TEST(HelpWindow, ErasingRestoresTheScreen) {
    Harness h;
    h.context.GetScreen().Write(1, 10, "underneath", 0x07);
    const std::string before = h.context.GetScreen().RowText(10);
    h.source.topics[1] = Text("topic");
    h.console->AddKey(kKeyEsc);
    h.Window().RunTopic(1);
    EXPECT_NE(h.At(0).RowText(10), before);
    h.window->Erase();
    EXPECT_EQ(h.context.GetScreen().RowText(10), before);
}

}  // namespace

namespace {

Bytes Line(const std::string& s) { return Text(s) + Bytes{13}; }

}  // namespace

TEST(HelpWindow, PagerKeysTheWheelAndFindInATopic) {
    Harness h;
    h.source.topics[1] = Lines(44, "line ") + Line("the Target line") + Lines(15, "tail ");
    h.console->AddKeys({kKeySpace, 'b'});
    h.console->AddClick(kMouseWheelDown, 40, 10);
    h.console->AddKey('/');
    h.console->AddText("TARGET");
    h.console->AddKeys({kKeyEnter, 'n', kKeyEsc});
    h.Window().RunTopic(1);
    EXPECT_EQ(h.At(1).Text(5, 5, 7), "line 17");  // Space: a window less one line
    EXPECT_EQ(h.At(2).Text(5, 5, 7), "line 1 ");  // b: back
    EXPECT_EQ(h.At(3).Text(5, 5, 7), "line 4 ");  // the wheel: three lines
    EXPECT_NE(h.At(4).RowText(19).find(" Find "), std::string::npos);  // the prompt
    // Found past the window: its line comes into view (as high as the
    // topic's end allows), the text marked.
    const Screen& found = h.At(11);
    EXPECT_EQ(found.Text(5, 5, 7), "line 44");
    EXPECT_EQ(found.Text(5, 6, 15), "the Target line");
    const std::uint8_t text = AttrOf(24);
    const std::uint8_t marked = static_cast<std::uint8_t>((((text & 0x0F) << 4) | (text >> 4)) & 0x7F);
    EXPECT_EQ(found.At(9, 6).attr, marked);
    EXPECT_EQ(found.At(14, 6).attr, marked);
    EXPECT_EQ(found.At(15, 6).attr, text);
    EXPECT_NE(found.RowText(22).find(" Line 44/60 "), std::string::npos) << found.RowText(22);
    // n: no other match; nothing moves.
    EXPECT_EQ(h.At(12).Text(5, 6, 15), "the Target line");
}

TEST(HelpWindow, MonochromeUnderlinesReferencesAndReversesTheSelectedOne) {
    Harness h(std::make_unique<ScriptedConsole>(80, 25, true));
    h.source.topics[1] = Text("plain ") + Ref(1, "one") + Text(" ") + Ref(1, "two");
    h.console->AddKey(kKeyEsc);
    h.Window().RunTopic(1);
    const Screen& s = h.At(0);
    EXPECT_EQ(s.At(5, 5).attr, 0x07);   // the text plain, not reversed like an error box
    EXPECT_EQ(s.At(11, 5).attr, 0x70);  // the selected reference reversed
    EXPECT_EQ(s.At(15, 5).attr, 0x01);  // the other underlined
}
