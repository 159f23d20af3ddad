// The distributor list and one distributor's view against packages built
// with mvbuild: the list's lines, the view's fields, the page's shape as
// the record's prices and payment flags decide it, help per field, the way
// back from the view to the list, and the two failure messages.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "field_table.h"
#include "package/field_fetch.h"
#include "shell/help_topics.h"
#include "views/distributors.h"
#include "views/views.h"

using namespace testsupport;

namespace {

// r1 has both sections, r2 nothing but its region, r3 the payments only.
constexpr char kDistributors[] =
    "r1r = Scandinavia\n"
    "r1a = Nordic Shareware AB | Box 1234 | Storgatan 5 | 114 51 Stockholm | Sweden | Nordic region\n"
    "r1t = 020 555 100\nr1p = +46 8 555 1000\nr1f = +46 8 555 1001\n"
    "r1ms = yes\nr1mp = yes\nr1mc = yes\n"
    "r1c = Swedish kronor\nr1i1 = 150.00\nr1i2 = 225.00\nr1sc = 10.00\nr1sn = 40.00\nr1ss = 45.00\n"
    "r1se = 20.00\nr1sa = 50.00\nr1sf = 55.00\nr1sp = 60.00\n"
    "r1ca = yes\nr1cd = yes\nr1xmi = yes\nr1xbs = yes\nr1xa = yes\nr1xoh = yes\n"
    "r2r = Benelux\n"
    "r3r = Iberia\nr3a = Software Iberica SL | Calle Mayor 1 | Madrid\nr3mo = yes\nr3mc = yes\nr3cm = yes\nr3xd = yes\n"
    "[text]\nDistributors\n[end]\n";

// Builds the expected rows for the contact part of the page: the region, six address lines, three
// phone numbers and the two support answers. By the positions the prices loop names, each row
// gives the row, column, prompt, value and help topic.
std::vector<FieldRow> ContactFields(const std::string& region, const std::vector<std::string>& address,
                                    const std::vector<std::string>& phones, const std::string& handles,
                                    const std::string& sole) {
    const unsigned contact = kTopicDistributorContact;
    // Address lines past those given are blank, so an empty list gives six blank lines.
    const auto line = [&address](std::size_t k) { return k < address.size() ? address[k] : std::string(); };
    return {
        {4, 0, "", 5, 30, region, "", contact},
        {9, 0, "", 5, 30, line(0), "", contact},
        {9, 42, Dots("No-toll", 9), 51, 19, phones[0], "", contact},
        {10, 0, "", 5, 30, line(1), "", contact},
        {10, 42, Dots("Voice", 9), 51, 19, phones[1], "", contact},
        {11, 0, "", 5, 30, line(2), "", contact},
        {11, 42, Dots("FAX", 9), 51, 19, phones[2], "", contact},
        {12, 0, "", 5, 30, line(3), "", contact},
        {13, 0, "", 5, 30, line(4), "", contact},
        {14, 0, "", 5, 30, line(5), "", contact},
        {19, 5, Dots("Distributor handles support in indicated region?", 51), 56, 3, handles, "",
         kTopicDistributorList},
        {20, 5, Dots("Distributor provides sole support in region?", 51), 56, 3, sole, "", kTopicDistributorList},
    };
}

// The card and payment fields from heading row d, with the set flags.
void AddPaymentFields(std::vector<FieldRow>& fields, int d, const std::vector<int>& cardsSet,
                      const std::vector<int>& paymentsSet) {
    // Cards take rows d + 2 to d + 7 in this order; with d = 37 that is rows 39 to 44.
    const char* cards[] = {"Access/Eurocard", "American Express (or Optima)", "Diner's Club", "Discover",
                           "MasterCard", "Visa"};
    for (int i = 0; i < 6; ++i) {
        const bool set = std::find(cardsSet.begin(), cardsSet.end(), i) != cardsSet.end();
        fields.push_back({d + 2 + i, 5, Dots(cards[i], 31), 36, 3, set ? "Yes" : "", "", kTopicCreditCards});
    }
    // Prompt, and the row below d + 10 it stands on.
    const std::vector<std::pair<const char*, int>> payments = {
        {"Issued in recipient's country", 3},
        {"International", 4},
        {"Within country (incl. branch, recip currency)", 6},
        {"Sender's bank, sender's hard currency", 7},
        {"Sender's hard currency, bank in recipient's country", 8},
        {"Other (usually, soft currency)", 9},
        {"Within country (incl. branch, recip currency)", 11},
        {"Sender's bank, sender's hard currency", 12},
        {"Sender's hard currency, bank in recipient's country", 13},
        {"Other (usually, soft currency)", 14},
        {"Within country (i.e., in recipient's currency)", 16},
        {"In sender's hard currency", 17},
        {"Other (usually, soft currency)", 18},
        {"Within country", 20},
        {"Other", 21},
        {"American Express Money Order", 23},
        {"EuroCheques, recipient's currency, card nbr on back", 24},
        {"Electronic funds transfer to recipient's account", 25},
        {"Purchase order numbers accepted most major firms", 27},
        {"Purchase order hardcopy accepted most major firms", 28},
    };
    // Payment rows run from d + 13 to d + 38. For d = 37, the first lies at 50, just below the
    // Postal Money Orders heading at 49, and the last at 75, one row above the box bottom at 76.
    for (std::size_t i = 0; i < payments.size(); ++i) {
        const bool set = std::find(paymentsSet.begin(), paymentsSet.end(), static_cast<int>(i)) != paymentsSet.end();
        // The prompt's last dot lies under the value, drawn over it.
        fields.push_back({d + 10 + payments[i].second, 8, Dots(payments[i].first, 57), 65, 3, set ? "Yes" : "", "",
                          kTopicPaymentForms});
    }
}

std::vector<FieldRow> FirstDistributorFields() {
    std::vector<FieldRow> fields =
        ContactFields("Scandinavia",
                      {"Nordic Shareware AB", "Box 1234", "Storgatan 5", "114 51 Stockholm", "Sweden", "Nordic region"},
                      {"020 555 100", "+46 8 555 1000", "+46 8 555 1001"}, "Yes", "No");
    // These are rows 25 to 34. Prompts at column 5 get 44 dots and those at column 15 get 34, so
    // every prompt reaches column 49, where the value goes.
    const std::vector<std::tuple<int, int, const char*, const char*>> prices = {
        {25, 5, "Currency in which prices are expressed", "Swedish kronor"},
        {26, 5, "Minimum registration price", "150.00"},
        {27, 5, "Maximum registration price", "225.00"},
        {28, 15, "within same country", "10.00"},
        {29, 15, "North America", "40.00"},
        {30, 15, "South America", "45.00"},
        {31, 15, "Europe", "20.00"},
        {32, 15, "Asia", "50.00"},
        {33, 15, "Africa", "55.00"},
        {34, 15, "Pacific", "60.00"},
    };
    for (const auto& [row, column, prompt, value] : prices)
        fields.push_back({row, column, Dots(prompt, column == 5 ? 44 : 34), 49, 20, value, "", kTopicPrices});
    // The expected Yes values are cards 1 and 3 and payment forms 1, 6, 15 and 19, counted from
    // zero in the lists above.
    AddPaymentFields(fields, 37, {1, 3}, {1, 6, 15, 19});
    return fields;
}

// Fixture that records, in listHelps, the topic of each help request made from a pick list.
class Distributors : public FieldTableTest {
protected:
    std::vector<unsigned> listHelps;

    // The height defaults to kTallScreen unless a test asks for 25 rows.
    void OpenList(const std::string& description, int height = kTallScreen) {
        Open(description, height);
        Toolkit().SetHelpHook(toolkit::kKindPickList,
                              [this](int, toolkit::Window*, unsigned topic) { listHelps.push_back(topic); });
    }
};

}  // namespace

TEST_F(Distributors, ListShowsOneLinePerDistributorAndOpensEach) {
    OpenList(kDistributors, 25);
    const toolkit::Screen s =
        Run(SelectDistributor, {toolkit::kKeyF1, toolkit::kKeyDown, toolkit::kKeyEnter, toolkit::kKeyEsc,
                                toolkit::kKeyDown, toolkit::kKeyEnter, toolkit::kKeyEsc});
    // The top of the frame starts at column 9 and spans 1 + 21 + 20 + 22 + 1 = 65 cells, with the
    // title between the runs.
    EXPECT_EQ(s.Text(9, 4, 65),
              "\xC9" + std::string(21, '\xCD') + " Select Distributor " + std::string(22, '\xCD') + "\xBB");
    // Each line is a blank and the name, padded to 32, then the region padded to 30.
    EXPECT_EQ(s.Text(11, 5, 62), Pad(" Nordic Shareware AB", 32) + Pad("Scandinavia", 30));
    // No address: 32 blanks, then the region.
    EXPECT_EQ(s.Text(11, 6, 62), std::string(32, ' ') + Pad("Benelux", 30));
    EXPECT_EQ(s.Text(11, 7, 62), Pad(" Software Iberica SL", 32) + Pad("Iberia", 30));
    // The bottom spans 1 + 14 + 35 + 14 + 1 = 65 cells, the same as the top.
    EXPECT_EQ(s.Text(9, 8, 65), "\xC8" + std::string(14, '\xCD') + " F1=Help   ENTER=Select   ESC=Quit " +
                                    std::string(14, '\xCD') + "\xBC");
    // Only the F1 pressed on the list reaches the pick-list hook.
    EXPECT_EQ(listHelps, std::vector<unsigned>{kTopicDistributorList});
    // Waits: list (F1), list (Down), list (Enter), r2's view (ESC), list,
    // list (Enter), r3's view (ESC), list (ESC).
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_TRUE(ScreenShows(shown[3], " View \"Other Distributors\" Information "));
    EXPECT_EQ(shown[3].Text(8, 9, 30), Pad("Benelux", 30));
    EXPECT_EQ(shown[6].Text(8, 9, 30), Pad("Iberia", 30));
    // Coming back from a view redraws the list exactly as it was before Enter.
    EXPECT_EQ(Cells(shown[4]), Cells(shown[2]));
    EXPECT_EQ(Cells(after), Cells(before));
}

TEST_F(Distributors, ClickOpensALineAndTheRightButtonLeaves) {
    OpenList(kDistributors, 25);
    // Row 7 holds the third line, so the left click opens r3. The right click on the list
    // afterwards leaves it.
    console->AddClick(toolkit::kMouseLeft, 30, 7);
    console->AddKey(toolkit::kKeyEsc);
    console->AddClick(toolkit::kMouseRight, 30, 7);
    Run(SelectDistributor);
    // Waits: list (click), r3's view (ESC), list (right button).
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].Text(8, 9, 30), Pad("Iberia", 30));
    EXPECT_TRUE(ScreenShows(shown[2], " Select Distributor "));
    EXPECT_EQ(Cells(after), Cells(before));
    EXPECT_EQ(console->KeysLeft(), 1u);  // the ESC the fixture adds is left over
}

TEST_F(Distributors, ViewWithPricesAndPaymentsShowsEveryFieldInPlace) {
    const std::vector<FieldRow> fields = FirstDistributorFields();
    // 12 contact rows, 10 prices, 6 cards and 20 payment forms make 48.
    ASSERT_EQ(fields.size(), 48u);
    OpenList(kDistributors);
    SetExtensionList(&LoadedPackage().extensions);
    const toolkit::Screen s = Run([] { ViewDistributor(1); });
    ExpectFields(s, fields, true);
    // Headings and the corners of each box are checked at the page row and column given.
    for (const auto& [row, column, text] : std::vector<std::tuple<int, int, std::string>>{
             {2, 2, "Geographical Area Covered"}, {7, 2, "Address"}, {7, 39, "Telephone"},
             {17, 2, "Technical Support"}, {23, 2, "Registration Prices"}, {28, 5, "Shipping:"},
             {37, 2, "Credit Cards Accepted"}, {47, 2, "Other Acceptable Forms of Payment"},
             {49, 5, "Postal Money Orders"}, {52, 5, "Personal Checks"}, {57, 5, "Bank (e.g., Cashier's) Checks"},
             {62, 5, "Cash (currency mailed with order)"}, {66, 5, "Traveler's Checks"},
             {69, 5, "Miscellaneous Forms of Payment"}, {73, 5, "Purchase Orders"},
             {3, 3, "\xDA"}, {5, 36, "\xD9"}, {8, 3, "\xDA"}, {15, 36, "\xD9"}, {8, 40, "\xDA"}, {12, 71, "\xD9"},
             {18, 3, "\xDA"}, {21, 71, "\xD9"}, {24, 3, "\xDA"}, {35, 71, "\xD9"}, {38, 3, "\xDA"}, {45, 71, "\xD9"},
             {48, 3, "\xDA"}, {76, 71, "\xD9"}})
        EXPECT_EQ(PageText(s, row, column, static_cast<int>(text.size())), text) << row << "," << column;
}

// Where the page ends and which fields it has follow the "mp" and "mc"
// flags, decided once when the view opens.
TEST_F(Distributors, PageShapeFollowsPricesAndPaymentFlags) {
    struct ShapeCase {
        int distributor;
        int cardHeading;  // 0: no payment section
        int lastBoxRow;   // bottom of the page's last box
        int pageHeight;
        std::vector<unsigned> topics;
    };
    // Expected help topics in field order: ten contact fields and the two support answers, then
    // ten price fields and 26 payment fields where the flags add them.
    const auto topics = [](bool prices, bool payments) {
        std::vector<unsigned> t(10, kTopicDistributorContact);
        t.insert(t.end(), 2, kTopicDistributorList);
        if (prices) t.insert(t.end(), 10, kTopicPrices);
        if (payments) t.insert(t.end(), 6, kTopicCreditCards), t.insert(t.end(), 20, kTopicPaymentForms);
        return t;
    };
    // Without prices, the payment section moves up 14 rows, from heading 37 to 23, and the page
    // ends 14 rows sooner, 76 to 62. With neither section, the last box is the support one, ending
    // at row 21.
    const ShapeCase cases[] = {
        {1, 37, 76, 77, topics(true, true)},
        {2, 0, 21, 25, topics(false, false)},
        {3, 23, 62, 63, topics(false, true)},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE("distributor " + std::to_string(c.distributor));
        OpenList(kDistributors);
        SetExtensionList(&LoadedPackage().extensions);
        const toolkit::Screen s = Run([&c] { ViewDistributor(c.distributor); });
        // Row 23: the prices heading, else the card heading, else nothing.
        const std::string row23 = c.cardHeading == 37   ? "Registration Prices"
                                  : c.cardHeading == 23 ? "Credit Cards Accepted"
                                                        : "";
        EXPECT_EQ(PageText(s, 23, 2, 21), Pad(row23, 21));
        if (c.cardHeading > 0) {
            EXPECT_EQ(PageText(s, c.cardHeading, 2, 21), "Credit Cards Accepted");
            EXPECT_EQ(PageText(s, c.cardHeading + 2, 5, 15), "Access/Eurocard");
        }
        Close();

        // On 25 rows, Ctrl-End shows the page's last 17 rows; then F1 on
        // every field from the first.
        OpenList(kDistributors, 25);
        SetExtensionList(&LoadedPackage().extensions);
        // Ctrl-Home after Ctrl-End brings the view back to its first field before the help keys
        // run.
        console->AddKeys({toolkit::kKeyCtrlEnd, toolkit::kKeyCtrlHome});
        std::vector<FieldRow> rows;
        // ExpectTopics is given one row per field, carrying that field's expected topic, in order.
        for (unsigned topic : c.topics) rows.push_back({1, 0, "", 1, 1, "", "", topic});
        QueueHelpOnEveryField(rows.size());
        Run([&c] { ViewDistributor(c.distributor); });
        ASSERT_GE(shown.size(), 2u);
        ExpectPageEnd(shown[1], c.pageHeight, c.lastBoxRow);
        ExpectTopics(rows);
        Close();
    }
}

TEST_F(Distributors, DistributorWithoutValuesShowsBlanksAndNo) {
    // A region and nothing else: every other field is blank, the support
    // lines say No, and the page ends after the support box.
    OpenList("r1r = x\n[text]\nx\n[end]\n");
    SetExtensionList(&LoadedPackage().extensions);
    const toolkit::Screen s = Run([] { ViewDistributor(1); });
    // With no address and no phones, every contact value is blank and both support answers read
    // No.
    ExpectFields(s, ContactFields("x", {}, {"", "", ""}, "No", "No"), true);
    // Row 23 is blank across 71 columns, since neither prices nor cards follow the support box.
    EXPECT_EQ(PageText(s, 23, 1, 71), std::string(71, ' '));
}

TEST_F(Distributors, ListTallerThanTheScreenCannotBeMade) {
    for (const int count : {20, 21}) {
        SCOPED_TRACE(std::to_string(count) + " distributors");
        // The description has count regions, r1r to rNr, and nothing else.
        std::string description;
        for (int i = 1; i <= count; ++i)
            description += "r" + std::to_string(i) + "r = Region " + std::to_string(i) + "\n";
        OpenList(description + "[text]\nx\n[end]\n", 25);
        const toolkit::Screen s = Run(SelectDistributor);
        // Twenty lines fill rows 5 to 24 with the frame on row 25; one more
        // would put the frame below the screen.
        EXPECT_EQ(ScreenShows(s, "Unable to initialize distributor list"), count == 21);
        EXPECT_EQ(ScreenShows(s, " Select Distributor "), count == 20);
        EXPECT_EQ(Cells(after), Cells(before));
        Close();
    }
}

TEST_F(Distributors, ViewThatCannotBeMadeLeavesTheListOpen) {
    OpenList(kDistributors, 25);
    // With allocations held to what is already in use, the list still comes up, but the view's
    // page cannot be had.
    LimitAllocationsToWhatIsHeld();
    Run(SelectDistributor, {toolkit::kKeyEnter, toolkit::kKeyEsc});
    // Waits: the list (Enter), the message (ESC), the list again (ESC).
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(ScreenShows(shown[1], "Not enough memory to view Distributors information"));
    // After the message, the list comes back unchanged.
    EXPECT_EQ(Cells(shown[2]), Cells(shown[0]));
    EXPECT_EQ(Cells(after), Cells(before));
}
