#pragma once
// A pick list: a vertical list of lines that a callback supplies, one of
// them selected; scrolls when there are more lines than rows.

#include <functional>
#include <string>

#include "toolkit/command_processor.h"
#include "toolkit/window.h"

namespace toolkit {

class PickList : public Window {
public:
    using LineSource = std::function<std::string(int index)>;
    using CurrentHook = std::function<void(int index)>;

    PickList(Context& context, const Rect& interior, const ColourTable& colours, int count, LineSource lines,
             const CommandProcessor* processor = nullptr);

    void SetCount(int count);
    int Count() const { return count_; }
    int Current() const { return current_; }
    void SetCurrent(int index);
    int Top() const { return top_; }
    void SetCurrentHook(CurrentHook hook) { currentHook_ = std::move(hook); }
    // The selected line's colour (entry 20 by default) and the others'.
    void SetLineColours(const ColourPair& normal, const ColourPair& selected) { normal_ = normal, selected_ = selected; }

    // A typed letter moves to the next line that begins with it.
    void SetLetterJump(bool enabled) { letterJump_ = enabled; }

    // Runs until Enter or a click on a line (kCmdSelect) or ESC or the
    // right button (kCmdQuit). The wheel moves three lines.
    int Run();

protected:
    void DrawContents() override;
    void Resized() override { Scroll(); }

private:
    void Scroll();
    void JumpToLetter(KeyCode key);

    const CommandProcessor* processor_;
    int count_;
    LineSource lines_;
    CurrentHook currentHook_;
    ColourPair normal_;
    ColourPair selected_;
    int current_ = 0;
    int top_ = 0;
    bool letterJump_ = false;
};

}  // namespace toolkit
