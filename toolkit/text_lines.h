#pragma once
// Lines of a text source as a viewer steps through them. A line ends at
// CR LF, LF or CR. A line longer than kMaxLineBytes is shown in pieces of
// at most that many bytes, so that no step ever reads more than a few
// blocks, whatever the file holds. Positions are byte offsets; a line is
// named by the offset of its first byte.

#include <cstdint>
#include <string>

#include "toolkit/text_source.h"

namespace toolkit {

inline constexpr std::uint64_t kMaxLineBytes = 4096;
// How far back a step looks for the start of a long line; beyond it the
// pieces of a longer line may fall differently going up than going down.
inline constexpr std::uint64_t kLineLookBack = 16 * kMaxLineBytes;
inline constexpr int kTabWidth = 8;

// The start of the line after the one that starts at start (Size() when it
// is the last).
std::uint64_t NextLineStart(TextSource& text, std::uint64_t start);
// The start of the line before position pos (a line start); 0 at the top.
std::uint64_t PreviousLineStart(TextSource& text, std::uint64_t pos);
// The end of the line's own bytes, before its line end.
std::uint64_t LineContentEnd(TextSource& text, std::uint64_t start);
// The start of the last line (0 for an empty text).
std::uint64_t LastLineStart(TextSource& text);

// The line that starts at start as screen cells: tabs expanded to the next
// multiple of kTabWidth, every other byte as its code page 437 character.
// Gives the cells from column firstColumn (0-based) on, at most count of
// them; width receives the line's whole width in cells.
std::string LineCells(TextSource& text, std::uint64_t start, std::uint64_t firstColumn, std::size_t count,
                      std::uint64_t& width);
// The same for UTF-8 text: one cell per character, U+FFFD for each byte
// that starts no valid character.
std::u32string LineCellsUtf8(TextSource& text, std::uint64_t start, std::uint64_t firstColumn, std::size_t count,
                             std::uint64_t& width);
// The cell (0-based) in which the byte at pos of the line that starts at
// start shows.
std::uint64_t CellColumnOf(TextSource& text, std::uint64_t start, std::uint64_t pos, bool utf8);

}  // namespace toolkit
