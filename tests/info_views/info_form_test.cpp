// The helpers every view's field texts are made with.
#include <optional>
#include <string>

#include "support/view_fixture.h"
#include "views/info_form.h"

using namespace testsupport;

namespace {

TEST(InfoFormTexts, PadTextFillsToTheWidthAndKeepsLongerTextsWhole) {
    struct PadCase {
        std::optional<std::string_view> text;
        char fill;
        int width;
        const char* padded;
    };
    const PadCase cases[] = {
        {"Voice", '.', 9, "Voice...."}, {"Voice", ' ', 5, "Voice"},   {"Voice", '.', 3, "Voice"},
        {std::nullopt, ' ', 3, "   "},  {"", '.', 2, ".."},           {"x", ' ', 0, "x"},
    };
    for (const PadCase& c : cases) EXPECT_EQ(PadText(c.text, c.fill, c.width), c.padded) << c.padded;
    EXPECT_EQ(PromptText("Voice", 9), "Voice....");
}

class InfoFormFetch : public ViewTest {};

TEST_F(InfoFormFetch, LinesFlagsAndPlainValuesOfTheLoadedPackage) {
    Open("aa = 1 Quay Street | Mystic | USA\nama = yes\npp = Quillpad\n"
         "pr = one two three four five six seven\n[text]\nx\n[end]\n", 25);
    // Line arrays by line; a wrapped text by line at its width and limit.
    EXPECT_EQ(FetchLine("aa", 30, 0, 1), "1 Quay Street");
    EXPECT_EQ(FetchLine("aa", 30, 0, 3), "USA");
    EXPECT_EQ(FetchLine("aa", 30, 0, 4), std::nullopt);
    EXPECT_EQ(FetchLine("aa", 30, 0, 0), std::nullopt);
    EXPECT_EQ(FetchLine("pr", 10, 0, 2), "three four");
    EXPECT_EQ(FetchLine("pr", 10, 2, 3), std::nullopt);  // past the line limit
    EXPECT_EQ(FetchLine("pe", 40, 1, 1), std::nullopt);  // an empty text
    EXPECT_EQ(LineValue("aa", 8, 0, 2), "Mystic  ");
    EXPECT_EQ(LineValue("aa", 8, 0, 9), "        ");
    EXPECT_EQ(PlainValue("pp", 10), "Quillpad  ");
    EXPECT_EQ(PlainValue("pr", 10), "one two   ");
    EXPECT_EQ(FlagText("ama"), "Yes");
    EXPECT_EQ(FlagText("ams"), "   ");
    EXPECT_EQ(FlagText("ams", true), "No ");
}

}  // namespace
