#include "toolkit/text_viewer.h"

#include <algorithm>
#include <vector>

#include "toolkit/command_processor.h"
#include "toolkit/line_prompt.h"
#include "toolkit/text_lines.h"
#include "toolkit/text_search.h"
#include "toolkit/utf8.h"

namespace toolkit {
namespace {

constexpr int kWheelLines = 3;
// How much of a file's start decides whether it is UTF-8.
constexpr std::size_t kCodingSample = 64 * 1024;

constexpr char kBrowserKeys[] = "  \x18\x19 PgUp PgDn Space b=Scroll  /=Find  n=Next  u=UTF-8  F1=Help  ESC=Done";
constexpr char kMemoKeys[] = "  \x18\x19 PgUp PgDn Space b=Scroll  /=Find  n=Next  F1=Help  ESC=Done";
constexpr char kNotFound[] = "  Not found";

}  // namespace

TextViewer::TextViewer(Context& context, const Rect& interior, const ColourTable& colours, int kind)
    : Window(context, interior, colours), kind_(kind) {
    SetStatusHint(kind == kKindTextBrowser ? kBrowserKeys : kMemoKeys);
}

void TextViewer::SetSource(TextSource* source) {
    source_ = source;
    top_ = 0;
    left_ = 0;
    match_.reset();
    knownLine_ = 0;
    knownNumber_ = 1;
}

std::uint64_t TextViewer::BelowPage() {
    if (source_ == nullptr) return 0;
    std::uint64_t line = top_;
    for (int row = 0; row < Rows() && line < source_->Size(); ++row) line = NextLineStart(*source_, line);
    return line;
}

std::uint64_t TextViewer::LineWidth(std::uint64_t line) {
    std::uint64_t width = 0;
    if (utf8_)
        (void)LineCellsUtf8(*source_, line, 0, 0, width);
    else
        (void)LineCells(*source_, line, 0, 0, width);
    return width;
}

std::uint64_t TextViewer::PageWidth() {
    std::uint64_t widest = 0;
    if (source_ == nullptr) return 0;
    std::uint64_t line = top_;
    for (int row = 0; row < Rows() && line < source_->Size(); ++row) {
        widest = std::max(widest, LineWidth(line));
        line = NextLineStart(*source_, line);
    }
    return widest;
}

std::uint64_t TextViewer::TopLineNumber() {
    if (source_ == nullptr) return 1;
    // Counted from the line last numbered, up or down, so that paging
    // through a large file never counts it from the start again.
    if (top_ >= knownLine_)
        knownNumber_ += CountLineEnds(*source_, knownLine_, top_);
    else
        knownNumber_ -= CountLineEnds(*source_, top_, knownLine_);
    knownLine_ = top_;
    return knownNumber_;
}

void TextViewer::LineUp() {
    if (source_ != nullptr && top_ > 0) top_ = PreviousLineStart(*source_, top_);
}

void TextViewer::LineDown() {
    // The last line stops at the bottom row.
    if (source_ != nullptr && BelowPage() < source_->Size()) top_ = NextLineStart(*source_, top_);
}

void TextViewer::PageUp() {
    const int steps = Rows() > 1 ? Rows() - 1 : 1;
    for (int i = 0; i < steps; ++i) LineUp();
}

void TextViewer::PageDown() {
    if (source_ == nullptr) return;
    // One line of the old page stays in sight.
    const int steps = Rows() > 1 ? Rows() - 1 : 1;
    std::uint64_t below = BelowPage();
    for (int i = 0; i < steps && below < source_->Size(); ++i) {
        top_ = NextLineStart(*source_, top_);
        below = NextLineStart(*source_, below);
    }
}

void TextViewer::GoFirst() {
    top_ = 0;
    left_ = 0;
}

std::uint64_t TextViewer::LastPageTop() {
    std::uint64_t line = LastLineStart(*source_);
    for (int row = 1; row < Rows() && line > 0; ++row) line = PreviousLineStart(*source_, line);
    return line;
}

void TextViewer::GoLast() {
    left_ = 0;
    if (source_ != nullptr) top_ = LastPageTop();
}

void TextViewer::ScrollLeft(std::uint64_t columns) { left_ = left_ > columns ? left_ - columns : 0; }

void TextViewer::ScrollRight(std::uint64_t columns) {
    // Not past the point where the page's widest line has left the window.
    const std::uint64_t width = static_cast<std::uint64_t>(Interior().Width());
    const std::uint64_t widest = PageWidth();
    const std::uint64_t limit = widest > width ? widest - width : 0;
    if (left_ < limit) left_ = left_ + columns < limit ? left_ + columns : limit;
}

void TextViewer::BringIntoView(std::uint64_t pos, std::uint64_t length) {
    const std::uint64_t line = PreviousLineStart(*source_, pos + 1);
    // To the top of the window, but the window stays full at the end.
    if (line < top_ || line >= BelowPage()) top_ = std::min(line, LastPageTop());
    const auto width = static_cast<std::uint64_t>(Interior().Width());
    const std::uint64_t first = CellColumnOf(*source_, line, pos, utf8_);
    const std::uint64_t last = CellColumnOf(*source_, line, pos + length, utf8_);
    if (first < left_ || last > left_ + width) left_ = first < width / 2 ? 0 : first - width / 2;
}

bool TextViewer::Find(std::string_view text, std::uint64_t from) {
    needle_ = std::string(text);
    if (source_ == nullptr || needle_.empty()) return false;
    const std::string bytes = utf8_ ? Cp437ToUtf8(needle_) : needle_;
    const std::optional<std::uint64_t> found = FindText(*source_, from, bytes);
    if (!found) return false;
    match_ = found;
    matchLength_ = bytes.size();
    BringIntoView(*found, matchLength_);
    return true;
}

bool TextViewer::FindNext() {
    // After the match while it is in sight; else from the window's top.
    const bool inSight = match_ && *match_ >= top_ && *match_ < BelowPage();
    return Find(needle_, inSight ? *match_ + 1 : top_);
}

void TextViewer::DrawLine(int row, std::uint64_t line) {
    const int width = Interior().Width();
    std::uint64_t lineWidth = 0;
    if (utf8_) {
        const std::u32string cells = LineCellsUtf8(*source_, line, left_, static_cast<std::size_t>(width), lineWidth);
        const Rect interior = Interior();
        const std::uint8_t attr = Attr(Colours().text);
        for (std::size_t i = 0; i < cells.size(); ++i)
            GetScreen().PutUnicode(interior.left + static_cast<int>(i), interior.top + row - 1, cells[i], attr);
    } else {
        WriteText(1, row, LineCells(*source_, line, left_, static_cast<std::size_t>(width), lineWidth));
    }
    if (lineWidth > left_ + static_cast<std::uint64_t>(width)) {
        // On the frame where there is one, so no character is hidden.
        const Rect outer = Outer();
        const int column = outer.right > Interior().right ? outer.right : Interior().right;
        GetScreen().Put(column, Interior().top + row - 1, kContinuesMark, Attr(Colours().title));
    }
    const std::uint64_t next = NextLineStart(*source_, line);
    if (match_ && *match_ >= line && *match_ < next) {
        const std::uint64_t first = CellColumnOf(*source_, line, *match_, utf8_);
        const std::uint64_t last = CellColumnOf(*source_, line, *match_ + matchLength_, utf8_);
        for (std::uint64_t c = std::max(first, left_); c < last; ++c)
            SetCellColour(static_cast<int>(c - left_ + 1), row, Inverse(Colours().text));
    }
}

void TextViewer::DrawFrameNotes() {
    const Rect outer = Outer();
    if (outer.bottom == Interior().bottom || source_ == nullptr) return;
    // Beside the centred bottom title, never over it.
    const int titleLength = static_cast<int>(BottomTitleText().size());
    const int titleLeft = titleLength > 0 ? outer.left + (outer.Width() - titleLength) / 2 : outer.left + outer.Width() / 2;
    const int titleRight = titleLength > 0 ? titleLeft + titleLength - 1 : titleLeft;
    const std::uint64_t size = source_->Size();
    const std::uint64_t percent = size == 0 ? 100 : BelowPage() * 100 / size;
    const std::string position = " Line " + std::to_string(TopLineNumber()) + "  " + std::to_string(percent) + "% ";
    const int positionLeft = outer.right - 1 - static_cast<int>(position.size());
    if (positionLeft > titleRight) GetScreen().Write(positionLeft, outer.bottom, position, Attr(Colours().title));
    if (showCoding_) {
        const std::string coding = utf8_ ? " UTF-8 " : " CP437 ";
        if (outer.left + 2 + static_cast<int>(coding.size()) <= titleLeft)
            GetScreen().Write(outer.left + 2, outer.bottom, coding, Attr(Colours().title));
    }
}

void TextViewer::DrawContents() {
    std::uint64_t line = top_;
    for (int row = 1; row <= Rows(); ++row) {
        FillRow(row, ' ', Colours().text);
        if (source_ == nullptr || line >= source_->Size()) continue;
        DrawLine(row, line);
        line = NextLineStart(*source_, line);
    }
    DrawFrameNotes();
}

bool TextViewer::AskAndFind() {
    const Rect interior = Interior();
    const int row = std::max(interior.top, interior.bottom - 1);
    const Rect place{interior.left + 8, row, std::max(interior.left + 8, interior.right - 8), row};
    const std::optional<std::string> text = AskLine(GetContext(), place, Table(), " Find ", needle_);
    return !text || text->empty() || Find(*text, top_);
}

int TextViewer::Run() {
    Context& context = GetContext();
    const CommandProcessor& processor = context.Processor(kind_);
    StatusHint hint(context, StatusHintText());
    SetLastCommand(kCmdNone);
    Draw();
    for (;;) {
        if (source_ != nullptr && source_->Failed()) {
            ReportError(kErrorReadFailed, "Unable to read the file");
            return kCmdError;
        }
        const CommandInput input = processor.ReadCommand(context);
        hint.Renew();
        switch (input.command) {
            case kCmdQuit: SetLastCommand(kCmdQuit); return kCmdQuit;
            case kCmdHelp: processor.Help(this, HelpIndex()); break;
            case kCmdUp: LineUp(); break;
            case kCmdDown: LineDown(); break;
            case kCmdWheelUp: for (int i = 0; i < kWheelLines; ++i) LineUp(); break;
            case kCmdWheelDown: for (int i = 0; i < kWheelLines; ++i) LineDown(); break;
            case kCmdPageUp: PageUp(); break;
            case kCmdPageDown: PageDown(); break;
            case kCmdFirst: GoFirst(); break;
            case kCmdLast: GoLast(); break;
            case kCmdLeft: ScrollLeft(1); break;
            case kCmdRight: ScrollRight(1); break;
            case kCmdPreviousField: ScrollLeft(kTabWidth); break;
            case kCmdNextField: ScrollRight(kTabWidth); break;
            case kCmdFind:
                if (!AskAndFind()) hint.Note(kNotFound);
                break;
            case kCmdFindNext:
                if (!(needle_.empty() ? AskAndFind() : FindNext())) hint.Note(kNotFound);
                break;
            case kCmdSwitchCoding:
                if (showCoding_) {
                    utf8_ = !utf8_;
                    match_.reset();
                    left_ = 0;
                }
                break;
            case kCmdNone:
                if (input.event.key == kKeyCtrlLeft) ScrollLeft(kTabWidth);
                if (input.event.key == kKeyCtrlRight) ScrollRight(kTabWidth);
                break;
            default: break;
        }
        Draw();
    }
}

FileBrowser::FileBrowser(Context& context, const Rect& interior, const ColourTable& colours)
    : TextViewer(context, interior, colours, kKindTextBrowser) {
    ShowCoding(true);
}

bool FileBrowser::OpenFile(std::string_view path) {
    const bool opened = file_.Open(path);
    SetSource(opened ? &file_ : nullptr);
    if (opened) {
        std::vector<std::uint8_t> sample(static_cast<std::size_t>(std::min<std::uint64_t>(file_.Size(), kCodingSample)));
        const std::size_t got = file_.Read(0, sample);
        SetUtf8(LooksLikeUtf8(std::span<const std::uint8_t>(sample.data(), got), got == file_.Size()));
    }
    return opened;
}

void FileBrowser::CloseFile() {
    SetSource(nullptr);
    file_.Close();
}

MemoViewer::MemoViewer(Context& context, const Rect& interior, const ColourTable& colours)
    : TextViewer(context, interior, colours, kKindMemoViewer) {}

void MemoViewer::SetText(std::span<const std::uint8_t> text) {
    text_ = MemoryText(text);
    SetSource(&text_);
}

}  // namespace toolkit
