// What the product view's fields show.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "config/config_record.h"
#include "package/field_fetch.h"
#include "package/text_wrap.h"
#include "shell/package_session.h"
#include "shell/program_state.h"
#include "views/product_view.h"

namespace {

// Indexed by the number read from a level field: 0 shows "None", and 2 shows "1".
constexpr std::array<std::string_view, 6> kRsacLevels = {"None", "All", "1", "2", "3", "4"};

constexpr std::string_view kViolence[] = {
    "Fighting; no injuries",
    "Damage to realistic objects",
    "Creatures injured",
    "Creatures killed",
    "Rewards injuring non-threatening creatures",
    "Humans injured",
    "Humans killed",
    "Accidental injury with blood and gore",
    "Rewards killing non-threatening creatures",
    "Rewards injuring non-threatening humans",
    "Blood and gore",
    "Rape",
    "Wanton and gratuitous violence",
    "Wanton and gratuitous violence and rape",
};
constexpr std::string_view kNudity[] = {
    "Revealing attire", "Partial nudity", "Non-sexual frontal nudity", "Frontal nudity", "Provocative frontal nudity",
};
constexpr std::string_view kSex[] = {
    "Passionate kissing",           "Clothed sexual touching",  "Sexual touching",
    "Non-explicit sexual activity", "Explicit sexual activity", "Sex crimes",
};
constexpr std::string_view kLanguage[] = {
    "Mild expletives", "Expletives",        "Non-sexual anatomical references",   "Profanity",
    "Obscene gestures", "Strong, vulgar language", "Crude or explicit sexual references",
};
// RsacDescriptorText picks a list by the index that each descriptor source carries, so this order
// must agree with RsacViolence, RsacNudity, RsacSex and RsacLanguage.
constexpr std::array<std::span<const std::string_view>, 4> kDescriptorLists = {kViolence, kNudity, kSex, kLanguage};

// The length the joined category text may reach before CategoryText stops adding separators.
constexpr std::size_t kCategoryLimit = 108;
constexpr int kCategoryWidth = 55;

// The first line of a value read as a decimal number; no digits read as 0.
long NumberOf(std::string_view code, int width) {
    const std::optional<std::string_view> text = FetchField(LoadedPackage(), code, width, 1);
    if (!text) return 0;
    // The text is copied so that strtol reads a null-terminated string. A text such as "3x" reads
    // as 3.
    const std::string digits(*text);
    return std::strtol(digits.c_str(), nullptr, 10);
}

std::string FirstLine(std::string_view code, int width) {
    const std::optional<std::string_view> text = FetchField(LoadedPackage(), code, width, 1);
    // An absent field gives an empty string.
    return text ? std::string(*text) : std::string();
}

std::string Associations() {
    struct Association {
        std::string_view code;
        std::string_view name;
    };
    // Each name carries a trailing space, so with "ama" and "amp" both present the text is "ASP
    // SPA ".
    constexpr Association kAssociations[] = {{"ama", "ASP "},  {"ams", "STAR "}, {"amb", "ASAD "},
                                             {"amd", "DSAH "}, {"ame", "ESC "},  {"amp", "SPA "}};
    std::string text;
    for (const Association& a : kAssociations)
        if (FieldPresent(LoadedPackage(), a.code)) text += a.name;
    return text;
}

std::string PackageLine() {
    std::string text = FirstLine("ppt", 44);
    // A "ppn" of exactly "1" marks the complete product and skips the set check. Otherwise an "ht"
    // starting with '1' counts as primary, and anything else, including an empty one, counts as
    // secondary.
    if (FirstLine("ppn", 10) == "1") return text + " (contains complete product)";
    const std::string set = FirstLine("ht", 10);
    return text + (!set.empty() && set[0] == '1' ? " (primary package of set)" : " (secondary package of set)");
}

std::string CategoryCodeText(int category) {
    // category counts from 1, so category 1 reads productCodes[0].
    const std::int32_t code = LoadedPackage().productCodes[static_cast<std::size_t>(category - 1)];
    char text[16];
    // The code is printed as eight digits with leading zeros: 1234 shows as "00001234".
    std::snprintf(text, sizeof text, "%08ld", static_cast<long>(code));
    return text;
}

// Line `line` of the category's text wrapped at 55 columns; the wrap
// cursor is the program's one, so the lines are taken in one go.
std::optional<std::string> CategoryLine(int category, int line) {
    const std::string text = CategoryText(category);
    if (text.empty()) return std::nullopt;
    std::array<char, 256> out{};
    std::optional<std::string_view> wrapped = WrapTextLine(text, out, kCategoryWidth);
    for (int k = 1; k < line && wrapped; ++k) wrapped = WrapTextLine(std::nullopt, out, kCategoryWidth);
    std::optional<std::string> result;
    if (wrapped) result = std::string(*wrapped);
    ResetWrapCursor();  // the text it points into ends here
    return result;
}

// One case per value kind. The texts built here, rather than by PlainValue or LineValue, are
// padded with spaces to the source's width.
std::string ValueText(const ProductSource& source) {
    switch (source.value) {
        case ProductValue::Plain: return PlainValue(source.code, source.width);
        case ProductValue::Date: return PlainValue(source.code, source.width, FieldText(config.dateFormat));
        case ProductValue::Line: return LineValue(source.code, source.width, source.maxLines, source.line);
        case ProductValue::Associations: return PadText(Associations(), ' ', source.width);
        case ProductValue::CategoryCode: return CategoryCodeText(source.index);
        case ProductValue::CategoryLine: {
            const std::optional<std::string> line = CategoryLine(source.index, source.line);
            // An absent line pads to the width as blanks.
            return PadText(line ? std::optional<std::string_view>(*line) : std::nullopt, ' ', source.width);
        }
        case ProductValue::PackageLine: return PadText(PackageLine(), ' ', source.width);
        // The level reads up to 8 columns of its field's first line; the descriptor below reads up
        // to 44.
        case ProductValue::RsacLevel: return PadText(RsacLevelName(NumberOf(source.code, 8)), ' ', source.width);
        case ProductValue::RsacDescriptor:
            return PadText(RsacDescriptorText(source.index, NumberOf(source.code, 44)), ' ', source.width);
    }
    return {};
}

}  // namespace

std::string RsacLevelName(long level) {
    // Numbers out of range, negative ones included, show "?".
    if (level < 0 || level >= static_cast<long>(kRsacLevels.size())) return "?";
    return std::string(kRsacLevels[static_cast<std::size_t>(level)]);
}

std::string RsacDescriptorText(int list, long number) {
    // A number of zero or less gives an empty text, so an unset descriptor shows nothing.
    if (list < 0 || list >= static_cast<int>(kDescriptorLists.size()) || number <= 0) return {};
    const std::span<const std::string_view> entries = kDescriptorLists[static_cast<std::size_t>(list)];
    // Numbers count from 1: in list 1 the number 2 gives "Partial nudity". A number past the
    // list's end gives "Unknown descriptor" followed by the number.
    if (number > static_cast<long>(entries.size())) return "Unknown descriptor " + std::to_string(number);
    return std::string(entries[static_cast<std::size_t>(number - 1)]);
}

// Joins the descriptions in the category's list with "; ". A category outside 1 to
// kProductCodeCount gives an empty text.
std::string CategoryText(int category) {
    if (category < 1 || category > static_cast<int>(kProductCodeCount)) return {};
    std::string text;
    for (const CategoryNode& node : LoadedPackage().categoryLists[static_cast<std::size_t>(category - 1)]) {
        const std::string_view description = node.Text();
        if (!text.empty()) {
            // The check adds the next description's length to the text so far. If the sum would
            // pass 108, the text so far is replaced by "..." and the description follows it. For
            // example, with 100 characters so far and a 10-character description, 110 > 108, so
            // the text becomes "..." plus the description.
            if (text.size() + description.size() <= kCategoryLimit) text += "; ";
            else text = "...";
        }
        text += description;
    }
    return text;
}

std::string ProductFieldText(const std::vector<ProductSource>& sources, std::uint16_t field, bool promptWanted) {
    // Fields past the end of the list give an empty text.
    if (field >= sources.size()) return {};
    const ProductSource& source = sources[field];
    if (!promptWanted) return ValueText(source);
    if (source.promptWidth == 0) return {};
    // The prompt is blanked only when the source asks for it and FetchLine finds no first line of
    // its code. Otherwise the prompt is padded with dots up to its width.
    const bool blank = source.blankPromptWhenEmpty && !FetchLine(source.code, source.width, source.maxLines, 1);
    return PadText(source.prompt, blank ? ' ' : '.', source.promptWidth);
}
