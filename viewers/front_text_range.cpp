#include "viewers/front_text_range.h"

#include <array>

namespace {

using Position = std::optional<std::size_t> FrontTextPositions::*;

struct KindRule {
    Position start;
    std::array<Position, 8> candidates;  // in order, ended by nullptr
};

// The sections stand in this order: header, product information, read-me,
// packing list, installation, other sections, warranty, licence.
const std::array<KindRule, 8> kRules = {{
    {&FrontTextPositions::about,
     {&FrontTextPositions::productInfo, &FrontTextPositions::readMe, &FrontTextPositions::packingList,
      &FrontTextPositions::installation, &FrontTextPositions::firstDash, &FrontTextPositions::warranty,
      &FrontTextPositions::license, &FrontTextPositions::end}},
    {&FrontTextPositions::productInfo,
     {&FrontTextPositions::readMe, &FrontTextPositions::packingList, &FrontTextPositions::installation,
      &FrontTextPositions::firstDash, &FrontTextPositions::warranty, &FrontTextPositions::license,
      &FrontTextPositions::end, nullptr}},
    {&FrontTextPositions::readMe,
     {&FrontTextPositions::packingList, &FrontTextPositions::installation, &FrontTextPositions::firstDash,
      &FrontTextPositions::warranty, &FrontTextPositions::license, &FrontTextPositions::end, nullptr, nullptr}},
    {&FrontTextPositions::installation,
     {&FrontTextPositions::firstDash, &FrontTextPositions::warranty, &FrontTextPositions::license,
      &FrontTextPositions::end, nullptr, nullptr, nullptr, nullptr}},
    {&FrontTextPositions::firstDash,
     {&FrontTextPositions::warranty, &FrontTextPositions::license, &FrontTextPositions::end, nullptr, nullptr,
      nullptr, nullptr, nullptr}},
    {&FrontTextPositions::packingList,
     {&FrontTextPositions::installation, &FrontTextPositions::firstDash, &FrontTextPositions::warranty,
      &FrontTextPositions::license, &FrontTextPositions::end, nullptr, nullptr, nullptr}},
    {&FrontTextPositions::warranty,
     {&FrontTextPositions::license, &FrontTextPositions::end, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr}},
    {&FrontTextPositions::license,
     {&FrontTextPositions::end, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
}};

}  // namespace

std::optional<SectionRange> FindSectionRange(const FrontTextPositions& index, int kind, std::size_t textEnd) {
    if (kind < kFirstSectionKind || kind > kLastSectionKind) return std::nullopt;
    const KindRule& rule = kRules[static_cast<std::size_t>(kind - 1)];
    const std::optional<std::size_t> start = index.*rule.start;
    if (!start) return std::nullopt;

    // A candidate at or before the start (a "----- " line inside an earlier
    // section, a banner out of the usual order) cannot end this section:
    // the next one after the start does.
    std::optional<std::size_t> end;
    bool atTextEnd = false;
    for (Position candidate : rule.candidates) {
        if (candidate == nullptr) break;
        const std::optional<std::size_t> at = index.*candidate;
        if (at && *at > *start) {
            end = at;
            atTextEnd = candidate == &FrontTextPositions::end;
            break;
        }
    }
    if (!end) {
        end = textEnd > *start ? textEnd : *start;
        atTextEnd = true;
    }
    // An "About" section placed behind the others ends every section that
    // would otherwise run to the end of the text, wherever it stands after
    // the section's start, behind the compressed-data banner too.
    if (atTextEnd && index.about && *index.about > *start) end = index.about;
    return SectionRange{*start, *end};
}
