#include <gtest/gtest.h>

#include <string>

#include "shell/help_text.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Chars(const std::vector<HelpCell>& line) {
    std::string s;
    for (const auto& c : line) s.push_back(static_cast<char>(c.ch));
    return s;
}

std::string Colours(const std::vector<HelpCell>& line) {
    std::string s;
    for (const auto& c : line) s.push_back(static_cast<char>('0' + static_cast<int>(c.colour)));
    return s;
}

TEST(HelpLayout, HighlightSwitchesBackToTheOneBefore) {
    const HelpPage page = LayoutHelpTopic(Bytes{'X', 1, 'Y', 1, 'Z'});
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(Chars(page.lines[0]), "XYZ");
    EXPECT_EQ(Colours(page.lines[0]), "010");
}

TEST(HelpLayout, NestingAndItsLimit) {
    // 1 2 3 2 nests four deep (a byte that is not the innermost level opens
    // a new one); a fifth switch (1) is ignored, the next 2 closes the
    // fourth level and 3 the third; the last 3 opens a level again.
    const HelpPage page = LayoutHelpTopic(Bytes{1, 'a', 2, 'b', 3, 'c', 2, 'd', 1, 'e', 2, 'f', 3, 'g', 3, 'h'});
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(Chars(page.lines[0]), "abcdefgh");
    EXPECT_EQ(Colours(page.lines[0]), "12322323");
}

TEST(HelpLayout, LineEndsAndWidth) {
    const HelpPage page = LayoutHelpTopic(Bytes{'a', 13, 'b', 'c', 'd', 12, 13, 'e', 13});
    ASSERT_EQ(page.lines.size(), 4u);
    EXPECT_EQ(Chars(page.lines[0]), "a");
    EXPECT_EQ(Chars(page.lines[1]), "bcd");
    EXPECT_EQ(Chars(page.lines[2]), "");
    EXPECT_EQ(Chars(page.lines[3]), "e");
    EXPECT_EQ(page.width, 3u);
    EXPECT_EQ(LayoutHelpTopic({}).lines.size(), 1u);
}

TEST(HelpLayout, CrossReferences) {
    // "see " then a reference to topic 0x0129 on "Load", then one inside a
    // highlight on the next line, then a colour-only pair of bytes 5.
    const Bytes text = {'s', 'e', 'e', ' ', 4, 0x29, 0x01, 5, 'L', 'o', 'a', 'd', 5, '.', 13,
                        2, 4, 47, 0, 5, 'M', 5, 2, ' ', 5, 'x', 5};
    const HelpPage page = LayoutHelpTopic(text);
    ASSERT_EQ(page.lines.size(), 2u);
    EXPECT_EQ(Chars(page.lines[0]), "see Load.");
    EXPECT_EQ(Colours(page.lines[0]), "000044440");
    EXPECT_EQ(Colours(page.lines[1]), "404");
    ASSERT_EQ(page.references.size(), 2u);
    EXPECT_EQ(page.references[0].topic, 0x0129);
    EXPECT_EQ(page.references[0].line, 0u);
    EXPECT_EQ(page.references[0].column, 4u);
    EXPECT_EQ(page.references[1].topic, 47);
    EXPECT_EQ(page.references[1].line, 1u);
    EXPECT_EQ(page.references[1].column, 0u);
    EXPECT_EQ(page.lines[0][5].reference, 0);
    EXPECT_EQ(page.lines[1][0].reference, 1);
    EXPECT_EQ(page.lines[1][2].reference, -1);  // colour only, nothing to follow
}

TEST(HelpLayout, CutOffReferenceNumberEndsTheText) {
    const HelpPage page = LayoutHelpTopic(Bytes{'a', 4, 7});
    EXPECT_EQ(Chars(page.lines[0]), "a");
    EXPECT_TRUE(page.references.empty());
}

}  // namespace
