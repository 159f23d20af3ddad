#pragma once
// An entry screen: prompts, text labels, and fields that edit the
// caller's variables in place. A string field edits a NUL-terminated
// buffer, shows `width` columns of it and scrolls sideways to reach the
// rest; a yes/no field shows Y or N and stores 1 or 0. Each field has a
// help topic. The screen runs until ESC; edits are stored as they are
// typed, so what ESC leaves behind is what the user sees.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "toolkit/command_processor.h"
#include "toolkit/window.h"

namespace toolkit {

class EntryScreen : public Window {
public:
    // Called with the field's index each time the cursor enters a field.
    using FieldHook = std::function<void(int field)>;

    EntryScreen(Context& context, const Rect& interior, const ColourTable& colours,
                const CommandProcessor* processor = nullptr);

    // Positions are in interior coordinates. An item that does not fit
    // the interior records kErrorBadGeometry (see Error) and is left out.
    void AddPrompt(int row, int column, std::string text);  // entry 6
    void AddText(int row, int column, std::string text);    // entry 0
    // Edits at most buffer.size() - 1 characters; returns the field's index.
    int AddStringField(int row, int column, int width, std::span<char> buffer, unsigned help);
    int AddYesNoField(int row, int column, std::uint8_t& value, unsigned help);

    void SetFieldHook(FieldHook hook) { fieldHook_ = std::move(hook); }
    // The first error met while the screen was built, or kErrorNone.
    int Error() const { return error_; }

    // Runs until ESC (or the right button): returns kCmdQuit.
    int Run();

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    int CurrentField() const { return current_; }
    void SetCurrentField(int field);
    // The cursor's place in the current field's text.
    int CursorPosition() const { return cursor_; }
    bool InsertMode() const { return insert_; }

protected:
    void DrawContents() override;

private:
    struct Label {
        int row, column;
        std::string text;
        bool prompt;
    };
    struct Field {
        int row, column, width;
        std::span<char> buffer;   // string field
        std::uint8_t* flag;       // yes/no field
        unsigned help;
        int offset = 0;           // first text character shown
        bool IsYesNo() const { return flag != nullptr; }
    };

    bool Place(int row, int column, int width);
    std::string TextOf(const Field& field) const;
    void Store(Field& field, const std::string& text);
    void DrawField(const Field& field);
    void EnterField(int field);
    void MoveField(int step);
    void MoveCursor(int position);
    void Type(std::uint8_t ch);
    void Edit(int command);
    void Click(int column, int row);
    void ShowFieldCursor();

    const CommandProcessor* processor_;
    std::vector<Label> labels_;
    std::vector<Field> fields_;
    FieldHook fieldHook_;
    int error_ = kErrorNone;
    int current_ = 0;
    int cursor_ = 0;
    bool insert_ = true;
};

}  // namespace toolkit
