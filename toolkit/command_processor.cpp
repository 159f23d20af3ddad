#include "toolkit/command_processor.h"

#include "toolkit/context.h"

namespace toolkit {

void CommandProcessor::Help(Window* component, unsigned topic) const {
    if (helpHook_) helpHook_(kind_, component, topic);
}

void CommandProcessor::Rebind(KeyCode key, int command) {
    for (KeyBinding& binding : table_)
        if (binding.first == key && binding.second == kKeyNone) {
            binding.command = command;
            return;
        }
    Bind(key, command);
}

int CommandProcessor::Lookup(KeyCode first, KeyCode second) const {
    for (const KeyBinding& binding : table_)
        if (binding.first == first && binding.second == second) return binding.command;
    return kCmdNone;
}

bool CommandProcessor::StartsPair(KeyCode key) const {
    for (const KeyBinding& binding : table_)
        if (binding.first == key && binding.second != kKeyNone) return true;
    return false;
}

CommandInput CommandProcessor::ReadCommand(Context& context) const {
    CommandInput input;
    input.event = context.ReadEvent();
    const KeyCode key = input.event.key;
    if (IsMouseKey(key) && !mouseEnabled_) return input;
    if (StartsPair(key)) {
        const int single = Lookup(key);
        const InputEvent next = context.ReadEvent();
        const int command = Lookup(key, next.key);
        if (command != kCmdNone) {
            input.event = next;
            input.command = command;
            return input;
        }
        // Not a pair after all: the first key counts alone, the second
        // is read again.
        context.Input().PushFront(next);
        input.command = single;
        return input;
    }
    input.command = Lookup(key);
    return input;
}

CommandProcessor MakeDefaultProcessor(int kind) {
    const KeyCode Q = CtrlKey('Q');
    // Keys every kind shares; the menu's are the ones its users know.
    CommandProcessor processor(kind, {
        {kKeyUp, kKeyNone, kCmdUp},       {CtrlKey('E'), kKeyNone, kCmdUp},
        {kKeyDown, kKeyNone, kCmdDown},   {CtrlKey('X'), kKeyNone, kCmdDown},
        {kKeyLeft, kKeyNone, kCmdLeft},   {CtrlKey('S'), kKeyNone, kCmdLeft},
        {kKeyRight, kKeyNone, kCmdRight}, {CtrlKey('D'), kKeyNone, kCmdRight},
        {kKeyHome, kKeyNone, kCmdFirst},  {Q, CtrlKey('R'), kCmdFirst},
        {Q, 'R', kCmdFirst},              {Q, 'r', kCmdFirst},
        {kKeyEnd, kKeyNone, kCmdLast},    {Q, CtrlKey('C'), kCmdLast},
        {Q, 'C', kCmdLast},               {Q, 'c', kCmdLast},
        {kKeyEnter, kKeyNone, kCmdSelect},
        {kKeyEsc, kKeyNone, kCmdQuit},
        {kKeyF1, kKeyNone, kCmdHelp},
        {kMouseLeft, kKeyNone, kCmdMouse},
        {kMouseRight, kKeyNone, kCmdQuit},
        {kMouseBoth, kKeyNone, kCmdHelp},
        {kMouseWheelUp, kKeyNone, kCmdWheelUp},
        {kMouseWheelDown, kKeyNone, kCmdWheelDown},
    });
    switch (kind) {
        case kKindMenu:
            processor.Bind(CtrlKey('W'), kCmdUp);
            processor.Bind(CtrlKey('Z'), kCmdDown);
            break;
        case kKindPickList:
        case kKindTextBrowser:
        case kKindMemoViewer:
        case kKindHelpWindow:
        case kKindForm:
        case kKindSelector:
        case kKindDirect:
            processor.Bind(CtrlKey('W'), kCmdUp);
            processor.Bind(CtrlKey('Z'), kCmdDown);
            processor.Bind(kKeyPgUp, kCmdPageUp);
            processor.Bind(CtrlKey('R'), kCmdPageUp);
            processor.Bind(kKeyPgDn, kCmdPageDown);
            processor.Bind(CtrlKey('C'), kCmdPageDown);
            processor.Bind(kKeyCtrlHome, kCmdFirst);
            processor.Bind(kKeyCtrlEnd, kCmdLast);
            processor.Bind(kKeyCtrlPgUp, kCmdFirst);
            processor.Bind(kKeyCtrlPgDn, kCmdLast);
            processor.Bind(kKeyTab, kCmdNextField);
            processor.Bind(kKeyShiftTab, kCmdPreviousField);
            if (kind == kKindTextBrowser || kind == kKindMemoViewer || kind == kKindHelpWindow) {
                // The keys of the usual pagers. In the help window's list a
                // letter jumps to a name, so the window reads the letters
                // itself while a topic is shown.
                processor.Bind(kKeyF7, kCmdFind);
                processor.Bind(kKeyF3, kCmdFindNext);
            }
            if (kind == kKindTextBrowser || kind == kKindMemoViewer) {
                processor.Bind('/', kCmdFind);
                processor.Bind('n', kCmdFindNext);
                processor.Bind(kKeySpace, kCmdPageDown);
                processor.Bind('b', kCmdPageUp);
            }
            if (kind == kKindTextBrowser) {
                processor.Bind('u', kCmdSwitchCoding);
                processor.Bind('U', kCmdSwitchCoding);
            }
            break;
        case kKindEntryScreen:
            processor.Bind(kKeyTab, kCmdNextField);
            processor.Bind(kKeyShiftTab, kCmdPreviousField);
            processor.Bind(kKeyPgUp, kCmdPageUp);
            processor.Bind(kKeyPgDn, kCmdPageDown);
            processor.Bind(kKeyDel, kCmdDeleteChar);
            processor.Bind(CtrlKey('G'), kCmdDeleteChar);
            processor.Bind(kKeyBackspace, kCmdBackspace);
            processor.Bind(kKeyIns, kCmdInsertToggle);
            processor.Bind(CtrlKey('V'), kCmdInsertToggle);
            processor.Bind(kKeyCtrlLeft, kCmdWordLeft);
            processor.Bind(CtrlKey('A'), kCmdWordLeft);
            processor.Bind(kKeyCtrlRight, kCmdWordRight);
            processor.Bind(CtrlKey('F'), kCmdWordRight);
            processor.Bind(CtrlKey('Y'), kCmdClearField);
            break;
        default:
            break;
    }
    return processor;
}

CommandProcessor MakeArrowKeyProcessor(int kind) {
    return CommandProcessor(kind, {
        {kKeyUp, kKeyNone, kCmdUp},
        {kKeyDown, kKeyNone, kCmdDown},
        {kKeyLeft, kKeyNone, kCmdLeft},
        {kKeyRight, kKeyNone, kCmdRight},
        {kKeyEnter, kKeyNone, kCmdSelect},
        {kKeyEsc, kKeyNone, kCmdQuit},
        {kKeyF1, kKeyNone, kCmdHelp},
        {kMouseLeft, kKeyNone, kCmdMouse},
        {kMouseRight, kKeyNone, kCmdQuit},
        {kMouseBoth, kKeyNone, kCmdHelp},
    });
}

}  // namespace toolkit
