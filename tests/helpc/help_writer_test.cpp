#include <gtest/gtest.h>

#include <random>

#include "tools/helpc/help_writer.h"
#include "shell/help_file.h"

namespace {

TEST(HelpWriter, TableHoldsTheFifteenMostFrequentBytes) {
    HelpSources sources;
    HelpSourceTopic topic;
    // 'a' 20 times, 'b' 19 times ... 'p' 5 times, then the end byte.
    for (int i = 0; i < 16; ++i) topic.text.insert(topic.text.end(), static_cast<std::size_t>(20 - i), 'a' + i);
    topic.text.push_back(0);
    sources.topics.emplace(1, topic);
    const auto table = ChooseCompressionTable(sources);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(table[i], 'a' + i);
    EXPECT_EQ(table[15], 0);
}

TEST(HelpWriter, BufferSizeIsTheSmallestThatDecodesInPlace) {
    // For random texts, the computed size decodes, one byte less does not.
    std::mt19937 random(1);
    std::array<std::uint8_t, 16> table{};
    for (int i = 0; i < 15; ++i) table[i] = static_cast<std::uint8_t>('a' + i);
    std::uint8_t rawTable[16];
    std::copy(table.begin(), table.end(), rawTable);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::uint8_t> text(1 + random() % 60);
        // Runs of table characters and of literals, so output speeds vary.
        const unsigned split = random() % (text.size() + 1);
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = (i < split) == (round % 2 == 0) ? static_cast<std::uint8_t>('a' + random() % 15)
                                                      : static_cast<std::uint8_t>(0x80 + random() % 100);
        const auto compressed = CompressTopic(text, table);
        const std::size_t need = DecodingBufferNeeded(compressed);
        for (const std::size_t size : {need, need - 1}) {
            std::vector<std::uint8_t> buffer(size);
            if (size < compressed.size()) continue;
            std::copy(compressed.begin(), compressed.end(), buffer.end() - static_cast<long>(compressed.size()));
            const auto n = DecodeTopicInPlace(buffer, compressed.size(), rawTable);
            EXPECT_EQ(n.has_value(), size == need) << "round " << round << " size " << size;
            if (n) {
                ASSERT_GE(*n, text.size());
                EXPECT_TRUE(std::equal(text.begin(), text.end(), buffer.begin()));
            }
        }
    }
}

TEST(HelpWriter, LayoutOfTheFile) {
    HelpSources sources;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseHelpSources({{"a.txt", "@topic 3 Three\nabc\n@topic 1 One\n{@3 x}\n@index 3\n"}}, {}, sources, errors));
    std::vector<std::uint8_t> file;
    std::string error;
    ASSERT_TRUE(BuildHelpFile(sources, file, error));
    HelpHeader header;
    ASSERT_TRUE(ParseHelpHeader(file, header));
    EXPECT_EQ(header.topicCount, 3);
    EXPECT_EQ(header.indexCount, 1);
    EXPECT_EQ(header.indexWidth, 5);
    EXPECT_EQ(header.widestLine, 3);
    EXPECT_EQ(header.nameTableSize, 1 + 3 + 1 + 5);
    // Topic 2 has no name and is absent; topic 1 is named but not indexed.
    const std::size_t names = kHelpHeaderSize;
    EXPECT_EQ(file[names + 2], 0xFF);
    EXPECT_EQ(file[names + 3], 0xFF);
    const std::size_t nameTable = names + 6;
    EXPECT_EQ(file[nameTable], 0x7C);            // ~3 without the search mark
    EXPECT_EQ(file[nameTable + 4], 0xFA);        // ~5 with it
    const std::size_t directory = nameTable + header.nameTableSize + 2;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(file[directory + 6 + i], 0xFF);
}

}  // namespace
