#pragma once
// The toolkit context: one screen, the console that shows it, the input
// queue, colour or mono, the mouse, and the command processors of each
// kind of component with their help hooks. The program makes one; tests
// make one over a scripted console.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/colours.h"
#include "toolkit/command_processor.h"
#include "toolkit/console.h"
#include "toolkit/input_queue.h"
#include "toolkit/screen.h"

namespace toolkit {

class Window;

// Shows a text on the program's status line and gives back the text it
// replaced, so that it can be put back.
using StatusHook = std::function<std::string(const std::string& text)>;

class Context {
public:
    explicit Context(std::unique_ptr<Console> console);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Screen& GetScreen() { return screen_; }
    Console& GetConsole() { return *console_; }
    InputQueue& Input() { return input_; }
    int Width() const { return screen_.Width(); }
    int Height() const { return screen_.Height(); }

    bool Monochrome() const { return monochrome_; }
    void SetMonochrome(bool monochrome) { monochrome_ = monochrome; }
    // The attribute of a pair that this screen shows.
    std::uint8_t Attr(const ColourPair& pair) const { return monochrome_ ? pair.mono : pair.colour; }

    // Shows what was drawn since the last time.
    void Flush() { console_->Present(screen_); }
    // The next input: shows the screen first when it has to wait. A change
    // of the terminal's size is dealt with here, so no loop sees it.
    InputEvent ReadEvent();
    // True when input is waiting (polls the console).
    bool InputWaiting();
    // Empties the type-ahead queue and the console's buffer.
    void DiscardTypeAhead() { input_.Discard(); }
    void Beep(int hertz = 700, int milliseconds = 100) { console_->Beep(hertz, milliseconds); }

    // The mouse. The terminal draws its own pointer, so the pointer's look
    // is kept but not drawn.
    bool MousePresent() const { return console_->MousePresent(); }
    void ShowMouse(bool shown);
    bool MouseShown() const { return mouseShown_; }
    void SetMousePointer(std::uint8_t ch, ColourPair colour) { pointerChar_ = ch, pointerColour_ = colour; }
    void ConfineMouse(const Rect& area);
    void PlaceMouse(int column, int row) { console_->PlaceMouse(column, row); }
    void SetMouseSensitivity(int horizontal, int vertical) { sensitivity_ = {horizontal, vertical}; }
    std::array<int, 2> MouseSensitivity() const { return sensitivity_; }
    const Rect& MouseArea() const { return mouseArea_; }

    // The command processor (key table, mouse setting, help hook) of a kind.
    CommandProcessor& Processor(int kind);
    void SetHelpHook(int kind, HelpHook hook) { Processor(kind).SetHelpHook(std::move(hook)); }

    // The status line, where the program has one: components show their
    // keys there while they run (see StatusHint).
    void SetStatusHook(StatusHook hook) { statusHook_ = std::move(hook); }
    // Shows text; returns what it replaced (empty without a status line).
    std::string ShowStatus(const std::string& text) { return statusHook_ ? statusHook_(text) : std::string(); }

    // Below this size the program cannot be used: after a resize to less,
    // a notice asks for more and input waits until the terminal grows.
    void SetMinimumSize(int width, int height) { minWidth_ = width, minHeight_ = height; }
    // Windows on the screen, lowest first. Each window enters itself when
    // it is first drawn and leaves when it is erased; a resize lays them
    // out again in this order.
    void WindowShown(Window* window);
    void WindowErased(Window* window);
    const std::vector<Window*>& ShownWindows() const { return shown_; }
    // The screen takes the new size and every window is put back on it.
    void Resize(int width, int height);

private:
    void WaitForRoom(int& width, int& height);
    void ShowSizeNotice(int width, int height);

    std::unique_ptr<Console> console_;
    Screen screen_;
    InputQueue input_;
    bool monochrome_;
    bool mouseShown_ = false;
    std::uint8_t pointerChar_ = 4;
    ColourPair pointerColour_{};
    Rect mouseArea_;
    // The confinement's distance from the right and bottom edges, kept
    // when the screen changes size.
    int mouseRightInset_ = 0;
    int mouseBottomInset_ = 0;
    int minWidth_ = 1;
    int minHeight_ = 1;
    StatusHook statusHook_;
    std::vector<Window*> shown_;
    std::array<int, 2> sensitivity_{8, 16};
    std::array<CommandProcessor, kKindCount> processors_;
};

// The keys of a component on the status line while it runs; what was
// there before comes back when it ends. An empty hint shows nothing.
class StatusHint {
public:
    StatusHint(Context& context, const std::string& text);
    ~StatusHint();
    StatusHint(const StatusHint&) = delete;
    StatusHint& operator=(const StatusHint&) = delete;
    // A passing note ("Not found") until Renew puts the hint back.
    void Note(const std::string& text);
    void Renew();

private:
    Context& context_;
    std::string text_;
    std::string previous_;
    bool noted_ = false;
};

}  // namespace toolkit
