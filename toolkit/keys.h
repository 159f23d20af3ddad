#pragma once
// Key codes as the PC keyboard gives them: a character key is its code page
// 437 code (Ctrl-A to Ctrl-Z are 1 to 26); an extended key has its scan code
// in the high byte and 0 in the low one. Mouse buttons arrive as key codes
// of their own.

#include <cstdint>

namespace toolkit {

using KeyCode = std::uint16_t;

inline constexpr KeyCode kKeyNone = 0;

constexpr KeyCode CtrlKey(char letter) { return static_cast<KeyCode>(letter & 0x1F); }

inline constexpr KeyCode kKeyBackspace = 0x08;
inline constexpr KeyCode kKeyTab = 0x09;
inline constexpr KeyCode kKeyEnter = 0x0D;
inline constexpr KeyCode kKeyEsc = 0x1B;
inline constexpr KeyCode kKeySpace = 0x20;

inline constexpr KeyCode kKeyShiftTab = 0x0F00;
inline constexpr KeyCode kKeyF1 = 0x3B00;
inline constexpr KeyCode kKeyF2 = 0x3C00;
inline constexpr KeyCode kKeyF3 = 0x3D00;
inline constexpr KeyCode kKeyF4 = 0x3E00;
inline constexpr KeyCode kKeyF5 = 0x3F00;
inline constexpr KeyCode kKeyF6 = 0x4000;
inline constexpr KeyCode kKeyF7 = 0x4100;
inline constexpr KeyCode kKeyF8 = 0x4200;
inline constexpr KeyCode kKeyF9 = 0x4300;
inline constexpr KeyCode kKeyF10 = 0x4400;
inline constexpr KeyCode kKeyF11 = 0x8500;
inline constexpr KeyCode kKeyF12 = 0x8600;
inline constexpr KeyCode kKeyHome = 0x4700;
inline constexpr KeyCode kKeyUp = 0x4800;
inline constexpr KeyCode kKeyPgUp = 0x4900;
inline constexpr KeyCode kKeyLeft = 0x4B00;
inline constexpr KeyCode kKeyRight = 0x4D00;
inline constexpr KeyCode kKeyEnd = 0x4F00;
inline constexpr KeyCode kKeyDown = 0x5000;
inline constexpr KeyCode kKeyPgDn = 0x5100;
inline constexpr KeyCode kKeyIns = 0x5200;
inline constexpr KeyCode kKeyDel = 0x5300;
inline constexpr KeyCode kKeyCtrlLeft = 0x7300;
inline constexpr KeyCode kKeyCtrlRight = 0x7400;
inline constexpr KeyCode kKeyCtrlEnd = 0x7500;
inline constexpr KeyCode kKeyCtrlPgDn = 0x7600;
inline constexpr KeyCode kKeyCtrlHome = 0x7700;
inline constexpr KeyCode kKeyCtrlPgUp = 0x8400;

// Toolkit input codes that no key gives; a component's key table may bind
// them (the colour selector's diagonal moves).
inline constexpr KeyCode kInputD000 = 0xD000;
inline constexpr KeyCode kInputD100 = 0xD100;
inline constexpr KeyCode kInputD200 = 0xD200;
inline constexpr KeyCode kInputD300 = 0xD300;

// Mouse buttons: a click (press and release) of the left, the right, or
// both buttons together. The event carries the pointer's cell.
inline constexpr KeyCode kMouseLeft = 0xE100;
inline constexpr KeyCode kMouseRight = 0xE200;
inline constexpr KeyCode kMouseBoth = 0xE300;
// The wheel, one notch up or down; the event carries the pointer's cell.
inline constexpr KeyCode kMouseWheelUp = 0xE400;
inline constexpr KeyCode kMouseWheelDown = 0xE500;

// Alt with a letter: the letter key's scan code in the high byte.
inline constexpr std::uint8_t kAltLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                                   0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                                   0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
constexpr KeyCode AltKey(char letter) {
    const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    if (upper < 'A' || upper > 'Z') return 0;
    return static_cast<KeyCode>(kAltLetterScan[upper - 'A'] << 8);
}
// The letter of an Alt-letter key (upper case), or 0.
constexpr char AltLetter(KeyCode key) {
    if ((key & 0xFF) != 0) return 0;
    for (int i = 0; i < 26; ++i)
        if (key == static_cast<KeyCode>(kAltLetterScan[i] << 8)) return static_cast<char>('A' + i);
    return 0;
}

constexpr bool IsMouseKey(KeyCode key) { return key == kMouseLeft || key == kMouseRight || key == kMouseBoth; }
// A key that types a character (hot keys, text fields).
constexpr bool IsCharacterKey(KeyCode key) { return key >= 0x20 && key <= 0xFF && key != 0x7F; }

// One input: a key, and for a mouse key the pointer's column and row.
struct InputEvent {
    KeyCode key = kKeyNone;
    int column = 0;
    int row = 0;
};

}  // namespace toolkit
