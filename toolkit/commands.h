#pragma once
// Command numbers that key tables produce, and the kinds of component that
// run command loops.

namespace toolkit {

enum Command : int {
    kCmdNone = 0,     // a key bound to nothing; the component may still use it
    kCmdSelect = 3,
    kCmdQuit = 4,
    kCmdError = 5,
    kCmdMouse = 6,    // left button at the event's cell
    kCmdFirst = 8,
    kCmdLast = 9,
    kCmdLeft = 10,
    kCmdRight = 11,
    kCmdUp = 12,
    kCmdDown = 13,
    kCmdPageUp = 14,
    kCmdPageDown = 15,
    kCmdNextField = 16,
    kCmdPreviousField = 17,
    kCmdDeleteChar = 18,
    kCmdBackspace = 19,
    kCmdInsertToggle = 20,
    kCmdWordLeft = 21,
    kCmdWordRight = 22,
    kCmdScrollLeft = 23,
    kCmdScrollRight = 24,
    kCmdWheelUp = 25,     // the mouse wheel: a few lines at a time
    kCmdWheelDown = 26,
    kCmdFind = 27,        // ask for a text and search forward for it
    kCmdFindNext = 28,    // the next match of the text last asked for
    kCmdSwitchCoding = 29,  // UTF-8 or code page 437
    kCmdClearField = 30,  // an entry field emptied (Ctrl-Y)
    kCmdHelp = 31,
    kCmdUpLeft = 130,     // up, then left
    kCmdDownLeft = 131,   // down, then left
    kCmdUpRight = 132,    // up, then right
    kCmdDownRight = 133,  // down, then right
};

// Component kinds, as the help hook receives them. kKindDirect is a call
// from the program itself, with no component.
enum ComponentKind : int {
    kKindMenu = 0,
    kKindPickList = 1,
    kKindEntryScreen = 2,
    kKindSelector = 3,
    kKindDirect = 4,
    kKindTextBrowser = 5,
    kKindMemoViewer = 6,
    kKindHelpWindow = 7,
    kKindForm = 8,
    kKindCount = 9,
};

}  // namespace toolkit
