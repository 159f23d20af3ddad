// The help window's pager keys beyond its table: searching a topic, the
// wheel, Space and b, and where the window stands in the topic.
#include <algorithm>
#include <cctype>

#include "toolkit/help_window.h"
#include "toolkit/line_prompt.h"

namespace toolkit {
namespace {

constexpr int kWheelLines = 3;

int Folded(std::uint8_t c) { return std::tolower(c); }

}  // namespace

bool HelpWindow::FindInTopic(const std::string& text, int line, int column) {
    needle_ = text;
    const int length = static_cast<int>(text.size());
    if (length == 0) return false;
    for (int l = std::max(0, line); l < static_cast<int>(page_.lines.size()); ++l) {
        const auto& cells = page_.lines[static_cast<std::size_t>(l)];
        const int last = static_cast<int>(cells.size()) - length;
        for (int c = l == line ? std::max(0, column) : 0; c <= last; ++c) {
            int k = 0;
            while (k < length && Folded(cells[static_cast<std::size_t>(c + k)].ch) ==
                                     Folded(static_cast<std::uint8_t>(text[static_cast<std::size_t>(k)])))
                ++k;
            if (k < length) continue;
            match_ = Found{l, c, length};
            int top = top_;
            int left = left_;
            if (l < top_ || l >= top_ + Rows()) top = l;
            if (c < left_ || c + length > left_ + TextColumns()) left = c < TextColumns() / 2 ? 0 : c - TextColumns() / 2;
            ScrollTo(top, left);
            return true;
        }
    }
    return false;
}

bool HelpWindow::FindNextInTopic() {
    const bool inSight = match_.line >= top_ && match_.line < top_ + Rows();
    return inSight ? FindInTopic(needle_, match_.line, match_.column + 1) : FindInTopic(needle_, top_, 0);
}

bool HelpWindow::AskAndFind() {
    const Rect interior = Interior();
    const int row = std::max(interior.top, interior.bottom - 1);
    const Rect place{interior.left + 8, row, std::max(interior.left + 8, interior.right - 8), row};
    const std::optional<std::string> text = AskLine(GetContext(), place, Table(), " Find ", needle_);
    return !text || text->empty() || FindInTopic(*text, top_, 0);
}

bool HelpWindow::TopicKey(int command, KeyCode key) {
    const int page = std::max(1, Rows() - 1);
    if (command == kCmdNone) {
        // The pager keys that the list leaves to its letters.
        if (key == kKeySpace) command = kCmdPageDown;
        if (key == 'b') command = kCmdPageUp;
        if (key == '/') command = kCmdFind;
        if (key == 'n') command = kCmdFindNext;
    }
    switch (command) {
        case kCmdPageDown: ScrollTo(top_ + page, left_); break;
        case kCmdPageUp: ScrollTo(top_ - page, left_); break;
        case kCmdWheelUp: ScrollTo(top_ - kWheelLines, left_); break;
        case kCmdWheelDown: ScrollTo(top_ + kWheelLines, left_); break;
        case kCmdFind: return AskAndFind();
        case kCmdFindNext: return needle_.empty() ? AskAndFind() : FindNextInTopic();
        default: break;
    }
    return true;
}

void HelpWindow::DrawMatch() {
    if (match_.line < top_ || match_.line >= top_ + Rows()) return;
    const ColourPair colour = Inverse(Table()[kColourHelpText]);
    for (int c = match_.column; c < match_.column + match_.length; ++c)
        if (c >= left_ && c < left_ + TextColumns()) SetCellColour(kHelpTopicMargin + c - left_ + 1, match_.line - top_ + 1, colour);
}

void HelpWindow::DrawLinePosition() {
    const int total = static_cast<int>(page_.lines.size());
    if (total <= Rows()) return;
    const Rect outer = Outer();
    const std::string text = " Line " + std::to_string(top_ + 1) + "/" + std::to_string(total) + " ";
    // Left of the "more" indicator, which stands at the right.
    if (outer.left + 2 + static_cast<int>(text.size()) < outer.right - static_cast<int>(topicIndicator_.size()))
        GetScreen().Write(outer.left + 2, outer.bottom, text, Attr(Colours().title));
}

}  // namespace toolkit
