#include "toolkit/text_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace toolkit {
namespace {

constexpr std::size_t kChunk = 256 * 1024;

constexpr std::uint8_t Lower(std::uint8_t b) { return b >= 'A' && b <= 'Z' ? static_cast<std::uint8_t>(b + 32) : b; }
constexpr std::uint8_t Upper(std::uint8_t b) { return b >= 'a' && b <= 'z' ? static_cast<std::uint8_t>(b - 32) : b; }

// How rarely a byte turns up in ordinary text: the search looks for the
// rarest byte of the needle first and checks the rest only there.
int Rarity(std::uint8_t b) {
    static constexpr char kCommonFirst[] = "etaoinsrhldcumfpgwybvkxjqz";
    if (b == ' ') return 0;
    const char* at = std::strchr(kCommonFirst, Lower(b));
    if (Lower(b) >= 'a' && Lower(b) <= 'z' && at != nullptr) return 1 + static_cast<int>(at - kCommonFirst);
    return 40;
}

bool EqualFolded(const std::uint8_t* at, std::string_view folded) {
    for (std::size_t i = 0; i < folded.size(); ++i)
        if (Lower(at[i]) != static_cast<std::uint8_t>(folded[i])) return false;
    return true;
}

// Reads exactly want bytes at pos unless the text ends first.
std::size_t ReadFully(TextSource& text, std::uint64_t pos, std::uint8_t* into, std::size_t want) {
    std::size_t got = 0;
    while (got < want) {
        const std::size_t n = text.Read(pos + got, std::span<std::uint8_t>(into + got, want - got));
        if (n == 0) break;
        got += n;
    }
    return got;
}

}  // namespace

std::optional<std::uint64_t> FindText(TextSource& text, std::uint64_t from, std::string_view needle) {
    const std::size_t m = needle.size();
    const std::uint64_t size = text.Size();
    if (m == 0 || from >= size || size - from < m) return std::nullopt;
    std::string folded(needle);
    for (char& c : folded) c = static_cast<char>(Lower(static_cast<std::uint8_t>(c)));
    std::size_t anchor = 0;
    for (std::size_t i = 1; i < m; ++i)
        if (Rarity(static_cast<std::uint8_t>(folded[i])) > Rarity(static_cast<std::uint8_t>(folded[anchor]))) anchor = i;
    const int lower = static_cast<std::uint8_t>(folded[anchor]);
    const int upper = Upper(static_cast<std::uint8_t>(lower));

    std::vector<std::uint8_t> buffer(kChunk + m);
    for (std::uint64_t pos = from; pos < size && size - pos >= m;) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - pos));
        const std::size_t got = ReadFully(text, pos, buffer.data(), want);
        if (got < m) return std::nullopt;
        // Candidates are where the anchor byte stands, in either case;
        // a match may start at any of the first got - m + 1 bytes.
        const std::size_t starts = got - m + 1;
        const std::uint8_t* base = buffer.data() + anchor;
        const std::uint8_t* end = base + starts;
        const auto next = [&](const std::uint8_t* p, int byte) {
            const void* hit = p < end ? std::memchr(p, byte, static_cast<std::size_t>(end - p)) : nullptr;
            return hit != nullptr ? static_cast<const std::uint8_t*>(hit) : end;
        };
        const std::uint8_t* a = next(base, lower);
        const std::uint8_t* b = upper != lower ? next(base, upper) : end;
        // The needle's last byte is checked before the rest: where the
        // anchor byte is common, most candidates fail there at once.
        const auto lastByte = static_cast<std::uint8_t>(folded[m - 1]);
        while (a < end || b < end) {
            const std::uint8_t* hit = a < b ? a : b;
            const std::uint8_t* start = hit - anchor;
            if (Lower(start[m - 1]) == lastByte && EqualFolded(start, folded))
                return pos + static_cast<std::uint64_t>(hit - base);
            if (hit == a) a = next(a + 1, lower);
            else b = next(b + 1, upper);
        }
        if (got < want) return std::nullopt;
        pos += starts;
    }
    return std::nullopt;
}

std::uint64_t CountLineEnds(TextSource& text, std::uint64_t from, std::uint64_t to) {
    to = std::min(to, text.Size());
    std::uint64_t count = 0;
    // One byte more than the range, to tell a CR that ends a line from one
    // that a LF follows.
    std::vector<std::uint8_t> buffer(kChunk + 1);
    for (std::uint64_t pos = from; pos < to;) {
        const std::size_t span = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, to - pos));
        const std::size_t want = span + (pos + span < text.Size() ? 1 : 0);
        const std::size_t got = ReadFully(text, pos, buffer.data(), want);
        const std::size_t counted = std::min(got, span);
        if (counted == 0) break;
        // Every LF, and every CR that no LF follows (the byte after the
        // range was read for the last one).
        const std::uint8_t* data = buffer.data();
        count += static_cast<std::uint64_t>(std::count(data, data + counted, std::uint8_t{'\n'}));
        for (const void* cr = std::memchr(data, '\r', counted); cr != nullptr;) {
            const std::size_t at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(cr) - data);
            if (at + 1 >= got || data[at + 1] != '\n') ++count;
            cr = at + 1 < counted ? std::memchr(data + at + 1, '\r', counted - at - 1) : nullptr;
        }
        pos += counted;
    }
    return count;
}

}  // namespace toolkit
