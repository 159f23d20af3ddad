#include "audit/distribution_policy.h"

#include <array>

#include "package/field_fetch.h"
#include "package/named_values.h"

namespace {

constexpr int kChannelAnalysis = -1;

// Outcome by distribution type, in the order of the "gt" names.
constexpr std::array<int, 11> kTypeOutcomes = {
    kTopicVerdictCommercial, kTopicVerdictBundled, kTopicVerdictCommercial, kTopicVerdictBundled,
    kChannelAnalysis,        kTopicVerdictFree,    kTopicVerdictFree,       kTopicVerdictFree,
    kTopicVerdictFree,       kTopicVerdictRetired, kTopicVerdictCommercial,
};

struct Permission {
    std::string_view suffix;
    std::string_view question;
    HelpTopic topic;
};

// Asked in this order while the channel is not yet permitted.
constexpr std::array<Permission, 6> kPermissions = {{
    {"maa", "Is the distributor an ASP member?", kTopicQuestionAsp},
    {"mad", "Does distributor fully inform the user?", kTopicQuestionInformsUser},
    {"mau", "Did you obtain the product from a user group?", kTopicQuestionUserGroup},
    {"man", "Did you obtain the product from a non-profit user group?", kTopicQuestionUserGroup},
    {"mac", "Was the product installed by a consultant?", kTopicQuestionInstaller},
    {"mah", "Was the product installed by a hardware dealer?", kTopicQuestionInstaller},
}};

struct Requirement {
    std::string_view suffix;
    char onlyChannel;  // 0: every channel
};

constexpr std::array<Requirement, 18> kRequirements = {{
    {"mna", 0},   {"mny", 0},   {"mnp", 0},  {"mnk", 0},   {"mnc", 'c'}, {"mnm", 'b'},
    {"mnr", 'f'}, {"mno", 'f'}, {"mnb", 'c'}, {"mng", 'c'}, {"mnu", 'c'}, {"mh", 0},
    {"mpq", 0},   {"mr", 0},    {"mv", 0},    {"msr", 0},   {"maq", 0},   {"mst", 0},
}};

std::optional<std::size_t> DistributionType(PackageState* state) {
    if (state == nullptr) return std::nullopt;
    const std::optional<std::string_view> text = FetchField(*state, "gt", 66, 1);
    if (!text) return std::nullopt;
    const auto names = DistributionTypeNames();
    for (std::size_t i = 0; i < names.size() && i < kTypeOutcomes.size(); ++i)
        if (*text == names[i]) return i;
    return std::nullopt;
}

}  // namespace

PolicyOutcome DecideDistributionPolicy(PackageState* state, CommandCode source, const PolicyQuestion& ask) {
    if (source == kFromAuthor) return {kTopicVerdictFromAuthor, std::nullopt};
    const std::optional<std::size_t> type = DistributionType(state);
    if (!type) return {std::nullopt, "Unable to determine distribution type of package"};
    if (kTypeOutcomes[*type] != kChannelAnalysis) return {static_cast<HelpTopic>(kTypeOutcomes[*type]), std::nullopt};

    const char letter = source >= CodeSourceFirst && source <= CodeSourceLast
                            ? kChannelLetters[source - CodeSourceFirst]
                            : ' ';
    if (letter < 'a' || letter > 'z') return {std::nullopt, "Unable to interpret distribution channel code"};
    const auto set = [&](std::string_view suffix) {
        return FieldPresent(*state, "d" + std::string(1, letter) + std::string(suffix));
    };

    if (set("mp")) return {kTopicVerdictPermissionRequired, std::nullopt};
    bool permitted = set("ma");
    for (const Permission& p : kPermissions) {
        if (permitted) break;
        if (!set(p.suffix)) continue;
        const YesNoAnswer answer = ask(p.topic, p.question);
        if (answer == AnswerEscaped) return {};
        permitted = answer == AnswerYes;
    }
    if (!permitted && set("mnd")) return {kTopicVerdictNotPermitted, std::nullopt};
    bool restricted = !permitted;
    for (const Requirement& r : kRequirements)
        if (!restricted && (r.onlyChannel == 0 || r.onlyChannel == letter)) restricted = set(r.suffix);
    return {restricted ? kTopicVerdictRestricted : kTopicVerdictPermitted, std::nullopt};
}
