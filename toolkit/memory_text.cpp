#include "toolkit/memory_text.h"

#include <algorithm>
#include <cstring>

namespace toolkit {

MemoryText::MemoryText(std::span<const std::uint8_t> buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), kCtrlZ);
    text_ = buffer.first(static_cast<std::size_t>(end - buffer.begin()));
}

std::size_t MemoryText::Read(std::uint64_t pos, std::span<std::uint8_t> into) {
    if (pos >= text_.size()) return 0;
    const std::size_t n = std::min(into.size(), static_cast<std::size_t>(text_.size() - pos));
    std::memcpy(into.data(), text_.data() + pos, n);
    return n;
}

}  // namespace toolkit
