/*
 * Shows a read-only form page that scrolls inside a framed window. SetPage paints boxes and labels
 * once into page memory, two bytes a cell. DrawContents copies the part at top_ and left_ into the
 * interior, then writes each field's prompt and value over it, fetched from the text source. Run
 * turns commands into field moves (MoveTo scrolls through ShowField, fires the hook through
 * Arrive) or page scrolls (ScrollBy, then SettleAfterScroll), and redraws after each one.
 */
#include "toolkit/scroll_form.h"

#include <algorithm>

namespace toolkit {

namespace {
// What a page cell holds besides its character.
constexpr std::uint8_t kCellLabel = 0;
// The kind byte of a cell: DrawContents gives kCellBox cells the frame attribute and every other
// cell the text attribute.
constexpr std::uint8_t kCellBox = 1;
// Rows scrolled by one wheel event.
constexpr int kWheelRows = 3;
}  // namespace

ScrollForm::ScrollForm(Context& context, const Rect& interior, const ColourTable& colours,
                       const CommandProcessor* processor)
    : Window(context, interior, colours),
      processor_(processor != nullptr ? processor : &context.Processor(kKindForm)) {
    SetFrame(FrameStyle::Double);
    SetShadow(true);
}

// A failed page leaves the form unchanged; the page sizes are taken before the allocation, which
// can still fail.
bool ScrollForm::SetPage(const FormPage& page) {
    if (page.Failed()) return false;
    pageWidth_ = page.Width();
    pageHeight_ = page.Height();
    const std::size_t cells = static_cast<std::size_t>(pageWidth_) * static_cast<std::size_t>(pageHeight_);
    // Two bytes per page cell: the character, then its kind.
    pageMemory_ = host::TryAllocate(cells * 2);
    if (!pageMemory_) return false;
    std::uint8_t* memory = pageMemory_.data();
    // Every cell starts as a blank label cell, so only what the page draws differs from blank
    // text.
    for (std::size_t i = 0; i < cells; ++i) memory[2 * i] = ' ', memory[2 * i + 1] = kCellLabel;
    // Writes one page cell; positions off the page are dropped, so boxes and labels that spill
    // over its edge are clipped.
    const auto put = [&](int column, int row, std::uint8_t ch, std::uint8_t kind) {
        if (column < 1 || column > pageWidth_ || row < 1 || row > pageHeight_) return;
        const std::size_t at = (static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(pageWidth_) +
                                static_cast<std::size_t>(column - 1)) * 2;
        memory[at] = ch;
        memory[at + 1] = kind;
    };
    for (const FormBox& box : page.Boxes()) {
        // Edge loops stop short of the corners, which are written on their own below.
        for (int column = box.left + 1; column < box.right; ++column) {
            put(column, box.top, boxChars_.top, kCellBox);
            put(column, box.bottom, boxChars_.bottom, kCellBox);
        }
        for (int row = box.top + 1; row < box.bottom; ++row) {
            put(box.left, row, boxChars_.left, kCellBox);
            put(box.right, row, boxChars_.right, kCellBox);
        }
        put(box.left, box.top, boxChars_.topLeft, kCellBox);
        put(box.right, box.top, boxChars_.topRight, kCellBox);
        put(box.left, box.bottom, boxChars_.bottomLeft, kCellBox);
        put(box.right, box.bottom, boxChars_.bottomRight, kCellBox);
    }
    // Labels go in after every box, so where they overlap, label text replaces box lines; later
    // items replace earlier ones in general.
    for (const FormLabel& label : page.Labels())
        for (std::size_t i = 0; i < label.text.size(); ++i)
            put(label.column + static_cast<int>(i), label.row, static_cast<std::uint8_t>(label.text[i]), kCellLabel);
    // A new page starts on the first field with the view at the page's top left corner.
    fields_ = page.Fields();
    current_ = 0;
    top_ = 0;
    left_ = 0;
    return true;
}

// The largest top_ that still fills the window. Example: a 40-row page in a 15-row interior gives
// 25; a page that fits gives 0.
int ScrollForm::MaxTop() const { return std::max(0, pageHeight_ - Rows()); }

// Maps top_ from 0..MaxTop onto 1..scrollMax_. Example: MaxTop 25, scrollMax_ 100, top_ 12 gives 1
// + 12*99/25 = 48; top_ 25 gives 100.
std::int32_t ScrollForm::ScrollValue() const {
    const int last = MaxTop();
    if (last == 0 || scrollMax_ <= 1) return 1;
    return static_cast<std::int32_t>(1 + static_cast<long long>(top_) * (scrollMax_ - 1) / last);
}

bool ScrollForm::FieldVisible(int field) const {
    if (field < 0 || field >= static_cast<int>(fields_.size())) return false;
    const FormField& f = fields_[static_cast<std::size_t>(field)];
    // Page rows count from 1 and top_ is the number of rows above the view. Example: top_ 10 with
    // 15 rows shows page rows 11 to 25.
    const auto inView = [&](int row) { return row > top_ && row <= top_ + Rows(); };
    // A field is in view only when its value row and, if it has a prompt, its prompt row are both
    // shown.
    return inView(f.valueRow) && (f.promptWidth == 0 || inView(f.promptRow));
}

void ScrollForm::ShowField(int field) {
    if (field < 0 || field >= static_cast<int>(fields_.size())) return;
    const FormField& f = fields_[static_cast<std::size_t>(field)];
    // The rows the field spans, prompt included when it has one, so neither is left cut off.
    const int first = f.promptWidth > 0 ? std::min(f.promptRow, f.valueRow) : f.valueRow;
    const int last = f.promptWidth > 0 ? std::max(f.promptRow, f.valueRow) : f.valueRow;
    // The first field brings the page's top with it, the last its end, so
    // the headings above and the closing rows below come into view.
    if (field == 0) top_ = 0;
    // For a form of one field both rules apply and the second wins; the checks below still pull
    // the field into view.
    if (field + 1 == static_cast<int>(fields_.size())) top_ = MaxTop();
    // Scrolls down just far enough to put the field's last row on the bottom row. Example: last
    // row 30 with 15 rows gives top_ 15, showing rows 16 to 30.
    if (last > top_ + Rows()) top_ = last - Rows();
    // A first row at or above top_ is hidden; top_ = first - 1 puts it on the window's first row.
    if (first <= top_) top_ = first - 1;
    top_ = std::clamp(top_, 0, MaxTop());
    // Sideways only when the page is wider than the window.
    const int right = f.valueColumn + f.valueWidth - 1;
    const int leftmost = f.promptWidth > 0 ? std::min(f.promptColumn, f.valueColumn) : f.valueColumn;
    // The same two checks across, using the value's right end and the leftmost of prompt and
    // value.
    if (right > left_ + Columns()) left_ = right - Columns();
    if (leftmost <= left_) left_ = leftmost - 1;
    left_ = std::clamp(left_, 0, std::max(0, pageWidth_ - Columns()));
}

// The only place the field hook runs, so the owner hears of each field the highlight lands on.
void ScrollForm::Arrive(int field) {
    current_ = field;
    if (fieldHook_) fieldHook_(field);
}

// Moves the highlight and scrolls to it without calling the hook.
void ScrollForm::SetCurrent(int field) {
    if (fields_.empty()) return;
    current_ = std::clamp(field, 0, static_cast<int>(fields_.size()) - 1);
    ShowField(current_);
}

void ScrollForm::MoveTo(int field) {
    if (fields_.empty()) return;
    // Clamping keeps moves before the first or past the last field on that field; ShowField still
    // runs, so the field scrolls back into view.
    field = std::clamp(field, 0, static_cast<int>(fields_.size()) - 1);
    ShowField(field);
    if (field != current_) Arrive(field);
}

// Scans in field order, so the lowest numbered field in view wins, not necessarily the topmost on
// screen.
int ScrollForm::FirstVisibleField() const {
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i)
        if (FieldVisible(i)) return i;
    return -1;
}

int ScrollForm::LastVisibleField() const {
    for (int i = static_cast<int>(fields_.size()) - 1; i >= 0; --i)
        if (FieldVisible(i)) return i;
    return -1;
}

void ScrollForm::ScrollBy(int rows) { top_ = std::clamp(top_ + rows, 0, MaxTop()); }

// After the page moved without the highlight, the highlight follows it
// onto the nearest field in view.
void ScrollForm::SettleAfterScroll(bool down) {
    // When the highlight is still in view nothing moves. Scrolling down takes it to the first
    // field in view, scrolling up to the last; with no field in view it stays where it was.
    if (FieldVisible(current_)) return;
    const int field = down ? FirstVisibleField() : LastVisibleField();
    if (field >= 0) Arrive(field);
}

int ScrollForm::FieldAt(int column, int row) const {
    const Rect interior = Interior();
    if (!interior.Contains(column, row)) return -1;
    // Screen cell to page cell. Example: interior left 5, left_ 3, column 5 gives page column 4.
    const int pageColumn = column - interior.left + 1 + left_;
    const int pageRow = row - interior.top + 1 + top_;
    // Value before prompt and fields in order: the first field whose value or prompt covers the
    // cell wins.
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i) {
        const FormField& f = fields_[static_cast<std::size_t>(i)];
        if (pageRow == f.valueRow && pageColumn >= f.valueColumn && pageColumn < f.valueColumn + f.valueWidth)
            return i;
        if (f.promptWidth > 0 && pageRow == f.promptRow && pageColumn >= f.promptColumn &&
            pageColumn < f.promptColumn + f.promptWidth)
            return i;
    }
    return -1;
}

ScrollBar ScrollForm::Bar() const {
    const Rect interior = Interior();
    // The bar stands in the outer right column, its arrows on the interior's first and last rows.
    return ScrollBar{Outer().right, interior.top, interior.bottom};
}

void ScrollForm::DrawContents() {
    const Rect interior = Interior();
    Screen& screen = GetScreen();
    const std::uint8_t textAttr = Attr(Colours().text);
    const std::uint8_t boxAttr = Attr(Colours().frame);
    const std::uint8_t* memory = pageMemory_.data();
    for (int row = 1; row <= Rows(); ++row) {
        const int pageRow = top_ + row;
        for (int column = 1; column <= Columns(); ++column) {
            const int pageColumn = left_ + column;
            std::uint8_t ch = ' ';
            std::uint8_t attr = textAttr;
            // Cells past the page's right or bottom edge, or everything when there is no page
            // memory, are blank text.
            if (memory != nullptr && pageRow <= pageHeight_ && pageColumn <= pageWidth_) {
                const std::size_t at = (static_cast<std::size_t>(pageRow - 1) * static_cast<std::size_t>(pageWidth_) +
                                        static_cast<std::size_t>(pageColumn - 1)) * 2;
                ch = memory[at];
                if (memory[at + 1] == kCellBox) attr = boxAttr;
            }
            screen.Put(interior.left + column - 1, interior.top + row - 1, ch, attr);
        }
    }
    // Fields are drawn after the page memory, so their texts cover whatever the page holds under
    // them.
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i) DrawField(i);
    DrawScrollBar();
}

void ScrollForm::DrawField(int index) {
    const FormField& f = fields_[static_cast<std::size_t>(index)];
    const auto rowInView = [&](int row) { return row > top_ && row <= top_ + Rows(); };
    const ColourTable& table = Table();
    // Texts are asked for only when they will be seen: they are fetched
    // anew every time.
    const auto write = [&](int row, int column, int width, bool prompt, const ColourPair& colour) {
        // Without a text source each field shows as blanks; cut or padded to exactly the field's
        // width, the text covers what was drawn there before.
        std::string text = text_ ? text_(index, prompt) : std::string();
        if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
        text.resize(static_cast<std::size_t>(width), ' ');
        // Taking the scroll offsets away counts the page position from the interior's first row
        // and column.
        WriteText(column - left_, row - top_, text, colour);
    };
    // Prompt and value are checked apart, so a field whose prompt row is out of view still shows
    // its value.
    if (f.promptWidth > 0 && rowInView(f.promptRow))
        write(f.promptRow, f.promptColumn, f.promptWidth, true, table[kColourFormPrompt]);
    if (rowInView(f.valueRow))
        write(f.valueRow, f.valueColumn, f.valueWidth, false,
              table[index == current_ ? kColourFormCurrent : kColourFormValue]);
}

void ScrollForm::DrawScrollBar() {
    // Positions handed to the bar count from 0. Example: scrollMax_ 100 and ScrollValue 48 give
    // position 47 of 99.
    Bar().Draw(GetScreen(), ScrollValue() - 1, scrollMax_ - 1, Table(), GetContext().Monochrome());
}

void ScrollForm::Click(const InputEvent& event) {
    // At least one row, so a click on the track always scrolls.
    const int page = std::max(1, Rows());
    switch (Bar().Hit(event.column, event.row, ScrollValue() - 1, scrollMax_ - 1)) {
        case ScrollBarPart::UpArrow: ScrollBy(-1), SettleAfterScroll(false); return;
        case ScrollBarPart::DownArrow: ScrollBy(1), SettleAfterScroll(true); return;
        case ScrollBarPart::TrackAbove: ScrollBy(-page), SettleAfterScroll(false); return;
        case ScrollBarPart::TrackBelow: ScrollBy(page), SettleAfterScroll(true); return;
        // The slider cannot be dragged; clicking it does nothing.
        case ScrollBarPart::Slider: return;
        case ScrollBarPart::None: break;
    }
    // Clicks off the bar go to the field under them; a click on no field is ignored.
    const int field = FieldAt(event.column, event.row);
    if (field >= 0) MoveTo(field);
}

int ScrollForm::Run() {
    SetLastCommand(kCmdNone);
    if (!fields_.empty()) {
        // SetCurrent clamps a stale current_ and scrolls to it; Arrive then calls the hook for the
        // starting field even though it did not change.
        SetCurrent(current_);
        Arrive(current_);
    }
    Draw();
    // -1 when there are no fields; MoveTo returns at once in that case.
    const int last = static_cast<int>(fields_.size()) - 1;
    for (;;) {
        const CommandInput input = processor_->ReadCommand(GetContext());
        const KeyCode key = input.event.key;
        const int page = std::max(1, Rows());
        switch (input.command) {
            case kCmdUp:
                // Ctrl-W scrolls the page a row instead of moving the highlight, as does any Up on
                // a form without fields.
                if (key == CtrlKey('W') || fields_.empty()) ScrollBy(-1), SettleAfterScroll(false);
                else MoveTo(current_ - 1);
                break;
            case kCmdDown:
                // Ctrl-Z is the downward counterpart of Ctrl-W.
                if (key == CtrlKey('Z') || fields_.empty()) ScrollBy(1), SettleAfterScroll(true);
                else MoveTo(current_ + 1);
                break;
            case kCmdLeft:
            case kCmdPreviousField: MoveTo(current_ - 1); break;
            case kCmdRight:
            case kCmdNextField:
            case kCmdSelect: MoveTo(current_ + 1); break;
            case kCmdPageUp:
                // Page Up already at the page's top goes to the first field instead of scrolling.
                if (top_ == 0) {
                    MoveTo(0);
                } else {
                    ScrollBy(-page);
                    SettleAfterScroll(false);
                }
                break;
            case kCmdPageDown:
                // Page Down already at the end goes to the last field.
                if (top_ == MaxTop()) {
                    MoveTo(last);
                } else {
                    ScrollBy(page);
                    SettleAfterScroll(true);
                }
                break;
            case kCmdFirst:
                // Home: the first field in view; Ctrl-Home: the page's first.
                if (key == kKeyHome && FirstVisibleField() >= 0) MoveTo(FirstVisibleField());
                else MoveTo(0);
                break;
            case kCmdLast:
                // End goes to the last field in view, Ctrl-End (or End with none in view) to the
                // page's last field.
                if (key == kKeyEnd && LastVisibleField() >= 0) MoveTo(LastVisibleField());
                else MoveTo(last);
                break;
            case kCmdHelp:
                // Help is for the highlighted field's topic, or the index when the form has no
                // fields.
                if (!fields_.empty()) processor_->Help(this, fields_[static_cast<std::size_t>(current_)].helpTopic);
                else processor_->Help(this, HelpIndex());
                break;
            case kCmdMouse: Click(input.event); break;
            case kCmdQuit:
                SetLastCommand(kCmdQuit);
                // Quit is the only command that leaves the loop.
                return kCmdQuit;
            default:
                // Wheel keys reach the form unmapped, through the default case.
                if (key == kMouseWheelUp) ScrollBy(-kWheelRows), SettleAfterScroll(false);
                if (key == kMouseWheelDown) ScrollBy(kWheelRows), SettleAfterScroll(true);
                break;
        }
        if (LastCommand() == kCmdError) SetLastCommand(kCmdNone);
        // Every command, even one that changed nothing, ends in a full redraw.
        Draw();
    }
}

}  // namespace toolkit
