#pragma once
// Colour pairs and the colour table every component is created with.

#include <array>
#include <cstdint>

namespace toolkit {

struct ColourPair {
    std::uint8_t colour = 0x07;  // PC attribute on colour screens
    std::uint8_t mono = 0x07;    // on monochrome screens
    bool operator==(const ColourPair&) const = default;
};

// Foreground and background swapped (without blink): what a found text
// shows in, so that it stands out whatever colour the text has.
constexpr ColourPair Inverse(const ColourPair& pair) {
    const auto swap = [](std::uint8_t a) { return static_cast<std::uint8_t>((((a & 0x0F) << 4) | (a >> 4)) & 0x7F); };
    return {swap(pair.colour), swap(pair.mono)};
}

inline constexpr int kColourTableSize = 31;
using ColourTable = std::array<ColourPair, kColourTableSize>;

// The entries the toolkit's components take their colours from.
enum ToolkitColour : int {
    kColourText = 0,
    kColourFrame = 2,
    kColourTitle = 3,
    kColourShadow = 4,
    kColourMenuCurrent = 20,
    kColourMenuDisabled = 21,
    kColourMenuHotKey = 22,
};

}  // namespace toolkit
