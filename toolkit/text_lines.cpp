#include "toolkit/text_lines.h"

#include <array>

#include "toolkit/utf8.h"

namespace toolkit {
namespace {

constexpr std::uint8_t kCr = 13;
constexpr std::uint8_t kLf = 10;

bool IsBreak(std::uint8_t b) { return b == kCr || b == kLf; }

// The character at q (before end) and the bytes it takes.
Utf8Char CharAt(TextSource& text, std::uint64_t q, std::uint64_t end) {
    std::array<std::uint8_t, 4> bytes{};
    std::size_t n = 0;
    for (; n < bytes.size() && q + n < end; ++n) bytes[n] = text.ByteAt(q + n);
    return DecodeUtf8(std::span<const std::uint8_t>(bytes.data(), n));
}

// Walks the cells of a line: each character (tabs expanded to blanks) is
// handed to put with its cell column, until stop (exclusive) is reached.
template <typename Put>
std::uint64_t WalkCells(TextSource& text, std::uint64_t start, std::uint64_t end, bool utf8, Put put) {
    std::uint64_t column = 0;
    for (std::uint64_t q = start; q < end;) {
        const std::uint8_t b = text.ByteAt(q);
        if (b == '\t') {
            do put(q, column++, U' ');
            while (column % kTabWidth != 0);
            ++q;
        } else if (utf8 && b >= 0x80) {
            const Utf8Char c = CharAt(text, q, end);
            put(q, column++, c.code);
            q += c.length;
        } else {
            put(q, column++, static_cast<char32_t>(b));
            ++q;
        }
    }
    return column;
}

}  // namespace

std::uint64_t NextLineStart(TextSource& text, std::uint64_t start) {
    const std::uint64_t size = text.Size();
    if (start >= size) return size;
    const std::uint64_t limit = size - start > kMaxLineBytes ? start + kMaxLineBytes : size;
    for (std::uint64_t q = start; q < limit; ++q) {
        const std::uint8_t b = text.ByteAt(q);
        if (b == kLf) return q + 1;
        if (b == kCr) return q + 1 < size && text.ByteAt(q + 1) == kLf ? q + 2 : q + 1;
    }
    return limit;
}

std::uint64_t LineContentEnd(TextSource& text, std::uint64_t start) {
    const std::uint64_t size = text.Size();
    if (start >= size) return size;
    const std::uint64_t limit = size - start > kMaxLineBytes ? start + kMaxLineBytes : size;
    for (std::uint64_t q = start; q < limit; ++q)
        if (IsBreak(text.ByteAt(q))) return q;
    return limit;
}

std::uint64_t PreviousLineStart(TextSource& text, std::uint64_t pos) {
    const std::uint64_t size = text.Size();
    if (pos > size) pos = size;
    if (pos == 0) return 0;
    // The previous line's own bytes end at end; without a line end before
    // pos, the line was cut into pieces (or is the text's last line).
    std::uint64_t end = pos;
    const std::uint8_t last = text.ByteAt(pos - 1);
    const bool ended = IsBreak(last);
    if (ended) {
        end = pos - 1;
        if (last == kLf && end > 0 && text.ByteAt(end - 1) == kCr) --end;
    }
    // Find where the whole line begins, so the pieces fall where stepping
    // forward puts them.
    const std::uint64_t floor = end > kLineLookBack ? end - kLineLookBack : 0;
    std::uint64_t lineStart = floor;
    bool found = floor == 0;
    for (std::uint64_t q = end; q > floor; --q)
        if (IsBreak(text.ByteAt(q - 1))) {
            lineStart = q;
            found = true;
            break;
        }
    if (found) {
        if (ended) return lineStart + (end - lineStart) / kMaxLineBytes * kMaxLineBytes;
        return lineStart + (end - lineStart - 1) / kMaxLineBytes * kMaxLineBytes;
    }
    // A line longer than the look-back: take the piece that ends here.
    if (ended) return end + 1 - kMaxLineBytes;
    return pos - kMaxLineBytes;
}

std::uint64_t LastLineStart(TextSource& text) { return PreviousLineStart(text, text.Size()); }

std::string LineCells(TextSource& text, std::uint64_t start, std::uint64_t firstColumn, std::size_t count,
                      std::uint64_t& width) {
    std::string cells;
    const std::uint64_t stop = firstColumn + count;
    width = WalkCells(text, start, LineContentEnd(text, start), false, [&](std::uint64_t, std::uint64_t column, char32_t c) {
        if (column >= firstColumn && column < stop) cells.push_back(static_cast<char>(c));
    });
    return cells;
}

std::u32string LineCellsUtf8(TextSource& text, std::uint64_t start, std::uint64_t firstColumn, std::size_t count,
                             std::uint64_t& width) {
    std::u32string cells;
    const std::uint64_t stop = firstColumn + count;
    width = WalkCells(text, start, LineContentEnd(text, start), true, [&](std::uint64_t, std::uint64_t column, char32_t c) {
        if (column >= firstColumn && column < stop) cells.push_back(c);
    });
    return cells;
}

std::uint64_t CellColumnOf(TextSource& text, std::uint64_t start, std::uint64_t pos, bool utf8) {
    std::uint64_t found = 0;
    bool seen = false;
    const std::uint64_t end = LineContentEnd(text, start);
    const std::uint64_t width = WalkCells(text, start, end, utf8, [&](std::uint64_t q, std::uint64_t column, char32_t) {
        if (!seen && q >= pos) found = column, seen = true;
    });
    return seen ? found : width;
}

}  // namespace toolkit
