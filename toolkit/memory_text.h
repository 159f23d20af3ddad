#pragma once
// Text in memory that ends at its first Ctrl-Z (or at the end of the
// buffer when there is none). The caller keeps the buffer alive.

#include <cstdint>
#include <span>

#include "toolkit/text_source.h"

namespace toolkit {

inline constexpr std::uint8_t kCtrlZ = 26;

class MemoryText final : public TextSource {
public:
    MemoryText() = default;
    explicit MemoryText(std::span<const std::uint8_t> buffer);

    std::uint64_t Size() const override { return text_.size(); }
    std::uint8_t ByteAt(std::uint64_t pos) override { return pos < text_.size() ? text_[pos] : 0; }
    std::size_t Read(std::uint64_t pos, std::span<std::uint8_t> into) override;

private:
    std::span<const std::uint8_t> text_;
};

}  // namespace toolkit
