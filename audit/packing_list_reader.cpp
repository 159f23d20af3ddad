#include "audit/packing_list_reader.h"

namespace {

constexpr std::uint8_t kCtrlZ = 26;

bool EndsLine(std::uint8_t c) { return c == '\r' || c == '\n' || c == kCtrlZ; }

}  // namespace

std::optional<std::string> NextPackingLine(PackingTextCursor& cursor) {
    if (!cursor.position) return std::nullopt;
    const std::span<const std::uint8_t> text = cursor.text;
    std::size_t at = *cursor.position;
    if (at >= text.size() || text[at] == kCtrlZ) return std::nullopt;
    std::string line;
    while (at < text.size() && !EndsLine(text[at]) && line.size() < kPackingLineLimit)
        line.push_back(static_cast<char>(text[at++]));
    if (at < text.size() && text[at] == '\r') {
        ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    } else if (at < text.size() && text[at] == '\n') {
        ++at;
    }
    cursor.position = at;
    return line;
}
