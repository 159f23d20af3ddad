#include "tools/mvinfo/section_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <span>

#include "host/mask.h"
#include "toolkit/memory_text.h"
#include "toolkit/text_lines.h"
#include "tools/mvinfo/output_text.h"
#include "viewers/front_text_viewer.h"

namespace {

// Kind 1 to 8, as the Front Text menu numbers them.
constexpr std::array<std::string_view, 8> kNames = {"header",  "product", "readme",   "install",
                                                    "other",   "packing", "warranty", "license"};

// Where the text portion's own Ctrl-Z is, if the buffer holds the text.
std::optional<std::size_t> TextEnd(const PackageState& state) {
    if (!state.frontTextAvailable || state.textBuffer == nullptr) return std::nullopt;
    const void* at = std::memchr(state.textBuffer, toolkit::kCtrlZ, state.textBufferSize);
    if (at == nullptr) return std::nullopt;
    return static_cast<std::size_t>(static_cast<const std::uint8_t*>(at) - state.textBuffer);
}

std::optional<SectionRange> Range(const PackageState& state, int kind) {
    const std::optional<std::size_t> textEnd = TextEnd(state);
    if (!textEnd) return std::nullopt;
    const std::optional<SectionRange> range = FindSectionRange(FrontTextPositionsOf(state), kind, *textEnd);
    // Positions past the text's own end cannot come from a sound index.
    if (!range || range->end > *textEnd) return std::nullopt;
    return range;
}

}  // namespace

std::optional<int> SectionKindByName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (host::SameName(name, kNames[i])) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::string_view SectionName(int kind) {
    if (kind < kFirstSectionKind || kind > kLastSectionKind) return {};
    return kNames[static_cast<std::size_t>(kind - 1)];
}

std::vector<std::string> PresentSectionNames(const PackageState& state) {
    std::vector<std::pair<std::size_t, int>> found;
    for (int kind = kFirstSectionKind; kind <= kLastSectionKind; ++kind)
        if (const auto range = Range(state, kind)) found.emplace_back(range->start, kind);
    std::stable_sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (const auto& [start, kind] : found) names.emplace_back(SectionName(kind));
    return names;
}

std::optional<std::vector<std::string>> SectionLines(const PackageState& state, int kind) {
    const std::optional<SectionRange> range = Range(state, kind);
    if (!range) return std::nullopt;
    // The viewer's text ends where the next section begins (it puts a
    // Ctrl-Z there), so the shown bytes are exactly start to end.
    toolkit::MemoryText text(std::span<const std::uint8_t>(state.textBuffer + range->start, range->end - range->start));
    std::vector<std::string> lines;
    for (std::uint64_t at = 0; at < text.Size(); at = toolkit::NextLineStart(text, at)) {
        std::uint64_t width = 0;
        lines.push_back(Cp437ToUtf8(
            toolkit::LineCells(text, at, 0, std::numeric_limits<std::size_t>::max() / 2, width)));
    }
    return lines;
}
