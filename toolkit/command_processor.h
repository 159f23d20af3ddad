#pragma once
// A command processor turns keys into command numbers by its key table
// (one or two keys per command, as Ctrl-Q Ctrl-R), and carries the mouse
// setting and the help hook of one kind of component.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "toolkit/commands.h"
#include "toolkit/keys.h"

namespace toolkit {

class Context;
class Window;

// Called on F1 with the component's kind, the component and its help topic.
using HelpHook = std::function<void(int kind, Window* component, unsigned topic)>;

struct KeyBinding {
    KeyCode first;
    KeyCode second;  // kKeyNone for a one-key command
    int command;
};

struct CommandInput {
    int command = kCmdNone;
    InputEvent event;  // the (last) key read; for a mouse key, where
};

class CommandProcessor {
public:
    CommandProcessor() = default;
    CommandProcessor(int kind, std::initializer_list<KeyBinding> table) : kind_(kind), table_(table) {}

    int Kind() const { return kind_; }
    void Bind(KeyCode key, int command) { table_.push_back({key, kKeyNone, command}); }
    void Bind(KeyCode first, KeyCode second, int command) { table_.push_back({first, second, command}); }
    // Binds a key to another command than it had.
    void Rebind(KeyCode key, int command);
    void Clear() { table_.clear(); }
    const std::vector<KeyBinding>& Table() const { return table_; }

    void EnableMouse(bool enabled) { mouseEnabled_ = enabled; }
    bool MouseEnabled() const { return mouseEnabled_; }

    void SetHelpHook(HelpHook hook) { helpHook_ = std::move(hook); }
    const HelpHook& GetHelpHook() const { return helpHook_; }
    // Calls the help hook, if any, for the component and its topic.
    void Help(Window* component, unsigned topic) const;

    // Reads the next input and looks it up. Mouse keys give no command
    // while the mouse is disabled. A key bound to nothing gives kCmdNone
    // with the key in the event, so a component can take it as a hot key.
    CommandInput ReadCommand(Context& context) const;
    // The command for a complete key sequence, without reading input.
    int Lookup(KeyCode first, KeyCode second = kKeyNone) const;
    bool StartsPair(KeyCode key) const;

private:
    int kind_ = kKindMenu;
    std::vector<KeyBinding> table_;
    bool mouseEnabled_ = false;
    HelpHook helpHook_;
};

// The toolkit's key tables for each kind of component.
CommandProcessor MakeDefaultProcessor(int kind);
// Arrows, Enter, ESC, F1 and the mouse buttons alone: the start of a key
// table that a component makes its own.
CommandProcessor MakeArrowKeyProcessor(int kind);

}  // namespace toolkit
