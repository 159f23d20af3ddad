#pragma once
// Where the screen is shown and input comes from: the terminal, or a
// scripted console in tests.

#include <optional>

#include "toolkit/keys.h"
#include "toolkit/rect.h"
#include "toolkit/screen.h"

namespace toolkit {

class Console {
public:
    virtual ~Console() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // True when only the mono attributes can be shown.
    virtual bool Monochrome() const = 0;
    virtual bool MousePresent() const = 0;

    // Shows the screen's changed rows and its cursor.
    virtual void Present(Screen& screen) = 0;
    // The next input; waits when wait is true, else returns at once. A
    // change of size arrives as kInputResize, after which Width() and
    // Height() give the new size.
    virtual std::optional<InputEvent> ReadEvent(bool wait) = 0;
    // Drops input the console holds but has not handed out.
    virtual void DiscardInput() = 0;
    // True once no more input can come (the terminal went away, a script
    // ran out): loops that wait for something special give up.
    virtual bool Closed() const { return false; }
    virtual void Beep(int hertz, int milliseconds) = 0;

    virtual void EnableMouse(bool enabled) = 0;
    virtual void ConfineMouse(const Rect& area) { (void)area; }
    virtual void PlaceMouse(int column, int row) { (void)column, (void)row; }
};

}  // namespace toolkit
