// The compiled KELVASTO.HLP against the sources it was built from, and
// against every topic the program asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/help_topics.h"
#include "tools/helpc/help_source.h"
#include "shell/help_file.h"

namespace {

HelpSources ParseShippedSources() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(KELVASTO_HELP_SOURCE_DIR))
        if (entry.path().extension() == ".txt") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    std::vector<HelpSourceFile> files;
    for (const auto& p : paths) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({p, text.str()});
    }
    HelpSources sources;
    std::vector<std::string> errors;
    EXPECT_TRUE(ParseHelpSources(files, {72}, sources, errors)) << (errors.empty() ? "" : errors.front());
    return sources;
}

TEST(ShippedHelp, EveryTopicDecodesToItsSource) {
    const HelpSources sources = ParseShippedSources();
    ASSERT_FALSE(sources.topics.empty());
    HelpFile help;
    ASSERT_EQ(help.Open(KELVASTO_HELP_FILE), HelpOpenResult::Opened);
    EXPECT_EQ(help.TopicCount(), sources.topics.rbegin()->first);
    for (const auto& [number, topic] : sources.topics) {
        std::span<const std::uint8_t> text;
        ASSERT_EQ(help.LoadTopic(number, text), HelpTopicResult::Loaded) << number;
        const std::vector<std::uint8_t> expected(topic.text.begin(), topic.text.end() - 1);  // without the end byte
        EXPECT_TRUE(std::equal(text.begin(), text.end(), expected.begin(), expected.end())) << "topic " << number;
        const auto name = help.TopicName(number);
        EXPECT_EQ(name.has_value(), topic.name.has_value()) << number;
        if (name && topic.name) {
            EXPECT_EQ(name->text, *topic.name);
        }
    }
    ASSERT_EQ(help.IndexCount(), sources.index.size());
    for (std::size_t i = 0; i < sources.index.size(); ++i) EXPECT_EQ(help.IndexTopic(i), sources.index[i]);
}

TEST(ShippedHelp, HasEveryTopicTheProgramAsksFor) {
    HelpFile help;
    ASSERT_EQ(help.Open(KELVASTO_HELP_FILE), HelpOpenResult::Opened);
    for (const HelpTopic topic : kAllHelpTopics) {
        std::span<const std::uint8_t> text;
        EXPECT_EQ(help.LoadTopic(topic, text), HelpTopicResult::Loaded) << "no text for help topic " << topic;
        EXPECT_FALSE(text.empty()) << topic;
    }
    EXPECT_GT(help.IndexCount(), 0);
}

}  // namespace
