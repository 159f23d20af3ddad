// The distribution policy test as the Test menu runs it: one command per
// channel, questions in boxes, the verdict in the help window.
#include "audit/distribution_policy.h"
#include "audit/package_tests.h"
#include "shell/messages.h"
#include "shell/package_session.h"

void TestDistributionPolicy(PackageState* state, CommandCode source) {
    const PolicyOutcome outcome = DecideDistributionPolicy(
        state, source, [](HelpTopic topic, std::string_view question) { return AskYesNo(topic, question, AnswerNo); });
    if (outcome.error) ShowError(*outcome.error);
    if (outcome.verdict) ShowHelpTopic(*outcome.verdict);
}

void RunDistributionTest(CommandCode source) {
    TestDistributionPolicy(PackageLoaded() ? &LoadedPackage() : nullptr, source);
}
