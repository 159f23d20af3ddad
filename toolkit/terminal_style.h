#pragma once
// How a PC text attribute shows on a terminal.

#include <cstdint>

namespace toolkit {

struct TerminalStyle {
    int foreground = 7;  // terminal colour numbers (ANSI order)
    int background = 0;
    bool bold = false;
    bool reverse = false;
    bool underline = false;
    bool dim = false;
    bool blank = false;  // the character is not shown (black on black in mono)
};

// With colours: the PC's 16 colours in the terminal's order; on a terminal
// with fewer than 16 colours a bright foreground is bold and a bright
// background is its dark colour. The blink bit is not shown.
TerminalStyle ColourStyle(std::uint8_t attr, int terminalColours);

// Monochrome, as the PC's mono adapter shows its attributes: 07 normal,
// 0F bright, 70 reverse, 01 and 09 underlined, 00 invisible; 08, which
// that adapter shows barely, is dim.
TerminalStyle MonoStyle(std::uint8_t attr);

}  // namespace toolkit
