#pragma once
// The terminal as console, through ncursesw: code page 437 shown as
// Unicode (or the terminal's line drawing and ASCII when the locale has no
// Unicode), the PC colours mapped onto the terminal's, mono when the
// terminal has no colours or NO_COLOR is set, PC key codes, xterm mouse
// clicks, the bell, the wheel, and the terminal's new size when it is resized. The terminal
// is restored on every way out, a crash signal included.

#include <memory>
#include <string>

#include "toolkit/console.h"

namespace toolkit {

class TerminalConsole : public Console {
public:
    // Takes over the terminal on standard input and output; null, with the
    // reason in failure, when there is no usable terminal.
    static std::unique_ptr<TerminalConsole> Open(std::string& failure);
    TerminalConsole() = default;  // closed; Open gives an open one
    ~TerminalConsole() override;

    // Gives the terminal back; drawing after this does nothing.
    void Close();

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Monochrome() const override { return monochrome_; }
    bool MousePresent() const override { return mousePresent_; }
    bool Unicode() const { return unicode_; }
    void Present(Screen& screen) override;
    std::optional<InputEvent> ReadEvent(bool wait) override;
    void DiscardInput() override;
    bool Closed() const override { return lost_ || !open_; }
    void Beep(int hertz, int milliseconds) override;
    void EnableMouse(bool enabled) override;

private:
    std::optional<InputEvent> Translate(int result, unsigned code);
    short PairFor(int foreground, int background);

    bool open_ = false;
    int width_ = 0;
    int height_ = 0;
    int colours_ = 0;
    bool monochrome_ = true;
    bool unicode_ = false;
    bool mousePresent_ = false;
    bool cursorShown_ = false;
    bool lost_ = false;
    int gesture_ = 0;  // mouse buttons pressed since all were up
    short nextPair_ = 1;
    short pairs_[16][16] = {};
};

}  // namespace toolkit
