/*
 * Checks DecideDistributionPolicy, which reads a package record's type field gt and the flags of
 * one distribution channel. It returns either a verdict help topic or an error, asking yes-no
 * questions through a callback for some flags. The fixture stores fields through a
 * PackageDirectory and scripts the answers, so each test checks both the verdict and the exact
 * questions asked. Channel flags are named d, then the channel's letter from kChannelLetters, then
 * a suffix; a '-' in that table marks a code that is no channel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/distribution_policy.h"
#include "integrity_fixture.h"

namespace {

// Answers the questions from a script and keeps what was asked.
struct ScriptedAnswers {
    std::vector<YesNoAnswer> answers;
    std::vector<std::pair<HelpTopic, std::string>> asked;

    // The callback captures this, so the ScriptedAnswers must outlive every decision that uses it.
    // Questions beyond the script answer AnswerEscaped. For example, with answers {AnswerNo}, the
    // second question makes asked.size() 2, which exceeds 1, so it escapes instead of reading past
    // the vector.
    PolicyQuestion Asker() {
        return [this](HelpTopic topic, std::string_view question) {
            asked.emplace_back(topic, std::string(question));
            if (asked.size() > answers.size()) return AnswerEscaped;
            return answers[asked.size() - 1];
        };
    }
};

class DistributionPolicy : public ::testing::Test {
protected:
    // The script is replaced on each call, so asked holds only this decision's questions.
    PolicyOutcome Decide(CommandCode source, std::vector<YesNoAnswer> answers = {}) {
        script = {std::move(answers), {}};
        return DecideDistributionPolicy(&package.state, source, script.Asker());
    }
    // A shareware package with distribution restrictions and the given flags set.
    void Restricted(std::initializer_list<std::string_view> flags) {
        package.Store("gt", "4");
        for (std::string_view f : flags) package.Flag(f);
    }

    testsupport::PackageDirectory package;
    ScriptedAnswers script;
};

// The tests below give kBbs, kCdRom and kSubscription flags beginning db, dc and ds.
constexpr CommandCode kBbs = 50, kFileNetwork = 51, kCdRom = 53, kSubscription = 56;

// kFromAuthor yields its verdict with no package and for any type; any other channel without a
// package ends in an error and no verdict.
TEST_F(DistributionPolicy, FromTheAuthorWithOrWithoutAPackage) {
    ScriptedAnswers none;
    EXPECT_EQ(DecideDistributionPolicy(nullptr, kFromAuthor, none.Asker()).verdict, kTopicVerdictFromAuthor);
    const PolicyOutcome noPackage = DecideDistributionPolicy(nullptr, kBbs, none.Asker());
    EXPECT_EQ(noPackage.verdict, std::nullopt);
    EXPECT_EQ(noPackage.error, "Unable to determine distribution type of package");
    package.Store("gt", "9");
    EXPECT_EQ(Decide(kFromAuthor).verdict, kTopicVerdictFromAuthor);
}

TEST_F(DistributionPolicy, TypesOtherThanRestrictedSharewareDecideForEveryChannel) {
    // Expected topic by type value. Entry 4 is never read, because type 4 is the restricted
    // shareware type tested separately.
    const HelpTopic byType[] = {146, 147, 146, 147, 0, 148, 148, 148, 148, 149, 146};
    for (int type = 0; type <= 10; ++type) {
        if (type == 4) continue;
        package.Store("gt", std::to_string(type));
        // Channel flags that would ask a question are never read.
        package.Flag("dbmaa");
        // The flags set above persist across codes, yet no channel asks, because only type 4 reads
        // them.
        for (CommandCode code = CodeSourceFirst; code <= CodeSourceLast; ++code) {
            if (code == kFromAuthor) continue;
            const PolicyOutcome outcome = Decide(code);
            EXPECT_EQ(outcome.verdict, byType[type]) << "type " << type << " command " << code;
            EXPECT_TRUE(script.asked.empty());
        }
    }
}

// The permission-required flag dbmp is decided before dbma and the ask flag dbmaa, so no question
// is put.
TEST_F(DistributionPolicy, PermissionRequiredBeatsPermittedAndAsksNothing) {
    Restricted({"dbmp", "dbma", "dbmaa"});
    EXPECT_EQ(Decide(kBbs).verdict, kTopicVerdictPermissionRequired);
    EXPECT_TRUE(script.asked.empty());
    // Another channel's flags are its own.
    EXPECT_EQ(Decide(kFileNetwork).verdict, kTopicVerdictRestricted);
}

TEST_F(DistributionPolicy, QuestionsInOrderUntilAYes) {
    Restricted({"dsmaa", "dsmad", "dsmau", "dsman", "dsmac", "dsmah"});
    const std::vector<std::pair<HelpTopic, std::string>> all = {
        {160, "Is the distributor an ASP member?"},
        {161, "Does distributor fully inform the user?"},
        {162, "Did you obtain the product from a user group?"},
        {162, "Did you obtain the product from a non-profit user group?"},
        {163, "Was the product installed by a consultant?"},
        {163, "Was the product installed by a hardware dealer?"},
    };
    // The six ask flags give six questions in a fixed order, with some pairs sharing a help topic.
    // The first Yes ends the questions with Permitted, so answering No three times and then Yes
    // asks exactly four.
    EXPECT_EQ(Decide(kSubscription, {AnswerYes}).verdict, kTopicVerdictPermitted);
    EXPECT_EQ(script.asked, decltype(all)(all.begin(), all.begin() + 1));
    EXPECT_EQ(Decide(kSubscription, {AnswerNo, AnswerNo, AnswerNo, AnswerYes}).verdict, kTopicVerdictPermitted);
    EXPECT_EQ(script.asked, decltype(all)(all.begin(), all.begin() + 4));
    // All No: no permission, and without "mnd" the channel is restricted.
    EXPECT_EQ(Decide(kSubscription, std::vector<YesNoAnswer>(6, AnswerNo)).verdict, kTopicVerdictRestricted);
    EXPECT_EQ(script.asked, all);
    // ESC ends the test: no verdict, no message, no further question.
    const PolicyOutcome escaped = Decide(kSubscription, {AnswerNo, AnswerEscaped});
    EXPECT_EQ(escaped.verdict, std::nullopt);
    EXPECT_EQ(escaped.error, std::nullopt);
    EXPECT_EQ(script.asked.size(), 2u);
}

// Only the questions for the set flags dsmad and dsmah are asked. With dsmnd also set, all No
// answers give NotPermitted instead of Restricted.
TEST_F(DistributionPolicy, OnlyTheFlagsThatAreSetAreAsked) {
    Restricted({"dsmad", "dsmah", "dsmnd"});
    EXPECT_EQ(Decide(kSubscription, {AnswerNo, AnswerNo}).verdict, kTopicVerdictNotPermitted);
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[0].first, 161);
    EXPECT_EQ(script.asked[1].first, 163);
    EXPECT_EQ(Decide(kSubscription, {AnswerNo, AnswerYes}).verdict, kTopicVerdictPermitted);
}

// With no ask or permitted flag, the channel is Restricted; dcmnd turns that into NotPermitted,
// still without a question.
TEST_F(DistributionPolicy, NoPermissionAtAll) {
    Restricted({});
    EXPECT_EQ(Decide(kCdRom).verdict, kTopicVerdictRestricted);
    package.Flag("dcmnd");
    EXPECT_EQ(Decide(kCdRom).verdict, kTopicVerdictNotPermitted);
    EXPECT_TRUE(script.asked.empty());
}

TEST_F(DistributionPolicy, RequirementFlagsCountForTheirChannelsOnly) {
    const std::string_view everyChannel[] = {"mna", "mny", "mnp", "mnk", "mh", "mpq", "mr", "mv", "msr", "maq", "mst"};
    // The channels that read each flag's bit: "mnb", "mnm" and "mnr" are one
    // bit of the record, read as "mnm" on b, "mnb" on c and "mnr" on f; so are
    // "mng" and "mno", read on c and f.
    const std::pair<std::string_view, std::string_view> oneChannel[] = {
        {"mnc", "c"}, {"mnu", "c"}, {"mnb", "bcf"}, {"mnm", "bcf"}, {"mnr", "bcf"}, {"mng", "cf"}, {"mno", "cf"}};
    // For each channel letter, the permitted flag ma is set together with one requirement flag,
    // and no ask flag, so no question arises. A flag from everyChannel makes the verdict
    // Restricted on any channel. A flag from oneChannel does so only on the letters listed beside
    // it, and elsewhere the verdict stays Permitted.
    for (std::size_t i = 0; i < kChannelLetters.size(); ++i) {
        const char letter = kChannelLetters[i];
        if (letter == '-') continue;
        // Codes follow table order: index i of kChannelLetters is code CodeSourceFirst plus i.
        const CommandCode code = CodeSourceFirst + static_cast<CommandCode>(i);
        const std::string d = std::string("d") + letter;
        const auto verdictWith = [&](std::string_view suffix) {
            // A fresh package for each flag keeps flags from piling up across suffixes.
            testsupport::PackageDirectory fresh;
            fresh.Store("gt", "4");
            fresh.Flag(d + "ma");
            fresh.Flag(d + std::string(suffix));
            ScriptedAnswers none;
            return DecideDistributionPolicy(&fresh.state, code, none.Asker()).verdict;
        };
        for (std::string_view suffix : everyChannel) EXPECT_EQ(verdictWith(suffix), kTopicVerdictRestricted) << d << suffix;
        for (const auto& [suffix, readBy] : oneChannel)
            EXPECT_EQ(verdictWith(suffix), readBy.find(letter) != std::string_view::npos ? kTopicVerdictRestricted
                                                                                       : kTopicVerdictPermitted)
                << d << suffix;
    }
}

TEST_F(DistributionPolicy, ACommandThatIsNoChannel) {
    Restricted({"dbma"});
    // Codes that are not channels give this error and no verdict.
    for (CommandCode code : {CommandCode{42}, CommandCode{63}}) {
        const PolicyOutcome outcome = Decide(code);
        EXPECT_EQ(outcome.verdict, std::nullopt);
        EXPECT_EQ(outcome.error, "Unable to interpret distribution channel code");
    }
}

}  // namespace
