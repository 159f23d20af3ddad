// The product view against packages built with mvbuild: every prompt and
// value where the page puts it, the page's record-dependent shape, help
// per field, leaving with ESC, and the failure message.
#include <cstdio>
#include <string>
#include <vector>

#include "package/categories.h"
#include "shell/help_topics.h"
#include "support/view_fixture.h"
#include "views/product_view.h"
#include "views/views.h"

using namespace testsupport;
using toolkit::KeyCode;

namespace {

// count words of ten characters, prefix and number: "reason0001 reason0002".
std::string Words(const std::string& prefix, int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "%s%0*d", prefix.c_str(), static_cast<int>(10 - prefix.size()), i);
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

std::string Dots(const std::string& prompt, int width) { return prompt + std::string(width - prompt.size(), '.'); }

std::string RichProduct() {
    return "pp = Quillpad\npe = Word processor for writers\npv = 3.2b\npt = 03/15/1995\n"
           "pr = " + Words("reason", 1, 14) + "\n"
           "py = Book\ngt = 5\nama = yes\namb = yes\namp = yes\n"
           "amx = " + Words("other", 1, 7) + "\n"
           "pd4 = " + Words("short", 1, 40) + "\n"
           "pc1 = 01010201\npc3 = 02000000\n"
           "pk = " + Words("keyword", 1, 7) + "\n"
           "ppt = QUILL32\nppn = 0\nht = 1\n"
           "ppl = " + Words("list", 1, 5) + "\n"
           "ppc = " + Words("cis", 1, 4) + "\n"
           "px = " + Words("old", 1, 7) + "\n"
           "ph = GIF, PCX and BMP\n"
           "prrr = 4711\nprrvn = 3\nprrvt = 4\nprrnn = 0\nprrnt = 0\nprrst = 2\nprrln = 5\nprrlt = 7\n"
           "pd6 = " + Words("long", 1, 20) + "\n"
           "[text]\nQuillpad\n[end]\n";
}

constexpr char kEmptyProduct[] = "[text]\nNothing\n[end]\n";

struct Placed {
    int row;
    int column;
    std::string text;
};

class ProductView : public ViewTest {
protected:
    toolkit::Screen Show(std::initializer_list<KeyCode> keys = {}) { return Run(ViewProduct, keys); }

    void ExpectPlaced(const toolkit::Screen& screen, const std::vector<Placed>& items) {
        for (const Placed& p : items)
            EXPECT_EQ(PageText(screen, p.row, p.column, static_cast<int>(p.text.size())), p.text)
                << "page row " << p.row << ", column " << p.column;
    }

    static std::string Pad(const std::string& text, int width) {
        return text.size() >= static_cast<std::size_t>(width) ? text.substr(0, width)
                                                               : text + std::string(width - text.size(), ' ');
    }
};

TEST_F(ProductView, RichRecordEveryPromptAndValueInPlace) {
    SetFieldText(config.dateFormat, "dd.mm.Y");
    Open(RichProduct());
    // Descriptions for the five codes, as CATEGORY.INF would give them.
    const std::string categories = "01000000 Software\n01010000 Business\n01010200 Word processing\n"
                                   "01010201 Word processors\n02000000 Data\n";
    LoadCategoriesFromText(LoadedPackage(), std::span(reinterpret_cast<const std::uint8_t*>(categories.data()),
                                                      categories.size()));
    const toolkit::Screen s = Show();
    std::vector<Placed> items = {
        {2, 2, "Basic Product/Version Information"},
        {4, 5, Dots("Product Name", 27)}, {4, 32, Pad("Quillpad", 40)},
        {5, 5, Dots("Name extension", 27)}, {5, 32, Pad("Word processor for writers", 40)},
        {6, 5, Dots("Version number", 27)}, {6, 32, Pad("3.2b", 40)},
        {7, 5, Dots("Version date", 27)}, {7, 32, Pad("15.3.1995", 40)},
        {8, 5, Dots("Reason for version", 21)}, {8, 26, Pad(Words("reason", 1, 4), 46)},
        {9, 26, Pad(Words("reason", 5, 8), 46)}, {10, 26, Pad(Words("reason", 9, 12), 46)},
        {11, 26, Pad(Words("reason", 13, 14), 46)},
        {12, 5, Dots("Nature of product", 27)}, {12, 32, Pad("Book", 40)},
        {13, 5, Dots("Distribution type", 20)}, {14, 8, Pad("Shareware, freely distributable by all channels", 64)},
        {15, 5, Dots("Author trade associations", 27)}, {15, 32, Pad("ASP ASAD SPA ", 40)},
        {16, 8, "Other..."}, {16, 16, Pad(Words("other", 1, 4), 50)}, {17, 16, Pad(Words("other", 5, 7), 50)},
        {20, 2, "Short Product Description (long description is at bottom)"},
        {34, 2, "Categories"},
        {36, 5, "01010201"}, {36, 15, Pad("Software; Business; Word processing; Word processors", 55)},
        {37, 15, Pad("", 55)},
        {38, 5, "00000000"}, {38, 15, Pad("", 55)},
        {40, 5, "02000000"}, {40, 15, Pad("Data", 55)},
        {42, 5, "00000000"}, {44, 5, "00000000"},
        {48, 2, "Keywords"}, {50, 5, Pad(Words("keyword", 1, 6), 65)}, {51, 5, Pad(Words("keyword", 7, 7), 65)},
        {54, 2, "Packaging Into Compressed Files, Misc."},
        {56, 5, Dots("This package", 21)}, {56, 26, Pad("QUILL32 (primary package of set)", 44)},
        {57, 5, Dots("List of packages", 21)}, {57, 26, Pad(Words("list", 1, 4), 44)},
        {58, 26, Pad(Words("list", 5, 5), 44)},
        {59, 5, Dots("CompuServe packages", 21)}, {59, 26, Pad(Words("cis", 1, 4), 44)}, {60, 26, Pad("", 44)},
        {61, 5, Dots("Obsolete packages", 21)}, {61, 26, Pad(Words("old", 1, 4), 44)},
        {62, 26, Pad(Words("old", 5, 7), 44)},
        {63, 5, Dots("Screenshot types", 21)}, {63, 26, Pad("GIF, PCX and BMP", 44)},
        {66, 2, "Recreational Software Advisory Council (RSAC) Rating"},
        {68, 5, Dots("Registration Number", 19)}, {68, 26, Pad("4711", 8)},
        {69, 7, Dots("Violence", 14)}, {69, 21, "2   "}, {69, 26, Pad("Creatures killed", 44)},
        {70, 7, Dots("Nudity/Sex", 14)}, {70, 21, "None"}, {70, 26, Pad("", 44)},
        {71, 26, Pad("Clothed sexual touching", 44)},
        {72, 7, Dots("Language", 14)}, {72, 21, "4   "},
        {72, 26, Pad("Crude or explicit sexual references", 44)},
        {75, 2, "Long Description"},
        {77, 5, Pad(Words("long", 1, 6), 65)}, {78, 5, Pad(Words("long", 7, 12), 65)},
        {79, 5, Pad(Words("long", 13, 18), 65)}, {80, 5, Pad(Words("long", 19, 20), 65)},
    };
    // Short description: ten lines of four words.
    for (int k = 1; k <= 10; ++k) items.push_back({21 + k, 5, Pad(Words("short", 4 * k - 3, 4 * k), 45)});
    ExpectPlaced(s, items);
    // Boxes: the corners of each section's box.
    const std::vector<Placed> corners = {
        {3, 3, "\xDA"},  {18, 73, "\xD9"}, {21, 3, "\xDA"}, {32, 51, "\xD9"}, {35, 3, "\xDA"}, {46, 71, "\xD9"},
        {49, 3, "\xDA"}, {52, 71, "\xD9"}, {55, 3, "\xDA"}, {64, 71, "\xD9"}, {67, 3, "\xDA"}, {73, 71, "\xD9"},
        {76, 3, "\xDA"}, {81, 71, "\xD9"},
    };
    ExpectPlaced(s, corners);
}

TEST_F(ProductView, EmptyRecordShowsPromptsBlanksAndWhatFormattingGivesForZero) {
    Open(kEmptyProduct);
    const toolkit::Screen s = Show();
    ExpectPlaced(s, {
        {4, 5, Dots("Product Name", 27)}, {4, 32, Pad("", 40)},
        {7, 5, Dots("Version date", 27)},
        {8, 5, Pad("Reason for version", 21)},  // no reason: the prompt pads with blanks
        {8, 26, Pad("", 46)},
        {12, 32, Pad("Software", 40)},
        {14, 8, Pad("\"Commercial\" product, not distributable as shareware", 64)},
        {15, 5, Dots("Author trade associations", 27)}, {15, 32, Pad("", 40)},
        {16, 8, "Other..."}, {16, 16, Pad("", 50)},
        {36, 5, "00000000"}, {36, 15, Pad("", 55)}, {44, 5, "00000000"},
        {56, 5, Dots("This package", 21)}, {56, 26, Pad(" (secondary package of set)", 44)},
        {57, 5, Dots("List of packages", 21)}, {63, 5, Dots("Screenshot types", 21)}, {63, 26, Pad("", 44)},
        // No RSAC section; the long description box is empty.
        {66, 2, "Long Description  "}, {67, 3, "\xDA"}, {68, 3, "\xC0"}, {68, 71, "\xD9"}, {70, 2, "  "},
    });
    EXPECT_EQ(PageText(s, 69, 1, 73), std::string(73, ' '));
}

// The page's shape: RSAC present or not, and the long description's lines.
TEST_F(ProductView, PageArithmeticFollowsRsacAndLongDescription) {
    struct ShapeCase {
        const char* name;
        std::string fields;
        int heading;     // D
        int lines;       // n
        int lastField;   // the last field's number
    };
    const std::string longText = "pd6 <<END\n" + [] {
        std::string text;
        for (int i = 1; i <= 120; ++i) text += "line" + std::to_string(i) + "\r\n\r\n";
        return text;
    }() + "END\n";
    const ShapeCase cases[] = {
        {"no RSAC, no long text", "prrr = 0\n", 66, 0, 47},
        {"RSAC number, no long text", "prrr = 1\n", 75, 0, 55},
        {"no RSAC, three lines", "pd6 = " + Words("long", 1, 18) + "\n", 66, 3, 50},
        {"RSAC, three lines", "prrr = 65535\npd6 = " + Words("long", 1, 18) + "\n", 75, 3, 58},
        {"no RSAC, over 99 lines", longText, 66, 99, 146},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.fields + "[text]\nx\n[end]\n");
        const ProductShape shape = MeasureProduct();
        EXPECT_EQ(shape.LongRow(), c.heading);
        EXPECT_EQ(shape.longLines, c.lines);
        EXPECT_EQ(shape.FirstLongLine(), c.heading == 75 ? 56 : 48);
        const toolkit::Screen s = Show({toolkit::kKeyCtrlEnd, toolkit::kKeyF1});
        EXPECT_EQ(PageText(s, c.heading, 2, 16), "Long Description");
        EXPECT_EQ(PageText(s, c.heading + 1, 3, 1), "\xDA");
        EXPECT_EQ(PageText(s, c.heading + c.lines + 2, 3, 1), "\xC0");
        EXPECT_EQ(PageText(s, 66, 2, 6), c.heading == 75 ? "Recrea" : "Long D");
        ASSERT_FALSE(helps.empty());
        EXPECT_EQ(helps.back().field, c.lastField);
        EXPECT_EQ(helps.back().topic, c.lines > 0 ? kTopicDescriptions : (c.heading == 75 ? kTopicRsacRating
                                                                                             : kTopicScreenshots));
        CloseDesktop();
        CloseToolkit();
        console = nullptr;
        helps.clear();
    }
}

TEST_F(ProductView, F1GivesEachFieldsTopic) {
    Open(RichProduct());
    std::vector<HelpRequest> expected;
    const auto topics = [&](int from, int to, unsigned topic) {
        for (int f = from; f <= to; ++f) expected.push_back({f, topic});
    };
    topics(0, 1, kTopicProductName);
    topics(2, 7, kTopicVersionFields);
    topics(8, 9, kTopicNatureAndType);
    topics(10, 12, kTopicTradeAssociations);
    topics(13, 22, kTopicDescriptions);
    topics(23, 39, kTopicCategories);
    topics(40, 46, kTopicPackaging);
    topics(47, 47, kTopicScreenshots);
    topics(48, 55, kTopicRsacRating);
    topics(56, 59, kTopicDescriptions);
    std::vector<KeyCode> keys;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        keys.push_back(toolkit::kKeyF1);
        keys.push_back(toolkit::kKeyTab);
    }
    for (KeyCode key : keys) console->AddKey(key);
    Show();
    EXPECT_EQ(helps, expected);
}

TEST_F(ProductView, EscRestoresTheScreenAndTheWindowShowsPageRows1To17) {
    Open(RichProduct(), 25);
    const toolkit::Screen first = Show({toolkit::kKeyPgDn, toolkit::kKeyDown});
    EXPECT_EQ(Cells(after), Cells(before));
    // Inner columns 4 to 76, rows 6 to 22; the double frame around them.
    EXPECT_EQ(first.Text(3, 5, 1), "\xC9");
    EXPECT_EQ(first.Text(77, 23, 1), "\xBC");
    EXPECT_EQ(first.Text(5, 7, 33), "Basic Product/Version Information");  // page row 2
    EXPECT_EQ(first.Text(19, 22, 10), "other00005");                       // page row 17
    EXPECT_EQ(first.Text(21, 5, 38), " View Product Descriptive Information ");
    EXPECT_EQ(first.Text(31, 23, 19), " F1=Help  ESC=Done ");
    EXPECT_EQ(first.RowText(25).substr(0, 46), "  Press F1 for field-specific help information");
}

TEST_F(ProductView, PageMemoryRefusedShowsTheFailureMessage) {
    Open(RichProduct(), 25);
    host::SetAllocationLimit(LoadedPackage().recordMemory.size() + LoadedPackage().textMemory.size() + 100);
    const toolkit::Screen s = Show();
    host::SetAllocationLimit(std::nullopt);
    EXPECT_NE(s.RowText(17).find("Not enough memory to view Product information"), std::string::npos);
    EXPECT_EQ(Cells(after), Cells(before));
}

TEST(ProductTexts, RsacNamesAndUndefinedNumbers) {
    struct LevelCase {
        long level;
        const char* name;
    };
    for (const LevelCase& c : {LevelCase{0, "None"}, {1, "All"}, {2, "1"}, {5, "4"}, {6, "?"}, {15, "?"}})
        EXPECT_EQ(RsacLevelName(c.level), c.name) << c.level;
    struct DescriptorCase {
        int list;
        long number;
        const char* text;
    };
    const DescriptorCase cases[] = {
        {RsacViolence, 0, ""},
        {RsacViolence, -1, ""},
        {RsacViolence, 1, "Fighting; no injuries"},
        {RsacViolence, 14, "Wanton and gratuitous violence and rape"},
        {RsacViolence, 15, "Unknown descriptor 15"},
        {RsacNudity, 5, "Provocative frontal nudity"},
        {RsacNudity, 6, "Unknown descriptor 6"},
        {RsacSex, 6, "Sex crimes"},
        {RsacSex, 7, "Unknown descriptor 7"},
        {RsacLanguage, 7, "Crude or explicit sexual references"},
        {RsacLanguage, 8, "Unknown descriptor 8"},
    };
    for (const DescriptorCase& c : cases) EXPECT_EQ(RsacDescriptorText(c.list, c.number), c.text) << c.number;
}

// Category descriptions joined with "; " up to 108 characters; the one
// that would pass the limit starts the text again after "...".
TEST_F(ProductView, CategoryTextRestartsWhereItWouldPass108Characters) {
    Open("pc1 = 01010101\npc2 = 02020202\n[text]\nx\n[end]\n");
    const std::string a(40, 'a'), b(40, 'b'), c(40, 'c'), d(40, 'd'), e(50, 'e'), f(58, 'f');
    const std::string categories = "01000000 " + a + "\n01010000 " + b + "\n01010100 " + c + "\n01010101 " + d +
                                   "\n02000000 " + e + "\n02020000 " + f + "\n02020200 g\n";
    LoadCategoriesFromText(LoadedPackage(), std::span(reinterpret_cast<const std::uint8_t*>(categories.data()),
                                                      categories.size()));
    EXPECT_EQ(CategoryText(1), "..." + c + "; " + d);
    EXPECT_EQ(CategoryText(2), "...g");  // e; f is exactly 108 long and still joined
    EXPECT_EQ(CategoryText(3), "");
    const toolkit::Screen s = Show();
    ExpectPlaced(s, {{36, 15, Pad("..." + c + ";", 55)}, {37, 15, Pad(d, 55)}, {38, 15, Pad("...g", 55)},
                     {39, 15, Pad("", 55)}, {40, 15, Pad("", 55)}});
}

}  // namespace
