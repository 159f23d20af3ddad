#include "toolkit/scripted_console.h"

#include <cstdio>
#include <cstdlib>

namespace toolkit {

ScriptedConsole::ScriptedConsole(int width, int height, bool monochrome, bool mouse)
    : width_(width), height_(height), monochrome_(monochrome), mouse_(mouse), shown_(width, height) {}

void ScriptedConsole::AddKey(KeyCode key) { script_.push_back({key, 0, 0}); }

void ScriptedConsole::AddKeys(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) AddKey(key);
}

void ScriptedConsole::AddText(std::string_view text) {
    for (char c : text) AddKey(static_cast<KeyCode>(static_cast<unsigned char>(c)));
}

void ScriptedConsole::AddClick(KeyCode button, int column, int row) { script_.push_back({button, column, row}); }

void ScriptedConsole::AddResize(int width, int height) { script_.push_back({kInputResize, width, height}); }

void ScriptedConsole::Present(Screen& screen) {
    shown_ = screen;
    screen.MarkClean();
}

std::optional<InputEvent> ScriptedConsole::ReadEvent(bool wait) {
    if (!wait && !typeAhead_) return std::nullopt;
    if (!wait && script_.empty()) return std::nullopt;
    if (wait) waits_.push_back(shown_);
    if (script_.empty()) {
        // A test that forgot a key must not hang: ESC ends every loop, and
        // a loop that ignores it is a fault worth stopping on.
        if (++exhaustedReads_ > 1000) {
            std::fputs("ScriptedConsole: the program keeps waiting after the script ended\n", stderr);
            std::abort();
        }
        return InputEvent{kKeyEsc, 0, 0};
    }
    const InputEvent event = script_.front();
    script_.pop_front();
    if (event.key == kInputResize) {
        width_ = event.column > 0 ? event.column : 1;
        height_ = event.row > 0 ? event.row : 1;
    }
    return event;
}

void ScriptedConsole::DiscardInput() {
    ++discards_;
    // Type-ahead in the script is what the user typed before the program
    // asked; discarding drops it only in type-ahead mode.
    if (typeAhead_) script_.clear();
}

void ScriptedConsole::Beep(int, int) { ++beeps_; }

}  // namespace toolkit
