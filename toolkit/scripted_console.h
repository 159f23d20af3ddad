#pragma once
// A console for tests: keys go in from a script, the screen comes out as
// cells. No terminal is needed. Each time the program waits for input the
// screen as it stands is kept, so a test can see what the user would have
// seen before each key.

#include <deque>
#include <string_view>
#include <vector>

#include "toolkit/console.h"

namespace toolkit {

class ScriptedConsole : public Console {
public:
    ScriptedConsole(int width = 80, int height = 25, bool monochrome = false, bool mouse = true);

    // The script: keys (and clicks) handed out one per wait.
    void AddKey(KeyCode key);
    void AddKeys(std::initializer_list<KeyCode> keys);
    void AddText(std::string_view text);
    void AddClick(KeyCode button, int column, int row);
    // The terminal takes a new size when the program reaches this point.
    void AddResize(int width, int height);

    // What the program showed at each wait, in order; the last one is the
    // screen at the most recent wait.
    const std::vector<Screen>& Waits() const { return waits_; }
    // The screen as last presented.
    const Screen& Shown() const { return shown_; }
    int Beeps() const { return beeps_; }
    std::size_t KeysLeft() const { return script_.size(); }
    // When the script has run out, each wait gets ESC, so every loop ends;
    // this counts those.
    int ExhaustedReads() const { return exhaustedReads_; }
    // Makes keys available without a wait, as type-ahead.
    void SetTypeAhead(bool typeAhead) { typeAhead_ = typeAhead; }
    int Discards() const { return discards_; }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Monochrome() const override { return monochrome_; }
    bool MousePresent() const override { return mouse_; }
    void Present(Screen& screen) override;
    std::optional<InputEvent> ReadEvent(bool wait) override;
    void DiscardInput() override;
    bool Closed() const override { return script_.empty(); }
    void Beep(int hertz, int milliseconds) override;
    void EnableMouse(bool enabled) override { mouseEnabled_ = enabled; }
    bool MouseEnabled() const { return mouseEnabled_; }

private:
    int width_;
    int height_;
    bool monochrome_;
    bool mouse_;
    bool mouseEnabled_ = false;
    bool typeAhead_ = false;
    std::deque<InputEvent> script_;
    std::vector<Screen> waits_;
    Screen shown_;
    int beeps_ = 0;
    int exhaustedReads_ = 0;
    int discards_ = 0;
};

}  // namespace toolkit
