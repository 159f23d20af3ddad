#include "toolkit/pick_list.h"

#include <cctype>

namespace toolkit {

PickList::PickList(Context& context, const Rect& interior, const ColourTable& colours, int count, LineSource lines,
                   const CommandProcessor* processor)
    : Window(context, interior, colours),
      processor_(processor != nullptr ? processor : &context.Processor(kKindPickList)),
      count_(count < 0 ? 0 : count),
      lines_(std::move(lines)),
      normal_(colours[kColourText]),
      selected_(colours[kColourMenuCurrent]) {
    SetFrame(FrameStyle::Single);
    SetShadow(true);
}

void PickList::SetCount(int count) {
    count_ = count < 0 ? 0 : count;
    SetCurrent(current_);
}

void PickList::SetCurrent(int index) {
    current_ = index >= count_ ? count_ - 1 : index;
    if (current_ < 0) current_ = 0;
    Scroll();
}

void PickList::Scroll() {
    const int rows = Interior().Height();
    if (current_ < top_) top_ = current_;
    if (current_ >= top_ + rows) top_ = current_ - rows + 1;
    if (top_ > count_ - rows) top_ = count_ - rows;
    if (top_ < 0) top_ = 0;
}

void PickList::DrawContents() {
    const int rows = Interior().Height();
    for (int row = 1; row <= rows; ++row) {
        const int index = top_ + row - 1;
        const ColourPair colour = index == current_ && count_ > 0 ? selected_ : normal_;
        FillRow(row, ' ', colour);
        if (index < count_) WriteText(2, row, lines_(index), colour);
    }
}

void PickList::JumpToLetter(KeyCode key) {
    const int wanted = std::tolower(key);
    for (int step = 1; step <= count_; ++step) {
        const int index = (current_ + step) % count_;
        const std::string line = lines_(index);
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && std::tolower(static_cast<unsigned char>(line[first])) == wanted) {
            SetCurrent(index);
            return;
        }
    }
}

int PickList::Run() {
    SetLastCommand(kCmdNone);
    const StatusHint hint(GetContext(), StatusHintText());
    Draw();
    if (currentHook_) currentHook_(current_);
    // A page of the window as it is now; a resize may change it.
    const auto page = [this] { return Interior().Height() > 1 ? Interior().Height() - 1 : 1; };
    for (;;) {
        const CommandInput input = processor_->ReadCommand(GetContext());
        const int before = current_;
        switch (input.command) {
            case kCmdUp: SetCurrent(current_ - 1); break;
            case kCmdDown: SetCurrent(current_ + 1); break;
            case kCmdWheelUp: SetCurrent(current_ - 3); break;
            case kCmdWheelDown: SetCurrent(current_ + 3); break;
            case kCmdPageUp: SetCurrent(current_ - page()); break;
            case kCmdPageDown: SetCurrent(current_ + page()); break;
            case kCmdFirst: SetCurrent(0); break;
            case kCmdLast: SetCurrent(count_ - 1); break;
            case kCmdSelect:
                if (count_ > 0) {
                    SetLastCommand(kCmdSelect);
                    return kCmdSelect;
                }
                break;
            case kCmdQuit:
                SetLastCommand(kCmdQuit);
                return kCmdQuit;
            case kCmdHelp: processor_->Help(this, HelpIndex()); break;
            case kCmdMouse: {
                const Rect interior = Interior();
                if (interior.Contains(input.event.column, input.event.row)) {
                    const int index = top_ + input.event.row - interior.top;
                    if (index < count_) {
                        SetCurrent(index);
                        Draw();
                        SetLastCommand(kCmdSelect);
                        return kCmdSelect;
                    }
                }
                break;
            }
            case kCmdNone:
                if (letterJump_ && IsCharacterKey(input.event.key) && input.event.key != kKeySpace && count_ > 0)
                    JumpToLetter(input.event.key);
                break;
            default: break;
        }
        Draw();
        if (current_ != before && currentHook_) currentHook_(current_);
    }
}

}  // namespace toolkit
