// The prices and benefits view against packages built with mvbuild: every
// prompt and value in place for a rich and an empty record. Help, the page
// end, ESC and the failure message: common_view_test.cpp.
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "field_table.h"
#include "view_cases.h"
#include "shell/help_topics.h"
#include "views/views.h"

using namespace testsupport;

namespace {

// The rich record holds a currency, two registration prices and seven shipping prices. It also has
// five benefit flags whose keys start with i1b and five with i2b, matching the five true minimum
// and five true maximum entries in kBenefitRows. Last come two benefit texts and a site-license
// flag.
constexpr char kRich[] =
    "ic = Canadian dollars\ni1p = 19.95\ni2p = 1234567.89\n"
    "isc = 0.50\nisn = 1.25\niss = 2.00\nise = 3.10\nisa = 4.00\nisf = 5.55\nisp = 6.75\n"
    "i1bad = yes\ni2bap = yes\ni1bcc = yes\ni2bcc = yes\ni1ben = yes\ni1bpm = yes\ni2bpm = yes\n"
    "i2bsu = yes\ni1bwa = yes\ni2bwa = yes\n"
    "i1v = Standard list of 1,240 stations with free updates by mail for a year\n"
    "i2v = Extended list of 4,600 stations\n"
    "ims = yes\n"
    "[text]\nPrices\n[end]\n";
// With nothing given, text fields are expected blank, while every price field is expected to show
// 0.00, as the table's empty values say.
constexpr char kEmpty[] = "[text]\nNothing\n[end]\n";

struct BenefitRow {
    const char* prompt;
    bool minimum;  // given with the minimum registration in kRich
    // Given with the maximum registration in kRich; it sets the expected value of the second
    // column.
    bool maximum;
};
// One entry per benefit, in page order. Entry j sits on page row 20 + j, so the 35 entries fill
// rows 20 to 54.
const std::array<BenefitRow, 35> kBenefitRows = {{
    {"Additional data files", true, false},
    {"Additional programs", false, true},
    {"BBS or other online support", false, false},
    {"Branding with user's name", false, false},
    {"Bug notices", false, false},
    {"Cheat codes", true, true},
    {"Commissions", false, false},
    {"Contests", false, false},
    {"Customization (screens, printouts, etc.)", false, false},
    {"Data conversion utilities (for other programs)", false, false},
    {"Data conversion utilities (from older versions)", false, false},
    {"Discounts on other programs, merchandise, etc.", false, false},
    {"Enhanced program functionality", true, false},
    {"Free goodies", false, false},
    {"Future versions (license for continued use)", false, false},
    {"Guarantee", false, false},
    {"Hints (hint book, application notes, etc.)", false, false},
    {"Latest version", false, false},
    {"Lifetime support", false, false},
    {"Newsletter", false, false},
    {"Preprinted forms", false, false},
    {"Printed manual", true, true},
    {"Quick reference cards, keyboard templates, etc.", false, false},
    {"Record limitation removal", false, false},
    {"Registration-Reminder-Screen removal", false, false},
    {"Repeated delay screen or slowdown removal", false, false},
    {"Sample data files, templates, examples, etc.", false, false},
    {"Source code", false, false},
    {"Subscription to updated data", false, true},
    {"Time-limit removal", false, false},
    {"Tutorial for use of product", false, false},
    {"Update notices", false, false},
    {"Updates free", false, false},
    {"Voice telephone support", false, false},
    {"Watermark removal", true, true},
}};

// Builds the expected table: ten price rows, two fields per benefit and six rows for the texts and
// availability flags, 86 in all.
std::vector<FieldRow> PricesFields() {
    // The shipping prompts start at column 15 under the "Shipping:" heading on row 7. Their dots
    // still end at column 48, like the price prompts from column 5, so every value starts at 49.
    std::vector<FieldRow> fields = {
        {4, 5, Dots("Currency in which prices are expressed", 44), 49, 20, "Canadian dollars", "", kTopicPrices},
        {5, 5, Dots("Minimum registration price", 44), 49, 20, "19.95", "0.00", kTopicPrices},
        {6, 5, Dots("Maximum registration price", 44), 49, 20, "1234567.89", "0.00", kTopicPrices},
        {7, 15, Dots("within same country", 34), 49, 20, "0.50", "0.00", kTopicPrices},
        {8, 15, Dots("North America", 34), 49, 20, "1.25", "0.00", kTopicPrices},
        {9, 15, Dots("South America", 34), 49, 20, "2.00", "0.00", kTopicPrices},
        {10, 15, Dots("Europe", 34), 49, 20, "3.10", "0.00", kTopicPrices},
        {11, 15, Dots("Asia", 34), 49, 20, "4.00", "0.00", kTopicPrices},
        {12, 15, Dots("Africa", 34), 49, 20, "5.55", "0.00", kTopicPrices},
        {13, 15, Dots("Pacific", 34), 49, 20, "6.75", "0.00", kTopicPrices},
    };
    for (std::size_t j = 0; j < kBenefitRows.size(); ++j) {
        const BenefitRow& b = kBenefitRows[j];
        // For j = 34, "Watermark removal", the row is 54, the box's last inner row, just above the
        // corner checked on row 55.
        const int row = 20 + static_cast<int>(j);
        // The prompt's dots run from column 5 to 53. The minimum value fills columns 54 to 60, and
        // the next push adds the maximum value at 62 to 68 on the same row, with no prompt of its
        // own.
        fields.push_back({row, 5, Dots(b.prompt, 49), 54, 7, b.minimum ? "Yes" : "", "", kTopicBenefits});
        fields.push_back({row, 0, "", 62, 7, b.maximum ? "Yes" : "", "", kTopicBenefits});
    }
    // The minimum text wraps: "Standard list of 1,240 stations with free updates by" is 52
    // characters, and adding " mail" would pass the 54-wide field, so "mail for a year" goes to
    // row 60. The maximum text fits, which leaves row 62 blank.
    const std::vector<FieldRow> tail = {
        {59, 5, Dots("Minimum", 10), 16, 54, "Standard list of 1,240 stations with free updates by", "",
         kTopicBenefits},
        {60, 0, "", 16, 54, "mail for a year", "", kTopicBenefits},
        {61, 5, Dots("Maximum", 10), 16, 54, "Extended list of 4,600 stations", "", kTopicBenefits},
        {62, 0, "", 16, 54, "", "", kTopicBenefits},
        {67, 5, Dots("Site licenses available", 50), 55, 3, "Yes", "", kTopicSiteLicenses},
        {68, 5, Dots("Enhanced, non-shareware version (NSV) available", 50), 55, 3, "", "",
         kTopicNonSharewareVersion},
    };
    fields.insert(fields.end(), tail.begin(), tail.end());
    return fields;
}

// Empty fixture that only names the suite for TEST_F.
class PricesView : public FieldTableTest {};

}  // namespace

// Same two passes as the other views: open the record, run the view, check the table, headings and
// corners, then close.
TEST_F(PricesView, EveryPromptAndValueInPlaceForRichAndEmptyRecords) {
    const std::vector<FieldRow> fields = PricesFields();
    ASSERT_EQ(fields.size(), 86u);
    for (const bool rich : {true, false}) {
        SCOPED_TRACE(rich ? "rich" : "empty");
        Open(rich ? kRich : kEmpty);
        const toolkit::Screen s = Run(ViewPricesBenefits);
        ExpectFields(s, fields, rich);
        // The widths are the headings' exact lengths, so a heading shifted by one column fails.
        EXPECT_EQ(PageText(s, 2, 2, 32), "Registration and Shipping Prices");
        EXPECT_EQ(PageText(s, 7, 5, 9), "Shipping:");
        EXPECT_EQ(PageText(s, 16, 2, 29), "Benefits for Registered Users");
        EXPECT_EQ(PageText(s, 18, 8, 24), "Benefit provided with...");
        EXPECT_EQ(PageText(s, 18, 52, 15), "Minimum Maximum");
        EXPECT_EQ(PageText(s, 57, 2, 36), "Additional Price/Benefit Information");
        EXPECT_EQ(PageText(s, 65, 2, 48), "Availability of Site Licenses and Other Versions");
        for (const auto& [row, column, corner] : std::vector<std::tuple<int, int, std::string>>{
                 {3, 3, "\xDA"}, {14, 70, "\xD9"}, {17, 3, "\xDA"}, {55, 70, "\xD9"},
                 {58, 3, "\xDA"}, {63, 71, "\xD9"}, {66, 3, "\xDA"}, {69, 71, "\xD9"}})
            EXPECT_EQ(PageText(s, row, column, 1), corner) << row << "," << column;
        // Nothing stands in the benefit box but the rich record's "Yes".
        if (!rich) {
            // Columns 54 to 68 cover both value fields and the gap between them, so neither column
            // may show a default for an empty record.
            for (int row = 20; row <= 54; ++row) EXPECT_EQ(PageText(s, row, 54, 15), std::string(15, ' '));
        }
        Close();
    }
}

ContactViewCase testsupport::PricesCase() {
    // Page height 71; the last box's bottom line is row 69, the row of the last corner above. The
    // window's top is then 71 - 17 = 54, so that line is expected on screen row 20, with page rows
    // 70 and 71 blank.
    return {"ViewPricesBenefits", ViewPricesBenefits, kRich, PricesFields(), 71, 69,
            "Not enough memory to view Price information"};
}
