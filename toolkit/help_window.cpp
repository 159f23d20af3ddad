#include "toolkit/help_window.h"

#include <algorithm>
#include <cctype>

namespace toolkit {

namespace {
constexpr int kTopicMargin = kHelpTopicMargin;

// On a monochrome screen: plain text, bright highlights, underlined
// references and the selected one reversed.
ColourTable HelpColours(const Context& context, ColourTable table) {
    if (!context.Monochrome()) return table;
    table[kColourHelpText].mono = 0x07;
    table[kColourHelpHighlight1].mono = table[kColourHelpHighlight2].mono = table[kColourHelpHighlight3].mono = 0x0F;
    table[kColourHelpReference].mono = 0x01;
    table[kColourHelpSelected].mono = 0x70;
    return table;
}

constexpr char kListKeys[] = "  \x18\x19 PgUp PgDn=Move  A-Z=Jump  ENTER=Read topic  F1=Using help  ESC=Done";
constexpr char kTopicKeys[] =
    "  Tab=Next reference  ENTER=Follow  Backspace=Back  /=Find  n=Next  ESC=Done";
constexpr char kNotFound[] = "  Not found";
}  // namespace

HelpWindow::HelpWindow(Context& context, const Rect& interior, const ColourTable& colours, HelpSource& source,
                       const CommandProcessor* processor)
    : Window(context, interior, HelpColours(context, colours)),
      processor_(processor != nullptr ? processor : &context.Processor(kKindHelpWindow)),
      source_(source) {
    SetFrameChars(kHelpFrame);
    SetShadow(true);
    Colours().text = Table()[kColourHelpText];
}

void HelpWindow::Resized() {
    if (mode_ == Mode::List)
        SetCurrent(current_);
    else
        ScrollTo(top_, left_);
}

// ---- the list of topics ----

void HelpWindow::SetCurrent(int index) {
    const int count = source_.EntryCount();
    current_ = std::clamp(index, 0, std::max(0, count - 1));
    if (current_ < listTop_) listTop_ = current_;
    if (current_ >= listTop_ + Rows()) listTop_ = current_ - Rows() + 1;
    listTop_ = std::clamp(listTop_, 0, std::max(0, count - Rows()));
}

unsigned HelpWindow::SelectedTopic() const {
    return current_ < source_.EntryCount() ? source_.EntryTopic(current_) : 0;
}

void HelpWindow::JumpToLetter(std::uint8_t letter) {
    const int count = source_.EntryCount();
    const int wanted = std::tolower(letter);
    for (int step = 1; step <= count; ++step) {
        const int index = (current_ + step) % count;
        const std::string name = source_.EntryName(index);
        const std::size_t first = name.find_first_not_of(' ');
        if (first != std::string::npos && std::tolower(static_cast<unsigned char>(name[first])) == wanted) {
            SetCurrent(index);
            return;
        }
    }
}

bool HelpWindow::ClickInList(const InputEvent& event) {
    const Rect interior = Interior();
    const int count = source_.EntryCount();
    if (interior.Contains(event.column, event.row)) {
        const int index = listTop_ + event.row - interior.top;
        if (index < count) {
            SetCurrent(index);
            return true;
        }
        return false;
    }
    const Rect outer = Outer();
    const int page = std::max(1, Rows() - 1);
    const int part = ScrollBarPart(event, listTop_, count);
    if (part == -2 || part == 2) {
        SetCurrent(part < 0 ? listTop_ - 1 : listTop_ + Rows());
    } else if (part != 0 || (outer.Contains(event.column, event.row) &&
                             (event.row == outer.top || event.row == outer.bottom))) {
        const bool up = part != 0 ? part < 0 : event.row == outer.top;
        SetCurrent(current_ + (up ? -page : page));
    }
    return false;
}

int HelpWindow::RunList() {
    mode_ = Mode::List;
    SetLastCommand(kCmdNone);
    if (source_.EntryCount() <= 0) {
        ReportError(kErrorNotFound, "The help file lists no topics");
        return kCmdError;
    }
    SetCurrent(current_);
    const StatusHint hint(GetContext(), kListKeys);
    Draw();
    const auto page = [this] { return std::max(1, Rows() - 1); };
    for (;;) {
        const CommandInput input = processor_->ReadCommand(GetContext());
        switch (input.command) {
            case kCmdUp: SetCurrent(current_ - 1); break;
            case kCmdDown: SetCurrent(current_ + 1); break;
            case kCmdWheelUp: SetCurrent(current_ - 3); break;
            case kCmdWheelDown: SetCurrent(current_ + 3); break;
            case kCmdPageUp: SetCurrent(current_ - page()); break;
            case kCmdPageDown: SetCurrent(current_ + page()); break;
            case kCmdFirst: SetCurrent(0); break;
            case kCmdLast: SetCurrent(source_.EntryCount() - 1); break;
            case kCmdSelect: SetLastCommand(kCmdSelect); return kCmdSelect;
            case kCmdQuit: SetLastCommand(kCmdQuit); return kCmdQuit;
            case kCmdHelp:
                if (helpOnHelp_ != 0) (void)RunTopic(helpOnHelp_);
                mode_ = Mode::List;
                break;
            case kCmdMouse:
                if (ClickInList(input.event)) {
                    Draw();
                    SetLastCommand(kCmdSelect);
                    return kCmdSelect;
                }
                break;
            case kCmdNone:
                if (IsCharacterKey(input.event.key) && input.event.key != kKeySpace)
                    JumpToLetter(static_cast<std::uint8_t>(input.event.key));
                break;
            default: break;
        }
        Draw();
    }
}

// ---- a topic ----

bool HelpWindow::Open(unsigned topic) {
    HelpPage page;
    std::string error;
    if (!source_.LoadTopic(topic, page, error)) {
        ReportError(kErrorNotFound, error);
        return false;
    }
    mode_ = Mode::Topic;
    page_ = std::move(page);
    topic_ = topic;
    top_ = 0;
    left_ = 0;
    selected_ = -1;
    match_ = Found{};
    SelectFirstVisible();
    Draw();
    return true;
}

int HelpWindow::TextColumns() const { return std::max(1, Columns() - kTopicMargin); }

int HelpWindow::MaxTop() const { return std::max(0, static_cast<int>(page_.lines.size()) - Rows()); }

int HelpWindow::MaxLeft() const {
    const int widest = std::min(static_cast<int>(page_.width), source_.WidestLine());
    return std::max(0, widest - TextColumns());
}

bool HelpWindow::ReferenceVisible(int reference) const {
    if (reference < 0 || reference >= static_cast<int>(page_.references.size())) return false;
    const HelpReference& ref = page_.references[static_cast<std::size_t>(reference)];
    const int line = static_cast<int>(ref.line);
    const int column = static_cast<int>(ref.column);
    return ref.placed && line >= top_ && line < top_ + Rows() && column >= left_ && column < left_ + TextColumns();
}

void HelpWindow::SelectFirstVisible() {
    selected_ = -1;
    for (int i = 0; i < static_cast<int>(page_.references.size()); ++i)
        if (ReferenceVisible(i)) {
            selected_ = i;
            return;
        }
}

void HelpWindow::ScrollTo(int top, int left) {
    top_ = std::clamp(top, 0, MaxTop());
    left_ = std::clamp(left, 0, MaxLeft());
    if (!ReferenceVisible(selected_)) SelectFirstVisible();
}

void HelpWindow::StepReference(int direction) {
    std::vector<int> placed;
    for (int i = 0; i < static_cast<int>(page_.references.size()); ++i)
        if (page_.references[static_cast<std::size_t>(i)].placed) placed.push_back(i);
    if (placed.empty()) return;
    int next;
    const auto at = std::find(placed.begin(), placed.end(), selected_);
    if (at != placed.end()) {
        const auto n = static_cast<int>(placed.size());
        next = placed[static_cast<std::size_t>(((at - placed.begin()) + direction + n) % n)];
    } else {
        // Nothing selected: the first one from the top of the window down,
        // or the last one from its bottom up.
        next = direction > 0 ? placed.front() : placed.back();
        for (const int i : placed) {
            const int line = static_cast<int>(page_.references[static_cast<std::size_t>(i)].line);
            if (direction > 0 && line >= top_) {
                next = i;
                break;
            }
            if (direction < 0 && line < top_ + Rows()) next = i;
        }
    }
    selected_ = next;
    const HelpReference& ref = page_.references[static_cast<std::size_t>(next)];
    const int line = static_cast<int>(ref.line);
    const int column = static_cast<int>(ref.column);
    if (line < top_) top_ = line;
    if (line >= top_ + Rows()) top_ = line - Rows() + 1;
    if (column < left_) left_ = column;
    if (column >= left_ + TextColumns()) left_ = column - TextColumns() + 1;
    top_ = std::clamp(top_, 0, MaxTop());
    left_ = std::clamp(left_, 0, MaxLeft());
}

void HelpWindow::FollowSelected() {
    if (selected_ < 0 || selected_ >= static_cast<int>(page_.references.size())) return;
    const Visit here{topic_, top_, left_, selected_};
    if (Open(page_.references[static_cast<std::size_t>(selected_)].topic)) history_.push_back(here);
}

void HelpWindow::Back() {
    if (history_.empty()) return;
    const Visit visit = history_.back();
    history_.pop_back();
    if (!Open(visit.topic)) return;
    top_ = std::clamp(visit.top, 0, MaxTop());
    left_ = std::clamp(visit.left, 0, MaxLeft());
    selected_ = visit.selected;
    if (!ReferenceVisible(selected_)) SelectFirstVisible();
}

void HelpWindow::ClickInTopic(const InputEvent& event) {
    const Rect interior = Interior();
    const int page = std::max(1, Rows() - 1);
    if (interior.Contains(event.column, event.row)) {
        const auto line = static_cast<std::size_t>(top_ + event.row - interior.top);
        const int offset = event.column - interior.left - kTopicMargin;
        const auto column = static_cast<std::size_t>(left_ + offset);
        if (offset >= 0 && line < page_.lines.size() && column < page_.lines[line].size()) {
            const int reference = page_.lines[line][column].reference;
            if (reference >= 0) {
                selected_ = reference;
                FollowSelected();
            }
        }
        return;
    }
    const int total = static_cast<int>(page_.lines.size());
    const int part = ScrollBarPart(event, top_, total);
    if (part == -2 || part == 2) {
        ScrollTo(top_ + part / 2, left_);
        return;
    }
    const Rect outer = Outer();
    if (part != 0) {
        ScrollTo(top_ + part * page, left_);
    } else if (outer.Contains(event.column, event.row) && (event.row == outer.top || event.row == outer.bottom)) {
        ScrollTo(top_ + (event.row == outer.top ? -page : page), left_);
    }
}

int HelpWindow::RunTopic(unsigned topic) {
    SetLastCommand(kCmdNone);
    history_.clear();
    if (!Open(topic)) return kCmdError;
    StatusHint hint(GetContext(), kTopicKeys);
    const auto page = [this] { return std::max(1, Rows() - 1); };
    for (;;) {
        const CommandInput input = processor_->ReadCommand(GetContext());
        hint.Renew();
        switch (input.command) {
            case kCmdUp: ScrollTo(top_ - 1, left_); break;
            case kCmdDown: ScrollTo(top_ + 1, left_); break;
            case kCmdPageUp: ScrollTo(top_ - page(), left_); break;
            case kCmdPageDown: ScrollTo(top_ + page(), left_); break;
            case kCmdFirst: ScrollTo(0, left_); break;
            case kCmdLast: ScrollTo(MaxTop(), left_); break;
            case kCmdLeft: ScrollTo(top_, left_ - 1); break;
            case kCmdRight: ScrollTo(top_, left_ + 1); break;
            case kCmdNextField: StepReference(1); break;
            case kCmdPreviousField: StepReference(-1); break;
            case kCmdSelect: FollowSelected(); break;
            case kCmdHelp:
                if (helpOnHelp_ != 0 && topic_ != helpOnHelp_) {
                    const Visit here{topic_, top_, left_, selected_};
                    if (Open(helpOnHelp_)) history_.push_back(here);
                }
                break;
            case kCmdQuit: SetLastCommand(kCmdQuit); return kCmdQuit;
            case kCmdMouse: ClickInTopic(input.event); break;
            case kCmdNone:
                if (input.event.key == kKeyBackspace) Back();
                else if (!TopicKey(input.command, input.event.key)) hint.Note(kNotFound);
                break;
            default:
                if (!TopicKey(input.command, input.event.key)) hint.Note(kNotFound);
                break;
        }
        Draw();
    }
}

}  // namespace toolkit
