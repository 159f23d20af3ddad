// The help window's drawing: the list, a topic with its highlights, the
// "more" indicators and the scroll bar.
#include <algorithm>

#include "toolkit/help_window.h"

namespace toolkit {

namespace {
constexpr std::uint8_t kArrowUp = 24;
constexpr std::uint8_t kArrowDown = 25;
constexpr std::uint8_t kTrack = 176;
constexpr std::uint8_t kSlider = 178;
constexpr int kTopicMargin = kHelpTopicMargin;

int ColourEntry(HelpColour colour) {
    switch (colour) {
        case HelpColour::Highlight1: return kColourHelpHighlight1;
        case HelpColour::Highlight2: return kColourHelpHighlight2;
        case HelpColour::Highlight3: return kColourHelpHighlight3;
        case HelpColour::Reference: return kColourHelpReference;
        case HelpColour::Text: break;
    }
    return kColourHelpText;
}


// The topic indicator with "PgUp" and "PgDn" (and the "/" that joins
// them) blanked where there is no more text.
std::string TopicIndicator(std::string text, bool above, bool below) {
    const auto blank = [&](std::size_t at, std::size_t length) {
        if (at != std::string::npos) text.replace(at, length, length, ' ');
    };
    const std::size_t up = text.find("PgUp");
    const std::size_t down = text.find("PgDn");
    if (!(above && below) && up != std::string::npos && down == up + 5 && text[up + 4] == '/') blank(up + 4, 1);
    if (!above) blank(up, 4);
    if (!below) blank(down, 4);
    return text;
}

// The list indicator with its first two marks turned into arrows where
// more entries lie above or below.
std::string ListIndicator(std::string text, bool above, bool below) {
    int marks = 0;
    for (char& c : text) {
        if (c == ' ') continue;
        if (marks == 0 && above) c = static_cast<char>(kArrowUp);
        if (marks == 1 && below) c = static_cast<char>(kArrowDown);
        if (++marks == 2) break;
    }
    return text;
}
}  // namespace

// ---- drawing ----

void HelpWindow::DrawContents() {
    if (mode_ == Mode::List)
        DrawList();
    else
        DrawTopic();
}

void HelpWindow::DrawList() {
    const ColourTable& table = Table();
    const int count = source_.EntryCount();
    const int width = std::clamp(source_.EntryWidth(), 1, std::max(1, Columns() - 2));
    for (int row = 1; row <= Rows(); ++row) {
        FillRow(row, ' ', Colours().text);
        const int index = listTop_ + row - 1;
        if (index >= count) continue;
        std::string name = source_.EntryName(index);
        if (static_cast<int>(name.size()) < width) name.resize(static_cast<std::size_t>(width), ' ');
        WriteText(2, row, name, table[index == current_ ? kColourHelpSelected : kColourHelpReference]);
    }
    const bool above = listTop_ > 0;
    const bool below = listTop_ + Rows() < count;
    if (above || below) DrawIndicator(ListIndicator(listIndicator_, above, below));
    DrawScrollBar(listTop_, count);
}

void HelpWindow::DrawTopic() {
    const ColourTable& table = Table();
    Screen& screen = GetScreen();
    const Rect interior = Interior();
    for (int row = 1; row <= Rows(); ++row) {
        FillRow(row, ' ', Colours().text);
        const auto index = static_cast<std::size_t>(top_ + row - 1);
        if (index >= page_.lines.size()) continue;
        const auto& line = page_.lines[index];
        for (int column = 1; column <= TextColumns(); ++column) {
            const auto at = static_cast<std::size_t>(left_ + column - 1);
            if (at >= line.size()) break;
            const HelpCell& cell = line[at];
            const int entry = cell.reference >= 0 && cell.reference == selected_ ? kColourHelpSelected
                                                                                 : ColourEntry(cell.colour);
            screen.Put(interior.left + kTopicMargin + column - 1, interior.top + row - 1, cell.ch,
                       Attr(table[entry]));
        }
        if (static_cast<int>(line.size()) > left_ + TextColumns())
            screen.Put(interior.right, interior.top + row - 1, kContinuesMark, Attr(Colours().title));
    }
    DrawMatch();
    const bool above = top_ > 0;
    const bool below = top_ < MaxTop();
    if (above || below) DrawIndicator(TopicIndicator(topicIndicator_, above, below));
    DrawScrollBar(top_, static_cast<int>(page_.lines.size()));
    DrawLinePosition();
}

void HelpWindow::DrawIndicator(const std::string& text) {
    const Rect outer = Outer();
    const int length = static_cast<int>(text.size());
    if (length > outer.Width() - 2) return;
    GetScreen().Write(outer.right - length, outer.bottom, text, Attr(Colours().title));
}

void HelpWindow::DrawScrollBar(int first, int total) {
    const Rect interior = Interior();
    const int rows = Rows();
    if (total <= rows || rows < 3) return;
    Screen& screen = GetScreen();
    const int column = Outer().right;
    const ColourTable& table = Table();
    screen.Put(column, interior.top, kArrowUp, Attr(table[kColourScrollArrows]));
    screen.Put(column, interior.bottom, kArrowDown, Attr(table[kColourScrollArrows]));
    const int track = rows - 2;
    const int maxFirst = total - rows;
    const int slider = maxFirst > 0 ? first * (track - 1) / maxFirst : 0;
    for (int i = 0; i < track; ++i)
        screen.Put(column, interior.top + 1 + i, i == slider ? kSlider : kTrack,
                   Attr(table[i == slider ? kColourScrollSlider : kColourScrollTrack]));
}

int HelpWindow::ScrollBarPart(const InputEvent& event, int first, int total) const {
    const Rect interior = Interior();
    const int rows = Rows();
    if (total <= rows || rows < 3 || event.column != Outer().right) return 0;
    if (event.row == interior.top) return -2;
    if (event.row == interior.bottom) return 2;
    if (event.row < interior.top || event.row > interior.bottom) return 0;
    const int track = rows - 2;
    const int slider = interior.top + 1 + first * (track - 1) / (total - rows);
    return event.row < slider ? -1 : event.row > slider ? 1 : 0;
}


}  // namespace toolkit
