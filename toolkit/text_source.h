#pragma once
// The bytes a text viewer shows: a file paged from disk or text in memory.

#include <cstddef>
#include <cstdint>
#include <span>

namespace toolkit {

class TextSource {
public:
    virtual ~TextSource() = default;
    virtual std::uint64_t Size() const = 0;
    // The byte at pos (pos < Size()); a source that cannot read gives 0 and
    // remembers the failure.
    virtual std::uint8_t ByteAt(std::uint64_t pos) = 0;
    virtual bool Failed() const { return false; }
    // Bytes from pos on into the span, for long sequential passes (search,
    // line counts); the number given, 0 at the end or on a failure.
    virtual std::size_t Read(std::uint64_t pos, std::span<std::uint8_t> into) {
        std::size_t n = 0;
        for (; n < into.size() && pos + n < Size(); ++n) into[n] = ByteAt(pos + n);
        return n;
    }
};

}  // namespace toolkit
