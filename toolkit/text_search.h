#pragma once
// Searching a text source and counting its lines, in large sequential
// reads rather than byte by byte, so that a file of any size is searched
// at the speed of the disk within a fixed buffer.

#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/text_source.h"

namespace toolkit {

// The first place at or after from where needle stands, ignoring the case
// of ASCII letters; none when it does not occur (or needle is empty).
std::optional<std::uint64_t> FindText(TextSource& text, std::uint64_t from, std::string_view needle);

// The line ends (CR LF, LF or CR) that begin in [from, to).
std::uint64_t CountLineEnds(TextSource& text, std::uint64_t from, std::uint64_t to);

}  // namespace toolkit
