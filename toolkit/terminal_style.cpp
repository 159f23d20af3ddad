#include "toolkit/terminal_style.h"

namespace toolkit {

namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey)
// to the terminal's (black, red, green, yellow, blue, magenta, cyan, white).
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

TerminalStyle ColourStyle(std::uint8_t attr, int terminalColours) {
    TerminalStyle style;
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x07;
    style.background = kPcToAnsi[bg];
    style.foreground = kPcToAnsi[fg & 0x07];
    if (fg & 0x08) {
        if (terminalColours >= 16)
            style.foreground += 8;
        else
            style.bold = true;
    }
    return style;
}

TerminalStyle MonoStyle(std::uint8_t attr) {
    TerminalStyle style;
    const int fg = attr & 0x07;
    const int bg = (attr >> 4) & 0x07;
    style.bold = (attr & 0x08) != 0;
    if (bg == 7 || (bg != 0 && fg == 0)) {
        style.reverse = true;
    } else if (fg == 0 && bg == 0) {
        style.blank = !style.bold;
        if (style.bold) style.bold = false, style.dim = true;
    } else if (fg == 1) {
        style.underline = true;
    }
    return style;
}

}  // namespace toolkit
