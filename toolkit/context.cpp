#include "toolkit/context.h"

#include <algorithm>
#include <string>

#include "toolkit/window.h"

namespace toolkit {

Context::Context(std::unique_ptr<Console> console)
    : console_(std::move(console)),
      screen_(console_->Width(), console_->Height()),
      input_(*console_),
      monochrome_(console_->Monochrome()),
      mouseArea_(screen_.Bounds()) {
    for (int kind = 0; kind < kKindCount; ++kind)
        processors_[static_cast<std::size_t>(kind)] = MakeDefaultProcessor(kind);
}

InputEvent Context::ReadEvent() {
    for (;;) {
        if (input_.Empty()) Flush();
        const InputEvent event = input_.Read();
        if (event.key == kInputResize) {
            Resize(event.column, event.row);
            continue;
        }
        // The pointer is confined to its area: a click outside it is one
        // the pointer could not have made.
        if (IsMouseKey(event.key) && !mouseArea_.Contains(event.column, event.row)) continue;
        return event;
    }
}

bool Context::InputWaiting() {
    input_.Poll();
    return !input_.Empty();
}

void Context::ShowMouse(bool shown) {
    mouseShown_ = shown && console_->MousePresent();
    console_->EnableMouse(mouseShown_);
}

void Context::ConfineMouse(const Rect& area) {
    mouseArea_ = area.Intersect(screen_.Bounds());
    if (mouseArea_.Empty()) mouseArea_ = screen_.Bounds();
    mouseRightInset_ = screen_.Width() - mouseArea_.right;
    mouseBottomInset_ = screen_.Height() - mouseArea_.bottom;
    console_->ConfineMouse(mouseArea_);
}

CommandProcessor& Context::Processor(int kind) {
    if (kind < 0 || kind >= kKindCount) kind = kKindDirect;
    return processors_[static_cast<std::size_t>(kind)];
}

void Context::WindowShown(Window* window) {
    if (std::find(shown_.begin(), shown_.end(), window) == shown_.end()) shown_.push_back(window);
}

void Context::WindowErased(Window* window) { std::erase(shown_, window); }

void Context::ShowSizeNotice(int width, int height) {
    Screen notice(width, height);
    const std::string need = "Please make the terminal at least " + std::to_string(minWidth_) + " x " +
                             std::to_string(minHeight_);
    const std::string now = "(it is " + std::to_string(width) + " x " + std::to_string(height) + ")";
    const int row = (height + 1) / 2;
    for (const auto& [text, at] : {std::pair{need, row - (height > 1 ? 1 : 0)}, std::pair{now, row + 1}}) {
        const int length = static_cast<int>(text.size());
        notice.Write(length >= width ? 1 : (width - length) / 2 + 1, at, text, 0x07);
    }
    console_->Present(notice);
}

void Context::WaitForRoom(int& width, int& height) {
    // Keys cannot be shown doing anything here, so they are dropped; only a
    // new size counts.
    while ((width < minWidth_ || height < minHeight_) && !console_->Closed()) {
        ShowSizeNotice(width, height);
        const InputEvent event = input_.Read();
        if (event.key == kInputResize) width = event.column, height = event.row;
    }
}

void Context::Resize(int width, int height) {
    WaitForRoom(width, height);
    // Each window comes off, top first, keeping how it looked over what
    // lay below it; then all go back, lowest first, on the new screen.
    const std::vector<Window*> windows = shown_;
    std::vector<CellBlock> looks(windows.size());
    for (std::size_t i = windows.size(); i-- > 0;) windows[i]->TakeOff(looks[i]);
    shown_.clear();
    screen_.Resize(width, height);
    for (std::size_t i = 0; i < windows.size(); ++i) windows[i]->PutBack(looks[i]);

    const Rect area{mouseArea_.left, mouseArea_.top, width - mouseRightInset_, height - mouseBottomInset_};
    mouseArea_ = area.Intersect(screen_.Bounds());
    if (mouseArea_.Empty()) mouseArea_ = screen_.Bounds();
    console_->ConfineMouse(mouseArea_);
    screen_.MarkAllDirty();
    Flush();
}

StatusHint::StatusHint(Context& context, const std::string& text) : context_(context), text_(text) {
    if (!text_.empty()) previous_ = context_.ShowStatus(text_);
}

StatusHint::~StatusHint() {
    if (!text_.empty() || noted_) (void)context_.ShowStatus(previous_);
}

void StatusHint::Note(const std::string& text) {
    const std::string replaced = context_.ShowStatus(text);
    if (text_.empty() && !noted_) previous_ = replaced;
    noted_ = true;
}

void StatusHint::Renew() {
    if (!noted_) return;
    noted_ = false;
    (void)context_.ShowStatus(text_.empty() ? previous_ : text_);
}

}  // namespace toolkit
