#pragma once
// Reads the text portion held in memory line by line for the packing-list
// comparison.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "package/package_state.h"

struct PackingTextCursor {
    std::span<const std::uint8_t> text;  // the text portion, through its Ctrl-Z
    TextPosition position;               // where the next line starts, or none
};

inline constexpr std::size_t kPackingLineLimit = 80;

// The next line: up to the first CR, LF or Ctrl-Z, at most 80 characters
// (a longer line goes on in the next call). A CR LF pair after the line is
// passed over, and so is a lone CR or LF. None when the position is none,
// stands on a Ctrl-Z or is past the text.
std::optional<std::string> NextPackingLine(PackingTextCursor& cursor);
