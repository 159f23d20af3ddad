#pragma once
// A window: an interior of screen cells with an optional frame (titles on
// its top and bottom edges), blank padding between frame and interior, and
// a shadow. Drawing it the first time saves what lies beneath; erasing it
// puts that back exactly. Components derive from it and draw their
// contents into the interior.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/colours.h"
#include "toolkit/context.h"
#include "toolkit/rect.h"
#include "toolkit/screen.h"

namespace toolkit {

enum class FrameStyle { None, Single, Double };

struct FrameChars {
    std::uint8_t topLeft, bottomLeft, topRight, bottomRight, top, bottom, left, right;
};
inline constexpr FrameChars kSingleFrame{218, 192, 191, 217, 196, 196, 179, 179};
inline constexpr FrameChars kDoubleFrame{201, 200, 187, 188, 205, 205, 186, 186};

// A text line that runs on past a window's right edge shows this there.
inline constexpr std::uint8_t kContinuesMark = 175;  // »

struct WindowColours {
    ColourPair text;
    ColourPair frame;
    ColourPair title;
    ColourPair shadow;
};

// The toolkit's own error numbers, reported through a window's error hook.
enum ToolkitError : int {
    kErrorNone = 0,
    kErrorNoMemory = 1,
    kErrorBadGeometry = 2,
    kErrorNotFound = 3,
    kErrorAccessDenied = 5,  // a directory that cannot be listed
};

class Window {
public:
    using ErrorHook = std::function<void(int number, const std::string& text)>;
    // Where the interior goes on a screen of a given size.
    using Layout = std::function<Rect(int width, int height)>;

    Window(Context& context, const Rect& interior, const ColourTable& colours);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Context& GetContext() const { return context_; }

    void SetFrame(FrameStyle style) { frame_ = style; }
    void SetFrameChars(const FrameChars& chars) { frameChars_ = chars, frame_ = FrameStyle::Single; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    void SetBottomTitle(std::string title) { bottomTitle_ = std::move(title); }
    const std::string& Title() const { return title_; }
    const std::string& BottomTitleText() const { return bottomTitle_; }
    void SetShadow(bool shadow) { shadow_ = shadow; }
    // Blank columns between the frame and the interior on each side.
    void SetPadding(int columns) { padding_ = columns < 0 ? 0 : columns; }
    void SetFill(std::uint8_t ch) { fillChar_ = ch; }
    // Takes text, frame, title and shadow colours from the table's entries.
    void SetColours(const ColourTable& table);
    const ColourTable& Table() const { return table_; }
    WindowColours& Colours() { return colours_; }
    const WindowColours& Colours() const { return colours_; }
    // A window may move only while it is not on the screen.
    bool Move(const Rect& interior);
    // The interior follows the screen's size: placed by layout now and
    // after every resize. A window without one keeps its place and, after
    // a resize, looks exactly as it did.
    void SetLayout(Layout layout);

    Rect Interior() const { return interior_; }
    Rect Inner() const { return interior_.Grown(padding_, 0); }
    Rect Outer() const { return frame_ == FrameStyle::None ? Inner() : Inner().Grown(1, 1); }
    // Everything the window covers, its shadow included.
    Rect Covered() const;
    // True when the window fits on the screen.
    bool Fits() const;

    // Shows the window (saving what it covers the first time) and draws it.
    void Draw();
    // Takes the window off the screen, restoring what lay beneath.
    void Erase();
    bool Shown() const { return shown_; }
    // Blanks the interior in the text colour.
    void Clear();

    // Drawing in interior coordinates (1, 1 is the interior's top left),
    // cut at the interior's edges. Returns the cells written.
    int WriteText(int column, int row, std::string_view text, const ColourPair& colour);
    int WriteText(int column, int row, std::string_view text) { return WriteText(column, row, text, colours_.text); }
    void WriteCentred(int row, std::string_view text, const ColourPair& colour);
    void FillRow(int row, std::uint8_t ch, const ColourPair& colour);
    void SetCellColour(int column, int row, const ColourPair& colour);
    void PlaceCursor(int column, int row);
    void ShowCursor(bool shown);

    // The keys shown on the status line while the component runs.
    void SetStatusHint(std::string text) { statusHint_ = std::move(text); }
    const std::string& StatusHintText() const { return statusHint_; }

    // For the context, when the screen changes size: TakeOff keeps the
    // window's look and puts back what lay beneath; PutBack shows it again
    // on the new screen, laid out anew or as it looked.
    void TakeOff(CellBlock& look);
    void PutBack(const CellBlock& look);

    void SetErrorHook(ErrorHook hook) { errorHook_ = std::move(hook); }
    const ErrorHook& GetErrorHook() const { return errorHook_; }
    // Sets the error command and calls the error hook.
    void ReportError(int number, const std::string& text);
    int LastCommand() const { return lastCommand_; }
    void SetLastCommand(int command) { lastCommand_ = command; }
    unsigned HelpIndex() const { return helpIndex_; }
    void SetHelpIndex(unsigned topic) { helpIndex_ = topic; }

    std::uint8_t Attr(const ColourPair& pair) const { return context_.Attr(pair); }

protected:
    // The interior (and padding); by default filled with the fill character.
    virtual void DrawContents();
    // After the interior moved with a resize: keep the component's place
    // in what it shows within its new size.
    virtual void Resized() {}
    void DrawFrame();
    void DrawShadow();
    Screen& GetScreen() const { return context_.GetScreen(); }

private:
    Context& context_;
    Rect interior_;
    ColourTable table_;
    WindowColours colours_;
    FrameStyle frame_ = FrameStyle::None;
    FrameChars frameChars_ = kSingleFrame;
    std::string title_;
    std::string bottomTitle_;
    bool shadow_ = false;
    int padding_ = 0;
    std::uint8_t fillChar_ = ' ';
    bool shown_ = false;
    CellBlock under_;
    ErrorHook errorHook_;
    Layout layout_;
    std::string statusHint_;
    int lastCommand_ = 0;
    unsigned helpIndex_ = 0;
};

}  // namespace toolkit
