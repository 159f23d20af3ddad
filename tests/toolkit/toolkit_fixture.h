#pragma once
// What the toolkit's tests share.

#include "toolkit/colours.h"

namespace toolkit {

// A colour table whose every entry differs, in colour and in mono, so a
// cell drawn from the wrong entry shows.
inline ColourTable TestColours() {
    ColourTable table;
    for (int i = 0; i < kColourTableSize; ++i)
        table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(0x10 + i), static_cast<std::uint8_t>(0x70 + i)};
    return table;
}

}  // namespace toolkit
