#include <gtest/gtest.h>

#include <numeric>

#include "help_fixture.h"
#include "host/memory.h"
#include "shell/help_file.h"

using namespace helpfixture;

namespace {

const std::uint8_t kTable[16] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 0};

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A topic text with its end byte, compressed with the fixture's table.
Bytes Compressed(const std::string& text) {
    Bytes bytes = Text(text);
    bytes.push_back(0);
    return Pack(Codes(bytes, FileLayout().table));
}

TEST(HelpName, ComplementedNameWithAndWithoutSearchMark) {
    // Length 5 complemented is 0xFA, whose top bit is set; clearing that bit
    // still leaves length 5 in the low seven bits after complementing.
    Bytes table = {0xFA};
    for (const char c : std::string("Index")) table.push_back(static_cast<std::uint8_t>(~c));
    auto name = ReadHelpName(table, 0);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text, "Index");
    EXPECT_TRUE(name->searchable);

    table[0] = 0x7A;
    name = ReadHelpName(table, 0);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text, "Index");
    EXPECT_FALSE(name->searchable);

    // Cut off by the end of the table, or starting past it.
    EXPECT_FALSE(ReadHelpName(std::span<const std::uint8_t>(table.data(), 5), 0));
    EXPECT_FALSE(ReadHelpName(table, 6));
    EXPECT_FALSE(ReadHelpName({}, 0));
}

TEST(HelpDecode, TableCodesTwoPerByteAndLiterals) {
    // Codes 0 to 14 in order, then the literal 0xA7 as 15, 7, 10.
    std::vector<int> codes(15);
    std::iota(codes.begin(), codes.end(), 0);
    codes.insert(codes.end(), {15, 7, 10});
    const Bytes packed = Pack(codes);
    ASSERT_EQ(packed.size(), 9u);
    EXPECT_EQ(packed[7], 0xFE);  // codes 14 and 15
    EXPECT_EQ(packed[8], 0xA7);  // codes 7 and 10
    Bytes buffer(64, 0xEE);
    std::copy(packed.begin(), packed.end(), buffer.end() - static_cast<long>(packed.size()));
    const auto n = DecodeTopicInPlace(buffer, packed.size(), kTable);
    ASSERT_TRUE(n);
    ASSERT_EQ(*n, 16u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 15), "abcdefghijklmno");
    EXPECT_EQ(buffer[15], 0xA7);

    // An odd number of codes: the spare high half decodes to one more
    // character behind the text.
    Bytes odd = {0xEE, 0x01};
    ASSERT_EQ(DecodeTopicInPlace(odd, 1, kTable), 2u);
    EXPECT_EQ(odd[0], 'b');
    EXPECT_EQ(odd[1], 'a');
}

TEST(HelpDecode, RefusesToOvertakeUnreadBytes) {
    // Two bytes of table codes decode to four characters: a buffer of four
    // is enough, three is not, and a length beyond the buffer is refused.
    const Bytes packed = Pack({1, 2, 3, 4});
    for (const auto& [size, ok] : std::vector<std::pair<std::size_t, bool>>{{4, true}, {3, false}, {2, false}}) {
        Bytes buffer(size);
        std::copy(packed.begin(), packed.end(), buffer.end() - 2);
        EXPECT_EQ(DecodeTopicInPlace(buffer, 2, kTable).has_value(), ok) << size;
    }
    Bytes small(1);
    EXPECT_FALSE(DecodeTopicInPlace(small, 2, kTable));
    // A literal that spans two bytes is written only after both are read.
    const Bytes literal = Pack({15, 1, 2, 15, 3, 4});
    Bytes buffer(3);
    std::copy(literal.begin(), literal.end(), buffer.begin());
    const auto n = DecodeTopicInPlace(buffer, 3, kTable);
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, 2u);
    EXPECT_EQ(buffer[0], 0x21);
    EXPECT_EQ(buffer[1], 0x43);
}

FileLayout TwoTopics() {
    FileLayout layout;
    layout.topics = {{"First", true, Compressed("one")}, {"Second", false, Compressed("two\rlines")}};
    layout.index = {2, 1};
    return layout;
}

TEST(HelpFile, ReadsHeaderNamesIndexAndTopics) {
    const TempFile file(Build(TwoTopics()));
    HelpFile help;
    ASSERT_EQ(help.Open(file.path()), HelpOpenResult::Opened);
    EXPECT_EQ(help.TopicCount(), 2);
    EXPECT_EQ(help.Header().indexWidth, 6);
    EXPECT_EQ(help.Header().widestLine, 40);
    ASSERT_EQ(help.IndexCount(), 2);
    EXPECT_EQ(help.IndexTopic(0), 2);
    EXPECT_EQ(help.IndexTopic(1), 1);
    EXPECT_EQ(help.TopicName(1)->text, "First");
    EXPECT_TRUE(help.TopicName(1)->searchable);
    EXPECT_FALSE(help.TopicName(2)->searchable);
    EXPECT_FALSE(help.TopicName(3));

    std::span<const std::uint8_t> text;
    ASSERT_EQ(help.LoadTopic(2, text), HelpTopicResult::Loaded);
    EXPECT_EQ(std::string(text.begin(), text.end()), "two\rlines");
    ASSERT_EQ(help.LoadTopic(1, text), HelpTopicResult::Loaded);
    EXPECT_EQ(std::string(text.begin(), text.end()), "one");
}

TEST(HelpFile, RefusesMissingWrongSignatureShortAndTooBigFiles) {
    HelpFile help;
    EXPECT_EQ(help.Open("/nonexistent/KELVASTO.HLP"), HelpOpenResult::Missing);

    FileLayout wrong = TwoTopics();
    wrong.signature = "OPH2";
    const TempFile wrongFile(Build(wrong));
    EXPECT_EQ(help.Open(wrongFile.path()), HelpOpenResult::BadSignature);
    EXPECT_FALSE(help.IsOpen());

    const Bytes good = Build(TwoTopics());
    const TempFile tiny(Bytes(good.begin(), good.begin() + 3));
    EXPECT_EQ(help.Open(tiny.path()), HelpOpenResult::BadSignature);
    const TempFile shortHeader(Bytes(good.begin(), good.begin() + 20));
    EXPECT_EQ(help.Open(shortHeader.path()), HelpOpenResult::Damaged);
    const TempFile shortTables(Bytes(good.begin(), good.begin() + 40));
    EXPECT_EQ(help.Open(shortTables.path()), HelpOpenResult::Damaged);

    const TempFile ok(good);
    host::SetAllocationLimit(100);  // less than the 256-byte topic buffer
    EXPECT_EQ(help.Open(ok.path()), HelpOpenResult::OutOfMemory);
    host::SetAllocationLimit(std::nullopt);
    EXPECT_EQ(help.Open(ok.path()), HelpOpenResult::Opened);
}

TEST(HelpFile, TopicErrors) {
    FileLayout layout = TwoTopics();
    layout.topics.push_back({"Absent", true, std::nullopt});
    layout.topics.push_back({"Long", true, Compressed(std::string(300, 'x'))});
    // 150 bytes that decode to 248 characters, fewer than the buffer holds,
    // but the fast first part would overwrite bytes not yet read.
    std::vector<int> grows(220, 1);
    for (int i = 0; i < 26; ++i) grows.insert(grows.end(), {15, 2, 3});
    grows.insert(grows.end(), {0, 0});
    layout.topics.push_back({"Grows", true, Pack(grows)});
    Bytes bytes = Build(layout);
    const TempFile file(bytes);
    HelpFile help;
    ASSERT_EQ(help.Open(file.path()), HelpOpenResult::Opened);
    std::span<const std::uint8_t> text;
    EXPECT_EQ(help.LoadTopic(0, text), HelpTopicResult::NoSuchTopic);
    EXPECT_EQ(help.LoadTopic(6, text), HelpTopicResult::NoSuchTopic);
    EXPECT_EQ(help.LoadTopic(3, text), HelpTopicResult::Absent);
    EXPECT_EQ(help.LoadTopic(4, text), HelpTopicResult::TooLong);  // 450 bytes compressed
    EXPECT_EQ(help.LoadTopic(5, text), HelpTopicResult::TooLong);  // overtakes in a 256-byte buffer
    EXPECT_TRUE(text.empty());

    // A directory entry that points past the end of the file.
    const TempFile cut(Bytes(bytes.begin(), bytes.end() - 150));
    ASSERT_EQ(help.Open(cut.path()), HelpOpenResult::Opened);
    EXPECT_EQ(help.LoadTopic(5, text), HelpTopicResult::Damaged);
    EXPECT_EQ(help.LoadTopic(1, text), HelpTopicResult::Loaded);
}

TEST(HelpFile, ZeroBytesOfAReferenceNumberDoNotEndTheTopic) {
    // References to topics 256 (bytes 0, 1) and 180 (bytes 180, 0).
    const std::string text("a\x04\x00\x01\x05" "b\x05\x04\xB4\x00\x05" "c\x05", 12);
    FileLayout layout;
    layout.topics = {{"Refs", true, Compressed(text)}};
    const TempFile file(Build(layout));
    HelpFile help;
    ASSERT_EQ(help.Open(file.path()), HelpOpenResult::Opened);
    std::span<const std::uint8_t> loaded;
    ASSERT_EQ(help.LoadTopic(1, loaded), HelpTopicResult::Loaded);
    EXPECT_EQ(std::string(loaded.begin(), loaded.end()), text);
}

TEST(HelpFile, DamagedNameOffsetGivesNoName) {
    FileLayout layout = TwoTopics();
    Bytes bytes = Build(layout);
    bytes[kHelpHeaderSize + 2] = 200;  // topic 2's name offset, past the table
    const TempFile file(bytes);
    HelpFile help;
    ASSERT_EQ(help.Open(file.path()), HelpOpenResult::Opened);
    EXPECT_FALSE(help.TopicName(2));
    EXPECT_EQ(help.TopicName(1)->text, "First");
}

}  // namespace
