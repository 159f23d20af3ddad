#include "toolkit/menu.h"

#include <new>

namespace toolkit {

namespace {

std::uint8_t Upper(std::uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c; }

}  // namespace

std::uint8_t MenuItem::HotChar() const {
    if (hotIndex < 0 || static_cast<std::size_t>(hotIndex) >= text.size()) return 0;
    return static_cast<std::uint8_t>(text[static_cast<std::size_t>(hotIndex)]);
}

MenuColours MenuColoursFrom(const ColourTable& table) {
    return {table[kColourFrame],        table[kColourTitle],        table[kColourMenuHotKey],
            table[kColourText],         table[kColourMenuDisabled], table[kColourMenuCurrent],
            table[kColourShadow]};
}

// ---- MenuBox ----

MenuBox::MenuBox(Menu& menu, MenuItem* owner, bool bar, const Rect& interior, const ColourTable& colours)
    : Window(menu.GetContext(), interior, colours), menu_(menu), owner_(owner), bar_(bar) {
    if (!bar) {
        SetFrame(FrameStyle::Single);
        SetPadding(1);
        SetShadow(true);
    }
}

MenuItem* MenuBox::CurrentItem() const {
    if (current_ < 0 || static_cast<std::size_t>(current_) >= items_.size()) return nullptr;
    return items_[static_cast<std::size_t>(current_)].get();
}

Rect MenuBox::ItemRect(const MenuItem& item) const {
    const Rect interior = Interior();
    if (bar_) {
        const int left = interior.left + item.position - 1;
        return {left, interior.top, left + static_cast<int>(item.text.size()) - 1, interior.top};
    }
    const Rect inner = Inner();
    const int row = interior.top + item.position - 1;
    return {inner.left, row, inner.right, row};
}

int MenuBox::ItemAt(int column, int row) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (ItemRect(*items_[i]).Contains(column, row)) return static_cast<int>(i);
    return -1;
}

void MenuBox::DrawContents() {
    const MenuColours& colours = menu_.Colours();
    Screen& screen = GetScreen();
    const Rect interior = Interior();
    screen.Fill(Inner(), ' ', Attr(colours.normal));
    // A bar shows its current item only while the menu runs; a box is on
    // the screen only then.
    const bool showCurrent = !bar_ || menu_.Running();
    // A monochrome screen whose disabled items would look like the others
    // shows them dim.
    ColourPair disabled = colours.disabled;
    if (GetContext().Monochrome() && disabled.mono == colours.normal.mono) disabled.mono = 0x08;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const MenuItem& item = *items_[i];
        const bool current = showCurrent && static_cast<int>(i) == current_;
        const ColourPair colour = current ? colours.current : item.enabled ? colours.normal : disabled;
        const Rect place = ItemRect(item);
        if (!bar_) screen.Fill(place, ' ', Attr(colour));
        const int textColumn = bar_ ? place.left : interior.left;
        const int lastColumn = bar_ ? interior.right : interior.right;
        screen.Write(textColumn, place.top, item.text, Attr(colour), lastColumn);
        if (item.enabled && !current && item.HotChar() != 0 && textColumn + item.hotIndex <= lastColumn)
            screen.SetAttr(textColumn + item.hotIndex, place.top, Attr(colours.hotKey));
    }
}

// ---- Menu ----

Menu::Menu(Context& context, MenuKind kind, const Rect& interior, const ColourTable& colours,
           const CommandProcessor* processor)
    : context_(context),
      processor_(processor != nullptr ? processor : &context.Processor(kKindMenu)),
      colours_(MenuColoursFrom(colours)),
      root_(std::make_unique<MenuBox>(*this, nullptr, kind == MenuKind::Bar, interior, colours)) {}

Menu::~Menu() { Erase(); }

MenuItem* Menu::AddItem(MenuBox& box, std::string text, int position, int hotIndex, std::uint32_t key,
                        std::string help) {
    try {
        auto item = std::make_unique<MenuItem>();
        item->text = std::move(text);
        item->position = position;
        item->hotIndex = hotIndex;
        item->key = key;
        item->help = std::move(help);
        item->parent = &box;
        box.Items().push_back(std::move(item));
        return box.Items().back().get();
    } catch (const std::bad_alloc&) {
        error_ = kErrorNoMemory;
        return nullptr;
    }
}

MenuBox* Menu::AddBox(MenuItem& item, const Rect& interior) {
    try {
        item.box = std::make_unique<MenuBox>(*this, &item, false, interior, root_->Table());
        item.box->Colours() = {colours_.normal, colours_.frame, colours_.title, colours_.shadow};
        if (errorHook_) item.box->SetErrorHook(errorHook_);
        return item.box.get();
    } catch (const std::bad_alloc&) {
        error_ = kErrorNoMemory;
        return nullptr;
    }
}

void Menu::ForEachBox(const std::function<void(MenuBox&)>& visit) {
    std::function<void(MenuBox&)> walk = [&](MenuBox& box) {
        visit(box);
        for (auto& item : box.Items())
            if (item->box) walk(*item->box);
    };
    walk(*root_);
}

MenuItem* Menu::Find(std::uint32_t key) {
    MenuItem* found = nullptr;
    ForEachBox([&](MenuBox& box) {
        for (auto& item : box.Items())
            if (found == nullptr && item->key == key) found = item.get();
    });
    return found;
}

void Menu::SetEnabled(std::uint32_t key, bool enabled) {
    ForEachBox([&](MenuBox& box) {
        for (auto& item : box.Items())
            if (item->key == key) item->enabled = enabled;
    });
    if (root_->Shown()) Redraw();
}

bool Menu::IsEnabled(std::uint32_t key) {
    const MenuItem* item = Find(key);
    return item != nullptr && item->enabled;
}

bool Menu::MakeCurrent(std::uint32_t key) {
    MenuItem* item = Find(key);
    if (item == nullptr) return false;
    if (item->box) item->box->remembersOpen = false;
    for (MenuItem* step = item; step != nullptr;) {
        MenuBox* box = step->parent;
        auto& items = box->Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].get() == step) box->SetCurrentIndex(static_cast<int>(i));
        if (box != root_.get()) box->remembersOpen = true;
        step = box->Owner();
    }
    return true;
}

void Menu::SetErrorHook(Window::ErrorHook hook) {
    errorHook_ = std::move(hook);
    ForEachBox([&](MenuBox& box) { box.SetErrorHook(errorHook_); });
}

void Menu::SetColours(const ColourTable& table) {
    ForEachBox([&](MenuBox& box) { box.SetColours(table); });
    SetColours(MenuColoursFrom(table));
}

void Menu::SetColours(const MenuColours& colours) {
    colours_ = colours;
    ForEachBox([&](MenuBox& box) { box.Colours() = {colours.normal, colours.frame, colours.title, colours.shadow}; });
    if (root_->Shown()) Redraw();
}

void Menu::Draw() { Redraw(); }

void Menu::Erase() {
    HideOpenBoxes();
    root_->Erase();
}

void Menu::Redraw() {
    root_->Draw();
    for (MenuBox* box : open_) box->Draw();
}

MenuBox& Menu::ActiveBox() const { return open_.empty() ? *root_ : *open_.back(); }

const MenuItem* Menu::CurrentItem() const {
    if (running_) return ActiveBox().CurrentItem();
    // Between runs: the end of the remembered path.
    const MenuItem* item = root_->CurrentItem();
    while (item != nullptr && item->box && item->enabled && item->box->remembersOpen) item = item->box->CurrentItem();
    return item;
}

std::uint32_t Menu::CurrentKey() const {
    const MenuItem* item = CurrentItem();
    return item != nullptr ? item->key : 0;
}

void Menu::Notify() {
    if (currentItemHook_) currentItemHook_(running_ ? CurrentItem() : nullptr);
}

void Menu::MakeCurrentUsable(MenuBox& box) {
    const MenuItem* item = box.CurrentItem();
    if (item != nullptr && item->enabled) return;
    if (box.Items().empty()) return;
    MoveTo(box, box.CurrentIndex() < 0 ? 0 : box.CurrentIndex(), 1);
}

// From index on in the direction of step, the first enabled item becomes
// current; when none is enabled the current item stays.
void Menu::MoveTo(MenuBox& box, int index, int step) {
    const int count = static_cast<int>(box.Items().size());
    if (count == 0) return;
    for (int tried = 0; tried < count; ++tried) {
        const int i = ((index + step * tried) % count + count) % count;
        if (box.Items()[static_cast<std::size_t>(i)]->enabled) {
            box.SetCurrentIndex(i);
            return;
        }
    }
}

void Menu::Move(MenuBox& box, int step) { MoveTo(box, box.CurrentIndex() + step, step); }

void Menu::OpenBox(MenuItem& item) {
    if (!item.box || !item.enabled) return;
    MenuBox& box = *item.box;
    box.remembersOpen = true;
    for (auto& child : box.Items())
        if (child->box) child->box->remembersOpen = false;
    MakeCurrentUsable(box);
    open_.push_back(&box);
    box.Draw();
}

void Menu::CloseTop() {
    if (open_.empty()) return;
    open_.back()->Erase();
    open_.back()->remembersOpen = false;
    open_.pop_back();
}

void Menu::CloseAll() {
    while (!open_.empty()) CloseTop();
}

void Menu::HideOpenBoxes() {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) (*it)->Erase();
    open_.clear();
}

void Menu::Activate(MenuItem& item) {
    if (!item.enabled) return;
    if (item.box) {
        OpenBox(item);
        return;
    }
    lastCommand_ = kCmdSelect;
    ended_ = true;
}

void Menu::SwitchBarItem(int step) {
    CloseAll();
    Move(*root_, step);
    MenuItem* item = root_->CurrentItem();
    if (item != nullptr && item->box && item->enabled) OpenBox(*item);
}

void Menu::Click(int column, int row) {
    for (std::size_t depth = open_.size(); depth-- > 0;) {
        MenuBox& box = *open_[depth];
        if (!box.Outer().Contains(column, row)) continue;
        while (open_.size() > depth + 1) CloseTop();
        const int index = box.ItemAt(column, row);
        if (index < 0) return;
        MenuItem& item = *box.Items()[static_cast<std::size_t>(index)];
        if (!item.enabled) return;
        box.SetCurrentIndex(index);
        if (item.box && item.box->Shown()) return;
        Activate(item);
        return;
    }
    const int index = root_->ItemAt(column, row);
    if (index >= 0) {
        MenuItem& item = *root_->Items()[static_cast<std::size_t>(index)];
        if (!item.enabled) return;
        const bool wasOpen = !open_.empty() && open_.front()->Owner() == &item;
        CloseAll();
        root_->SetCurrentIndex(index);
        // A second click on an open bar item closes its box.
        if (!wasOpen) Activate(item);
        return;
    }
    if (root_->IsBar()) CloseAll();
}

bool Menu::HotKey(KeyCode key) {
    // Alt and a bar item's hot key goes to that item from anywhere.
    if (const char letter = AltLetter(key); letter != 0 && root_->IsBar()) {
        for (std::size_t i = 0; i < root_->Items().size(); ++i) {
            MenuItem& item = *root_->Items()[i];
            if (!item.enabled || Upper(item.HotChar()) != static_cast<std::uint8_t>(letter)) continue;
            CloseAll();
            root_->SetCurrentIndex(static_cast<int>(i));
            Activate(item);
            return true;
        }
        return false;
    }
    if (!IsCharacterKey(key)) return false;
    MenuBox& box = ActiveBox();
    const std::uint8_t wanted = Upper(static_cast<std::uint8_t>(key));
    for (std::size_t i = 0; i < box.Items().size(); ++i) {
        MenuItem& item = *box.Items()[i];
        if (!item.enabled || item.HotChar() == 0 || Upper(item.HotChar()) != wanted) continue;
        box.SetCurrentIndex(static_cast<int>(i));
        Activate(item);
        return true;
    }
    return false;
}

int Menu::Run() {
    running_ = true;
    ended_ = false;
    lastCommand_ = kCmdNone;
    open_.clear();
    // Resume where the last run ended: the remembered path of open boxes.
    MakeCurrentUsable(*root_);
    for (MenuItem* item = root_->CurrentItem(); item != nullptr && item->box && item->enabled &&
                                                item->box->remembersOpen;
         item = open_.back()->CurrentItem()) {
        MakeCurrentUsable(*item->box);
        open_.push_back(item->box.get());
    }
    Redraw();
    Notify();

    while (!ended_) {
        const CommandInput input = processor_->ReadCommand(context_);
        MenuBox& active = ActiveBox();
        const bool bareBar = open_.empty() && root_->IsBar();
        const std::uint32_t before = CurrentKey();
        const std::size_t depthBefore = open_.size();
        switch (input.command) {
            case kCmdUp:
                if (!bareBar) Move(active, -1);
                break;
            case kCmdDown:
                if (bareBar) {
                    if (MenuItem* item = root_->CurrentItem(); item != nullptr && item->box) OpenBox(*item);
                } else {
                    Move(active, 1);
                }
                break;
            case kCmdLeft:
            case kCmdRight: {
                const int step = input.command == kCmdLeft ? -1 : 1;
                if (bareBar) {
                    Move(*root_, step);
                } else if (open_.empty()) {
                    // a box standing alone has no neighbours
                } else if (MenuItem* item = active.CurrentItem();
                           step > 0 && item != nullptr && item->box && item->enabled) {
                    OpenBox(*item);
                } else if (step < 0 && (open_.size() >= 2 || !root_->IsBar())) {
                    CloseTop();
                } else if (root_->IsBar()) {
                    SwitchBarItem(step);
                }
                break;
            }
            case kCmdFirst:
                MoveTo(active, 0, 1);
                break;
            case kCmdLast:
                MoveTo(active, static_cast<int>(active.Items().size()) - 1, -1);
                break;
            case kCmdSelect:
                if (MenuItem* item = active.CurrentItem()) Activate(*item);
                break;
            case kCmdQuit:
                if (!open_.empty()) {
                    CloseTop();
                } else {
                    lastCommand_ = kCmdQuit;
                    ended_ = true;
                }
                break;
            case kCmdHelp:
                processor_->Help(&active, CurrentKey());
                break;
            case kCmdMouse:
                Click(input.event.column, input.event.row);
                break;
            case kCmdNone:
                HotKey(input.event.key);
                break;
            default:
                break;
        }
        if (ended_) break;
        Redraw();
        if (CurrentKey() != before || open_.size() != depthBefore) Notify();
    }

    HideOpenBoxes();
    running_ = false;
    if (root_->IsBar() && root_->Shown()) root_->Draw();
    Notify();
    return lastCommand_;
}

}  // namespace toolkit
