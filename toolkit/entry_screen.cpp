#include "toolkit/entry_screen.h"

#include <algorithm>

#include "toolkit/text_util.h"

namespace toolkit {

namespace {

constexpr int kPromptEntry = 6;
constexpr int kFieldEntry = 9;

bool IsWordChar(char c) { return c != ' '; }

}  // namespace

EntryScreen::EntryScreen(Context& context, const Rect& interior, const ColourTable& colours,
                         const CommandProcessor* processor)
    : Window(context, interior, colours),
      processor_(processor != nullptr ? processor : &context.Processor(kKindEntryScreen)) {}

bool EntryScreen::Place(int row, int column, int width) {
    const Rect interior = Interior();
    if (width < 1 || row < 1 || column < 1 || row > interior.Height() || column + width - 1 > interior.Width()) {
        if (error_ == kErrorNone) error_ = kErrorBadGeometry;
        return false;
    }
    return true;
}

void EntryScreen::AddPrompt(int row, int column, std::string text) {
    if (Place(row, column, static_cast<int>(text.size()))) labels_.push_back({row, column, std::move(text), true});
}

void EntryScreen::AddText(int row, int column, std::string text) {
    if (Place(row, column, static_cast<int>(text.size()))) labels_.push_back({row, column, std::move(text), false});
}

int EntryScreen::AddStringField(int row, int column, int width, std::span<char> buffer, unsigned help) {
    if (buffer.size() < 2) {
        if (error_ == kErrorNone) error_ = kErrorBadGeometry;
        return -1;
    }
    if (!Place(row, column, width)) return -1;
    fields_.push_back({row, column, width, buffer, nullptr, help});
    return FieldCount() - 1;
}

int EntryScreen::AddYesNoField(int row, int column, std::uint8_t& value, unsigned help) {
    if (!Place(row, column, 1)) return -1;
    fields_.push_back({row, column, 1, {}, &value, help});
    return FieldCount() - 1;
}

std::string EntryScreen::TextOf(const Field& field) const {
    const auto end = std::find(field.buffer.begin(), field.buffer.end(), '\0');
    return std::string(field.buffer.begin(), end);
}

void EntryScreen::Store(Field& field, const std::string& text) {
    const std::size_t n = std::min(text.size(), field.buffer.size() - 1);
    std::copy_n(text.begin(), n, field.buffer.begin());
    std::fill(field.buffer.begin() + static_cast<std::ptrdiff_t>(n), field.buffer.end(), '\0');
}

void EntryScreen::DrawField(const Field& field) {
    const ColourPair colour = Table()[kFieldEntry];
    if (field.IsYesNo()) {
        WriteText(field.column, field.row, *field.flag != 0 ? "Y" : "N", colour);
        return;
    }
    const std::string text = TextOf(field);
    const std::string_view shown =
        static_cast<std::size_t>(field.offset) < text.size() ? std::string_view(text).substr(static_cast<std::size_t>(field.offset)) : "";
    WriteText(field.column, field.row, PadText(shown, field.width), colour);
}

void EntryScreen::DrawContents() {
    Clear();
    for (const Label& label : labels_)
        WriteText(label.column, label.row, label.text, label.prompt ? Table()[kPromptEntry] : Colours().text);
    for (const Field& field : fields_) DrawField(field);
}

void EntryScreen::ShowFieldCursor() {
    if (fields_.empty()) {
        ShowCursor(false);
        return;
    }
    const Field& field = fields_[static_cast<std::size_t>(current_)];
    PlaceCursor(field.column + (field.IsYesNo() ? 0 : cursor_ - field.offset), field.row);
    ShowCursor(true);
}

void EntryScreen::EnterField(int field) {
    current_ = field;
    cursor_ = 0;
    fields_[static_cast<std::size_t>(current_)].offset = 0;
    if (fieldHook_) fieldHook_(current_);
}

void EntryScreen::SetCurrentField(int field) {
    if (field >= 0 && field < FieldCount()) current_ = field;
}

void EntryScreen::MoveField(int step) {
    if (step == 0) return;
    Field& leaving = fields_[static_cast<std::size_t>(current_)];
    // A field not being edited shows its beginning.
    leaving.offset = 0;
    DrawField(leaving);
    const int count = FieldCount();
    EnterField(((current_ + step) % count + count) % count);
}

void EntryScreen::MoveCursor(int position) {
    Field& field = fields_[static_cast<std::size_t>(current_)];
    if (field.IsYesNo()) return;
    const int length = static_cast<int>(TextOf(field).size());
    // After the last character, unless the field is full: then on it.
    const int limit = static_cast<int>(field.buffer.size()) - 1;
    cursor_ = std::clamp(position, 0, std::min(length, limit - 1));
    if (cursor_ < field.offset) field.offset = cursor_;
    if (cursor_ >= field.offset + field.width) field.offset = cursor_ - field.width + 1;
    DrawField(field);
}

void EntryScreen::Type(std::uint8_t ch) {
    Field& field = fields_[static_cast<std::size_t>(current_)];
    if (field.IsYesNo()) {
        if (ch == 'Y' || ch == 'y') *field.flag = 1;
        else if (ch == 'N' || ch == 'n') *field.flag = 0;
        else if (ch == ' ') *field.flag = *field.flag != 0 ? 0 : 1;
        else GetContext().Beep();
        DrawField(field);
        return;
    }
    std::string text = TextOf(field);
    const std::size_t limit = field.buffer.size() - 1;
    const auto at = static_cast<std::size_t>(cursor_);
    if (!insert_ && at < text.size()) {
        text[at] = static_cast<char>(ch);
    } else if (text.size() < limit) {
        text.insert(at, 1, static_cast<char>(ch));
    } else {
        // Full: nothing is cut to make room.
        GetContext().Beep();
        return;
    }
    Store(field, text);
    MoveCursor(cursor_ + 1);
}

void EntryScreen::Edit(int command) {
    Field& field = fields_[static_cast<std::size_t>(current_)];
    if (field.IsYesNo()) return;
    std::string text = TextOf(field);
    const int length = static_cast<int>(text.size());
    switch (command) {
        case kCmdLeft: MoveCursor(cursor_ - 1); return;
        case kCmdRight: MoveCursor(cursor_ + 1); return;
        case kCmdFirst: MoveCursor(0); return;
        case kCmdLast: MoveCursor(length); return;
        case kCmdWordLeft: {
            int at = cursor_;
            while (at > 0 && !IsWordChar(text[static_cast<std::size_t>(at - 1)])) --at;
            while (at > 0 && IsWordChar(text[static_cast<std::size_t>(at - 1)])) --at;
            MoveCursor(at);
            return;
        }
        case kCmdWordRight: {
            int at = cursor_;
            while (at < length && IsWordChar(text[static_cast<std::size_t>(at)])) ++at;
            while (at < length && !IsWordChar(text[static_cast<std::size_t>(at)])) ++at;
            MoveCursor(at);
            return;
        }
        case kCmdDeleteChar:
            if (cursor_ < length) {
                text.erase(static_cast<std::size_t>(cursor_), 1);
                Store(field, text);
            }
            MoveCursor(cursor_);
            return;
        case kCmdBackspace:
            if (cursor_ > 0) {
                text.erase(static_cast<std::size_t>(cursor_ - 1), 1);
                Store(field, text);
                MoveCursor(cursor_ - 1);
            }
            return;
        case kCmdClearField:
            Store(field, "");
            MoveCursor(0);
            return;
        default: return;
    }
}

void EntryScreen::Click(int column, int row) {
    const Rect interior = Interior();
    const int x = column - interior.left + 1;
    const int y = row - interior.top + 1;
    for (int i = 0; i < FieldCount(); ++i) {
        const Field& field = fields_[static_cast<std::size_t>(i)];
        if (y != field.row || x < field.column || x >= field.column + field.width) continue;
        const int offset = field.offset;
        if (i != current_) MoveField(i - current_);
        if (!fields_[static_cast<std::size_t>(i)].IsYesNo()) {
            fields_[static_cast<std::size_t>(i)].offset = offset;
            MoveCursor(offset + x - field.column);
        }
        return;
    }
}

int EntryScreen::Run() {
    SetLastCommand(kCmdNone);
    Draw();
    if (!fields_.empty()) EnterField(current_);
    for (;;) {
        ShowFieldCursor();
        const CommandInput input = processor_->ReadCommand(GetContext());
        if (input.command == kCmdQuit) {
            ShowCursor(false);
            if (!fields_.empty()) fields_[static_cast<std::size_t>(current_)].offset = 0;
            SetLastCommand(kCmdQuit);
            return kCmdQuit;
        }
        if (input.command == kCmdHelp) {
            ShowCursor(false);
            processor_->Help(this, fields_.empty() ? HelpIndex() : fields_[static_cast<std::size_t>(current_)].help);
            continue;
        }
        if (fields_.empty()) continue;
        switch (input.command) {
            case kCmdSelect:
            case kCmdNextField:
            case kCmdDown: MoveField(1); break;
            case kCmdPreviousField:
            case kCmdUp: MoveField(-1); break;
            case kCmdPageUp: MoveField(-current_); break;
            case kCmdPageDown: MoveField(FieldCount() - 1 - current_); break;
            case kCmdInsertToggle: insert_ = !insert_; break;
            case kCmdMouse: Click(input.event.column, input.event.row); break;
            case kCmdNone:
                if (IsCharacterKey(input.event.key)) Type(static_cast<std::uint8_t>(input.event.key));
                break;
            default: Edit(input.command); break;
        }
    }
}

}  // namespace toolkit
