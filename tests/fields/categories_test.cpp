/*
 * Tests the category lookup. CategoryMatches compares a text code with a product code level by
 * level. The loader reads category lines and appends each description to the list of every product
 * code in PackageState that the line's code matches. Text goes in through LoadCategoriesFromText,
 * or a file through LoadCategories, and Texts reads each list back as strings. The cases cover
 * line endings, comments, lengths, a missing file, allocation failure and the node bound, and a
 * last test checks the installed CATEGORY.INF as a four-level hierarchy.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "package/categories.h"
#include "support/temp_dir.h"

using testsupport::TempDir;

namespace {

// Copies each node's text in list order, so a whole list compares with one EXPECT_EQ.
std::vector<std::string> Texts(const CategoryList& list) {
    std::vector<std::string> texts;
    for (const CategoryNode& node : list) texts.emplace_back(node.Text());
    return texts;
}

// Passes the text's bytes unchanged as a span, so the view must outlive the call.
CategoryResult FromText(PackageState& state, std::string_view text) {
    return LoadCategoriesFromText(
        state, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

using Texts_ = std::vector<std::string>;

}  // namespace

// Zero pairs in a code act as wildcards for the lower levels: "02000000" matches 2030405 and
// 2999999 but not 3000000. A fully specific code matches only its own value, so "02030405" rejects
// 2030400. "0" and "abc" match every product, leading blanks and a plus sign are read, trailing
// letters are ignored, and "-1" matches -1. The oversized number matches the largest 32-bit value.
TEST(CategoryMatches, LevelsOfTheProductCode) {
    const struct {
        const char* code;
        std::int32_t product;
        bool match;
    } cases[] = {
        {"02000000", 2030405, true},   {"02030000", 2030405, true},  {"02030400", 2030405, true},
        {"02030405", 2030405, true},   {"02030406", 2030405, false}, {"02040000", 2030405, false},
        {"02000000", 2999999, true},   {"02000000", 3000000, false}, {"02030405", 2030400, false},
        {"01000000", 0, false},        {"0", 0, true},               {"0", 12345678, true},
        {"abc", 12345678, true},       {"  +02030405", 2030405, true}, {"02030405xyz", 2030405, true},
        {"-1", -1, true},              {"99999999999999999999", 2147483647, true},
    };
    for (const auto& c : cases) EXPECT_EQ(CategoryMatches(c.code, c.product), c.match) << c.code << " " << c.product;
}

TEST(LoadCategories, LinesApplyInFileOrderToEveryMatchingCode) {
    PackageState state;
    // One list per product code. Codes at index 0 and 3 are equal, so their lists must come out
    // alike yet separate.
    state.productCodes = {2030405, 2990000, 0, 2030405, 1000000};
    // The expected lists show that ";" lines, blank lines and whitespace-only lines add nothing,
    // and that only one separator after the code is removed. A lone CR ends a description, and
    // "00000000 never used" after it reaches no list. Neither "02990000" line adds an entry.
    const std::string text =
        "; comment line\r\n"
        ";02000000 commented out\r\n"
        "\r\n"
        "   \t  \r\n"
        "02000000 Hardware\r\n"
        "02030000   Printers\r\n"          // blanks past the one separator stay
        "02030400\tLaser printers\n"
        "02030405 Colour laser printers\r"
        "00000000 never used\r\n"
        "02990000\r\n"                     // a code without description
        "02990000 \r\n"                    // an empty description
        "garbage applies to all\r\n"
        "01000000 Software";               // no line end at the end of the file
    // Lines apply in file order, so code 1000000 gets "applies to all" before "Software".
    EXPECT_EQ(FromText(state, text), CategoriesLoaded);
    EXPECT_EQ(Texts(state.categoryLists[0]),
              (Texts_{"Hardware", "  Printers", "Laser printers", "Colour laser printers", "applies to all"}));
    EXPECT_EQ(Texts(state.categoryLists[1]), (Texts_{"Hardware", "applies to all"}));
    EXPECT_EQ(Texts(state.categoryLists[2]), (Texts_{"applies to all"})) << "code 0 matches only value 0";
    EXPECT_EQ(Texts(state.categoryLists[3]), Texts(state.categoryLists[0])) << "each code has its own copy";
    EXPECT_EQ(Texts(state.categoryLists[4]), (Texts_{"applies to all", "Software"}));
}

TEST(LoadCategories, LongDescriptionsAndLines) {
    PackageState state;
    state.productCodes = {1000000, 0, 0, 0, 0};
    const std::string hundred(100, 'd');
    // 300 characters: the first 254 are one line, the rest a line of their own.
    const std::string longLine = "01000000 " + std::string(245, 'a') + "01000000 tail" + std::string(33, 'b');
    // The 100-character description is cut to 79. The long line breaks after 9 + 245 = 254
    // characters, so "01000000 tail..." is read as its own line with a 37-character description.
    // The 0x1A byte ends reading, so "after end" is never added.
    const std::string text = "01000000 " + hundred + "\r\n" + longLine + "\r\n\x1A" "01000000 after end\r\n";
    // Only the lists are checked here, not the result.
    FromText(state, text);
    EXPECT_EQ(Texts(state.categoryLists[0]),
              (Texts_{std::string(79, 'd'), std::string(79, 'a'), "tail" + std::string(33, 'b')}));
}

TEST(LoadCategories, MissingFileLeavesOneExplanation) {
    TempDir dir;
    PackageState state;
    state.productCodes = {1000000, 0, 0, 0, 0};
    // With no file in the directory the result is CategoriesNoFile. Only the first list gets the
    // explanation, and the four lists of code 0 stay empty.
    EXPECT_EQ(LoadCategories(state, dir.path() + "/"), CategoriesNoFile);
    EXPECT_EQ(Texts(state.categoryLists[0]),
              (Texts_{"(text descriptions unavailable; no CATEGORY.INF file with KELVASTO.EXE)"}));
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(state.categoryLists[i].empty());
}

TEST(LoadCategories, ReadsTheFileBesideTheProgramAndReplacesTheLists) {
    TempDir dir;
    testsupport::WriteText(dir / "CATEGORY.INF", "01000000 Software\r\n01010000  Utilities\r\n");
    PackageState state;
    state.productCodes = {1010203, 0, 0, 0, 0};
    // Loading twice, with and without a trailing slash, keeps each description once, so a load
    // replaces the lists rather than adding to them. The double blank after 01010000 leaves one
    // blank, since only one separator is removed.
    EXPECT_EQ(LoadCategories(state, dir.path()), CategoriesLoaded);
    EXPECT_EQ(LoadCategories(state, dir.path() + "/"), CategoriesLoaded);
    EXPECT_EQ(Texts(state.categoryLists[0]), (Texts_{"Software", " Utilities"}));
}

TEST(LoadCategories, OutOfMemoryKeepsWhatWasRead) {
    PackageState state;
    state.productCodes = {1000000, 1000000, 0, 0, 0};
    // Each line matches both codes, applied in list order. The expected lists keep "one" for both
    // and "two" for the first, three entries in all, then stop where "two" is due for the second;
    // "three" is never added.
    host::SetAllocationLimit(3 * kCategoryTextSize);
    const CategoryResult result = FromText(state, "01000000 one\r\n01000000 two\r\n01000000 three\r\n");
    host::SetAllocationLimit(std::nullopt);  // before any assertion can return
    EXPECT_EQ(result, CategoriesOutOfMemory);
    EXPECT_EQ(Texts(state.categoryLists[0]), (Texts_{"one", "two"}));
    EXPECT_EQ(Texts(state.categoryLists[1]), (Texts_{"one"}));
}

// A hostile file of 10 MB of lines that apply to every code would cost
// gigabytes in nodes; the reading stops at the program's own bound.
TEST(LoadCategories, HugeFileStopsAtTheMemoryBound) {
    std::string text;
    while (text.size() < (10u << 20)) text += "0 everything\r\n";
    PackageState state;
    EXPECT_EQ(FromText(state, text), CategoriesOutOfMemory);
    std::size_t nodes = 0;
    for (const CategoryList& list : state.categoryLists) nodes += list.size();
    // The count over every list must be exactly kMaxCategoryNodes, even though the result is
    // reported as out of memory.
    EXPECT_EQ(nodes, kMaxCategoryNodes);
}

// The program's own category file: well formed, and every code's parent
// levels are there to describe it.
TEST(CategoryFile, IsAWellFormedHierarchy) {
    // Binary mode keeps the CR LF line ends intact for the checks below.
    std::ifstream in(std::string(KELVASTO_BIN_DIR) + "/CATEGORY.INF", std::ios::binary);
    ASSERT_TRUE(in) << "CATEGORY.INF is installed beside the executables";
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::map<long, std::string> codes;
    std::size_t pos = 0, lineNumber = 0;
    long previous = -1;
    while (pos < text.size()) {
        ++lineNumber;
        // Every line, the last included, must end in CR LF.
        const std::size_t end = text.find("\r\n", pos);
        ASSERT_NE(end, std::string::npos) << "line " << lineNumber << " ends with CR LF";
        const std::string line = text.substr(pos, end - pos);
        pos = end + 2;
        ASSERT_EQ(line.find_first_of("\r\n\t"), std::string::npos) << "line " << lineNumber;
        if (line.empty() || line[0] == ';') continue;
        // A code line needs eight digits, a blank at index 8 and at least one description
        // character.
        ASSERT_GT(line.size(), 9u) << line;
        ASSERT_EQ(line[8], ' ') << line;
        const std::string code = line.substr(0, 8);
        ASSERT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << line;
        const long value = std::stol(code);
        // Codes must strictly ascend; previous starts at -1, so code 0 could come first.
        EXPECT_GT(value, previous) << "codes ascend: " << line;
        previous = value;
        const std::string description = line.substr(9);
        // 79 is the length the loader keeps, as the long-description test shows, so no installed
        // description gets cut.
        EXPECT_LE(description.size(), 79u) << line;
        EXPECT_NE(description.find_first_not_of(' '), std::string::npos) << line;
        codes[value] = description;
    }
    EXPECT_GE(codes.size(), 200u);
    for (const auto& [value, description] : codes) {
        for (long unit : {1000000L, 10000L, 100L}) {
            // Rounding down to each level gives the parents: 2030405 needs 2000000, 2030000 and
            // 2030400. A top code such as 2000000 is its own parent at every level.
            const long parent = value / unit * unit;
            EXPECT_TRUE(codes.count(parent)) << value << " lacks its level " << parent;
        }
    }
    // One entry per product nature at the top.
    std::set<long> top;
    for (const auto& [value, description] : codes)
        if (value % 1000000 == 0) top.insert(value / 1000000);
    EXPECT_GE(top.size(), 8u);

    // Through the reader: a most specific code gets its four levels in order.
    PackageState state;
    // Map order makes the sample the largest code with a nonzero last level.
    long sample = 0;
    for (const auto& [value, description] : codes)
        if (value % 100 != 0) sample = value;
    ASSERT_NE(sample, 0);
    state.productCodes = {static_cast<std::int32_t>(sample), 0, 0, 0, 0};
    EXPECT_EQ(LoadCategories(state, KELVASTO_BIN_DIR), CategoriesLoaded);
    std::vector<std::string> expected;
    // For a sample of 2030405 the expected list holds the descriptions of 2000000, 2030000,
    // 2030400 and 2030405, in that order; the parent check above has already found all four.
    for (long unit : {1000000L, 10000L, 100L, 1L}) expected.push_back(codes[sample / unit * unit]);
    EXPECT_EQ(Texts(state.categoryLists[0]), expected);
    // The second product code is 0, and its list must stay empty.
    EXPECT_TRUE(state.categoryLists[1].empty());
}
