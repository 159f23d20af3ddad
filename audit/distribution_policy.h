#pragma once
// The distribution policy test without a screen: from the package's
// distribution type and the author's per-channel flags, the help topic that
// holds the verdict. Questions only the user can answer go through a
// callback, so the command asks them in boxes and a tool may ask otherwise.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "audit/ask_yes_no.h"
#include "package/package_state.h"
#include "shell/command_codes.h"
#include "shell/help_topics.h"

// The channel letters of commands 50 to 62, in command order; "-" is the
// author, who has no flags.
inline constexpr std::string_view kChannelLetters = "bfdcrksmtpi-u";
inline constexpr CommandCode kFromAuthor = 61;

using PolicyQuestion = std::function<YesNoAnswer(HelpTopic topic, std::string_view question)>;

struct PolicyOutcome {
    std::optional<HelpTopic> verdict;  // none when the test ended without one
    std::optional<std::string> error;  // the error box's text, when there is one
};

// state may be null when no package is loaded; the fetch uses its result
// buffer, nothing else changes.
PolicyOutcome DecideDistributionPolicy(PackageState* state, CommandCode source, const PolicyQuestion& ask);
