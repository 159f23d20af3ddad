// The ordering view against packages built with mvbuild: every prompt and
// value in place for a rich and an empty record. Help, the page end, ESC
// and the failure message: common_view_test.cpp.
#include <string>
#include <tuple>
#include <vector>

#include "field_table.h"
#include "view_cases.h"
#include "shell/help_topics.h"
#include "views/views.h"

using namespace testsupport;

namespace {

// The rich record as an mvbuild description: one key = value per line, then a [text] section. Its
// address has four parts split at " | ", which the table expects on rows 4 to 7, leaving rows 8
// and 9 blank. Its InterNet, other-electronic, card and bank texts are long enough to wrap. Seven
// of its ox keys are yes, and seven PaymentRow entries below expect Yes.
constexpr char kRich[] =
    "oa = Quayside Programs | Orders | 9 Dock Road | Harwich, Essex\n"
    "ot = 0800 555 0100\nop = +44 1255 555010\nof = +44 1255 555011\n"
    "oen = Quayside Orders Board\noeb = +44 1255 555012\noeu = Order Clerk\n"
    "oea = QUAYSIDE1\noec = 76543,2101\noed = QUAYSIDEPROGS\noef = 2:441/17.3\noeg = QUAY.ORDERS\n"
    "oep = ABCD12A\noer = 1255/QUAY\n"
    "oei = orders@quayside.example.com or sales@quayside.example.com\n"
    "oeo = Telex 987654 QUAYS G for orders from abroad; our X.400 mailbox is C=GB ADMD=GOLD400 "
    "PRMD=QUAYSIDE S=ORDERS; the Fido echo QUAYSIDE.ORDERS is read daily\n"
    "oce = yes\nocv = yes\n"
    "ocx = Quayside card, Harwich Harbour Board account card and JCB by arrangement\n"
    "oxms = yes\noxpr = yes\noxbo = yes\noxch = yes\noxto = yes\noxe = yes\noxon = yes\n"
    "ob = Harwich Savings Bank, sort code 401162, account 71554411 in pounds\n"
    "oxx = Standing orders from libraries\n"
    "[text]\nOrdering\n[end]\n";
// Only a [text] section, so every field is expected blank: each row's empty value is "", which Pad
// turns into spaces as wide as the field.
constexpr char kEmpty[] = "[text]\nNothing\n[end]\n";

// One payment flag field: its row, prompt, and whether kRich sets it.
struct PaymentRow {
    int row;
    const char* prompt;
    // Picks "Yes" or "" as the rich value; the empty record always expects blanks.
    bool set;
};

// Builds the table in field order: 32 rows given directly, 18 payment rows from the list, two bank
// rows, two purchase-order rows and the two rows of the last "Other" field, 56 in all, as the test
// asserts. Each row's topic is the one ExpectTopics expects for that field.
std::vector<FieldRow> OrderingFields() {
    const unsigned contact = kTopicOrderingContact;
    // A wrapped value is split across consecutive rows the way the view draws it. "Quayside card,
    // Harwich Harbour Board account card" is 49 characters, and adding " and" would pass the
    // 50-wide field, so "and JCB by arrangement" goes to row 48. The InterNet text breaks after
    // "or" (30 characters) because the next word would pass 40.
    std::vector<FieldRow> fields = {
        {4, 0, "", 5, 30, "Quayside Programs", "", contact},
        {4, 42, Dots("No-toll", 9), 51, 19, "0800 555 0100", "", contact},
        {5, 0, "", 5, 30, "Orders", "", contact},
        {5, 42, Dots("Voice", 9), 51, 19, "+44 1255 555010", "", contact},
        {6, 0, "", 5, 30, "9 Dock Road", "", contact},
        {6, 42, Dots("FAX", 9), 51, 19, "+44 1255 555011", "", contact},
        {7, 0, "", 5, 30, "Harwich, Essex", "", contact},
        {8, 0, "", 5, 30, "", "", contact},
        {9, 0, "", 5, 30, "", "", contact},
        {14, 5, Dots("BBS Name", 12), 17, 30, "Quayside Orders Board", "", kTopicBbs},
        {15, 5, Dots("BBS Phone", 12), 17, 19, "+44 1255 555012", "", kTopicBbs},
        {16, 5, Dots("User Name", 12), 17, 30, "Order Clerk", "", kTopicBbs},
        {21, 5, Dots("America OnLine", 17), 22, 10, "QUAYSIDE1", "", kTopicAmericaOnline},
        {22, 5, Dots("CompuServe", 17), 22, 12, "76543,2101", "", kTopicCompuServe},
        {23, 5, Dots("Delphi", 17), 22, 14, "QUAYSIDEPROGS", "", kTopicDelphi},
        {24, 5, Dots("FidoNet", 17), 22, 19, "2:441/17.3", "", kTopicFidoNet},
        {25, 5, Dots("GEnie", 17), 22, 12, "QUAY.ORDERS", "", kTopicGenie},
        {26, 5, Dots("Prodigy", 17), 22, 7, "ABCD12A", "", kTopicProdigy},
        {27, 5, Dots("RIME", 17), 22, 12, "1255/QUAY", "", kTopicRime},
        {28, 5, Dots("InterNet", 17), 22, 40, "orders@quayside.example.com or", "", kTopicInternet},
        {29, 0, "", 22, 40, "sales@quayside.example.com", "", kTopicInternet},
        {34, 0, "", 5, 65, "Telex 987654 QUAYS G for orders from abroad; our X.400 mailbox is", "",
         kTopicOtherElectronic},
        {35, 0, "", 5, 65, "C=GB ADMD=GOLD400 PRMD=QUAYSIDE S=ORDERS; the Fido echo", "", kTopicOtherElectronic},
        {36, 0, "", 5, 65, "QUAYSIDE.ORDERS is read daily", "", kTopicOtherElectronic},
        {41, 5, Dots("Access/Eurocard", 31), 36, 3, "Yes", "", kTopicCreditCards},
        {42, 5, Dots("American Express (or Optima)", 31), 36, 3, "", "", kTopicCreditCards},
        {43, 5, Dots("Diner's Club", 31), 36, 3, "", "", kTopicCreditCards},
        {44, 5, Dots("Discover", 31), 36, 3, "", "", kTopicCreditCards},
        {45, 5, Dots("MasterCard", 31), 36, 3, "", "", kTopicCreditCards},
        {46, 5, Dots("Visa", 31), 36, 3, "Yes", "", kTopicCreditCards},
        {47, 5, Dots("Other", 8), 13, 50, "Quayside card, Harwich Harbour Board account card", "", kTopicCreditCards},
        {48, 0, "", 13, 50, "and JCB by arrangement", "", kTopicCreditCards},
    };
    // Rows 56, 61, 66, 70 and 73 are skipped because the group headings stand there, as the
    // heading list in the test checks.
    const std::vector<PaymentRow> payments = {
        {54, "Issued in recipient's country", true},
        {55, "International", false},
        {57, "Within country (incl. branch, recip currency)", false},
        {58, "Sender's bank, sender's hard currency", false},
        {59, "Sender's hard currency, bank in recipient's country", true},
        {60, "Other (usually, soft currency)", false},
        {62, "Within country (incl. branch, recip currency)", false},
        {63, "Sender's bank, sender's hard currency", false},
        {64, "Sender's hard currency, bank in recipient's country", false},
        {65, "Other (usually, soft currency)", true},
        {67, "Within country (i.e., in recipient's currency)", false},
        {68, "In sender's hard currency", true},
        {69, "Other (usually, soft currency)", false},
        {71, "Within country", false},
        {72, "Other", true},
        {74, "American Express Money Order", false},
        {75, "EuroCheques, recipient's currency, card nbr on back", true},
        {76, "Electronic funds transfer to recipient's account", false},
    };
    // A payment prompt is 58 wide from column 8: its last dot lies under
    // the value at column 65, which is drawn over it.
    const auto addPayment = [&fields](const PaymentRow& p) {
        // Every payment row shares prompt column 8, value column 65, a three-wide value and the
        // payment-forms topic; only the row, prompt and flag vary.
        fields.push_back({p.row, 8, Dots(p.prompt, 57), 65, 3, p.set ? "Yes" : "", "", kTopicPaymentForms});
    };
    for (const PaymentRow& p : payments) addPayment(p);
    // The bank text's first line is exactly 47 characters and fills the field to its edge, so
    // "71554411 in pounds" wraps to row 78.
    fields.push_back({77, 8, Dots("Bank Account", 15), 23, 47, "Harwich Savings Bank, sort code 401162, account", "",
                      kTopicBankAccount});
    fields.push_back({78, 0, "", 23, 47, "71554411 in pounds", "", kTopicBankAccount});
    // The two purchase-order flags come after the bank rows in field order, so they are added here
    // rather than in the list above.
    addPayment({80, "Purchase order numbers accepted most major firms", true});
    addPayment({81, "Purchase order hardcopy accepted most major firms", false});
    fields.push_back({82, 5, Dots("Other", 8), 13, 50, "Standing orders from libraries", "", kTopicPaymentForms});
    // The last field's second line stays blank even for the rich record, whose text fits on one
    // line.
    fields.push_back({83, 0, "", 13, 50, "", "", kTopicPaymentForms});
    return fields;
}

// Empty fixture that only names the suite for TEST_F.
class OrderingView : public FieldTableTest {};

}  // namespace

// Runs the same checks twice, rich first. Each pass opens a desktop on its record, runs the view
// into a screen, and checks every table row, the headings and the corner bytes.
TEST_F(OrderingView, EveryPromptAndValueInPlaceForRichAndEmptyRecords) {
    const std::vector<FieldRow> fields = OrderingFields();
    ASSERT_EQ(fields.size(), 56u);
    for (const bool rich : {true, false}) {
        SCOPED_TRACE(rich ? "rich" : "empty");
        Open(rich ? kRich : kEmpty);
        const toolkit::Screen s = Run(ViewOrdering);
        ExpectFields(s, fields, rich);
        // Each entry is a page row, a column and the text expected there; the fourteen corner
        // entries cover seven boxes.
        for (const auto& [row, column, text] : std::vector<std::tuple<int, int, std::string>>{
                 {2, 2, "Address"}, {2, 39, "Telephone"}, {12, 2, "Orders BBS"},
                 {19, 2, "Standard Electronic Addresses"}, {32, 2, "Other Electronic Addresses"},
                 {39, 2, "Credit Cards Accepted"}, {51, 2, "Other Acceptable Forms of Payment"},
                 {53, 5, "Postal Money Orders"}, {56, 5, "Personal Checks"}, {61, 5, "Bank (e.g., Cashier's) Checks"},
                 {66, 5, "Cash (currency mailed with order)"}, {70, 5, "Traveler's Checks"},
                 {73, 5, "Miscellaneous Forms of Payment"}, {79, 5, "Purchase Orders"},
                 // Box corners: top left and bottom right of each.
                 {3, 3, "\xDA"}, {10, 36, "\xD9"}, {3, 40, "\xDA"}, {7, 71, "\xD9"}, {13, 3, "\xDA"},
                 {17, 48, "\xD9"}, {20, 3, "\xDA"}, {30, 63, "\xD9"}, {33, 3, "\xDA"}, {37, 71, "\xD9"},
                 {40, 3, "\xDA"}, {49, 71, "\xD9"}, {52, 3, "\xDA"}, {84, 71, "\xD9"}})
            EXPECT_EQ(PageText(s, row, column, static_cast<int>(text.size())), text) << row << "," << column;
        // Each pass opens once and closes once, so the empty record is opened on a fresh desktop.
        Close();
    }
}

ContactViewCase testsupport::OrderingCase() {
    // The case the common tests run. 86 is the page height, and 84 is the row of the last box's
    // bottom line, the same row as the last corner checked above. For ExpectPageEnd the window's
    // top is page row 86 - 17 = 69, so that line is expected on screen row 5 + 84 - 69 = 20, with
    // page rows 85 and 86 blank.
    return {"ViewOrdering", ViewOrdering, kRich, OrderingFields(), 86, 84,
            "Not enough memory to view Ordering information"};
}
