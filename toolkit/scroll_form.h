#pragma once
// A read-only scrolling form: a framed window over a page that may be
// taller (and wider) than the window. The page holds labels and boxes,
// drawn once into page memory, and fields whose prompt and value texts are
// asked of the owner every time they are drawn. A highlight moves from
// field to field in field order, and the page scrolls to keep it in view;
// a vertical scroll bar stands in the right frame side.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/memory.h"
#include "toolkit/command_processor.h"
#include "toolkit/form_page.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/window.h"

namespace toolkit {

// Colour entries of the form's fields.
enum FormColourEntry : int {
    kColourFormPrompt = 8,    // prompt of a protected field
    kColourFormValue = 11,    // contents of a protected field
    kColourFormCurrent = 20,  // the highlighted field's value
};

class ScrollForm : public Window {
public:
    using TextSource = std::function<std::string(int field, bool promptWanted)>;
    using FieldHook = std::function<void(int field)>;

    ScrollForm(Context& context, const Rect& interior, const ColourTable& colours, const CommandProcessor* processor = nullptr);

    void SetBoxChars(const FrameChars& chars) { boxChars_ = chars; }
    // The scroll bar's range is 1 to maximum; the page position maps onto it.
    void SetScrollRange(std::int32_t maximum) { scrollMax_ = maximum < 1 ? 1 : maximum; }
    void SetTextSource(TextSource source) { text_ = std::move(source); }
    // Called each time the highlight arrives on a field.
    void SetFieldHook(FieldHook hook) { fieldHook_ = std::move(hook); }

    // Takes the page's items and draws its labels and boxes into page
    // memory; false when the page is marked failed or its memory cannot be
    // had.
    bool SetPage(const FormPage& page);

    // Shows the window and runs it until ESC (or another ending command);
    // returns that command. The window stays shown; Erase takes it off.
    int Run();

    int Current() const { return current_; }
    void SetCurrent(int field);
    // The first page row and column in view, counted from 0.
    int Top() const { return top_; }
    int Left() const { return left_; }
    int MaxTop() const;
    // The page position on the scroll bar's range.
    std::int32_t ScrollValue() const;
    // The field at a screen cell, or -1.
    int FieldAt(int column, int row) const;

protected:
    void DrawContents() override;

private:
    int Rows() const { return Interior().Height(); }
    int Columns() const { return Interior().Width(); }
    bool FieldVisible(int field) const;
    void ShowField(int field);
    void MoveTo(int field);
    void ScrollBy(int rows);
    void SettleAfterScroll(bool down);
    int FirstVisibleField() const;
    int LastVisibleField() const;
    void DrawField(int index);
    void DrawScrollBar();
    ScrollBar Bar() const;
    void Click(const InputEvent& event);
    void Arrive(int field);

    const CommandProcessor* processor_;
    FrameChars boxChars_ = kSingleFrame;
    std::int32_t scrollMax_ = 100;
    TextSource text_;
    FieldHook fieldHook_;
    std::vector<FormField> fields_;
    int pageWidth_ = 1;
    int pageHeight_ = 1;
    host::FallibleBuffer pageMemory_;  // two bytes a cell: character and kind
    int current_ = 0;
    int top_ = 0;
    int left_ = 0;
};

}  // namespace toolkit
