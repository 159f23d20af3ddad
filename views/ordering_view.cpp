// How to order from the author: address and telephones, the orders
// bulletin board, electronic addresses, credit cards and other payments.

#include <array>
#include <string>

#include "shell/help_topics.h"
#include "views/contact_sections.h"
#include "views/info_form.h"
#include "views/view_forms.h"
#include "views/payment_sections.h"
#include "views/views.h"

namespace {

// The prompts pair by position with the codes, "No-toll" with "ot". The same kPhones goes to
// AddAddressAndTelephones when the page is built and to AddressAndTelephoneText when texts are
// read, so the prompts and the fields stay matched.
constexpr std::array<std::string_view, 3> kPhonePrompts = {"No-toll", "Voice", "FAX"};
constexpr std::array<std::string_view, 3> kPhoneCodes = {"ot", "op", "of"};
const Telephones kPhones{kPhonePrompts, kPhoneCodes, 9};
// AddBulletinBoard and BulletinBoardText both use this width, so the board's prompts on the page
// match the width their texts are padded to.
constexpr int kBoardPromptWidth = 12;

// Field numbers where each section begins.
constexpr int kFirstBoardField = 9;
// These must follow the order in which OrderingPage adds fields: 9 address and telephone fields, 3
// board, 12 electronic, 6 cards, 2 other-card lines, 18 payment flags, 2 bank lines, 2
// purchase-order flags and 2 other-payment lines, 56 in all.
constexpr int kFirstElectronicField = 12;
constexpr int kFirstCardField = 24;
constexpr int kOtherCardField = 30;
constexpr int kFirstPaymentField = 32;
constexpr int kBankAccountField = 50;
constexpr int kPurchaseOrderField = 52;
constexpr int kOtherPaymentField = 54;
constexpr int kFieldCount = 56;
// Groups 0 to 5 use kPaymentLines entries 0 to 17, so the purchase-order group starts at entry 18.
constexpr int kPurchaseOrderEntry = 18;  // in kPaymentLines

InfoPage OrderingPage() {
    InfoPage page;
    AddAddressAndTelephones(page, 2, kPhones, kTopicOrderingContact);
    AddBulletinBoard(page, "Orders BBS", kBoardPromptWidth);
    AddElectronicAddresses(page);

    page.AddLabel(39, 2, "Credit Cards Accepted");
    page.AddBox(3, 40, 71, 49);
    AddCardFields(page, 41);
    page.AddField(47, 5, 8, 47, 13, 50, kTopicCreditCards);
    page.AddValue(48, 13, 50, kTopicCreditCards);

    page.AddLabel(51, 2, "Other Acceptable Forms of Payment");
    page.AddBox(3, 52, 71, 84);
    // Groups 0 to 5 end where the bank account goes. From row 53 each group takes a heading row
    // plus one row per line, 6 + 18 rows, so bankRow is 77. The purchase orders then start at row
    // 79 and return otherRow 82, inside the box that ends at row 84.
    const int bankRow = AddPaymentGroups(page, 53, 0, kPaymentGroupCount - 1);
    page.AddField(bankRow, 8, 15, bankRow, 23, 47, kTopicBankAccount);
    page.AddValue(bankRow + 1, 23, 47, kTopicBankAccount);
    const int otherRow = AddPaymentGroups(page, bankRow + 2, kPaymentGroupCount - 1, kPaymentGroupCount);
    page.AddField(otherRow, 5, 8, otherRow, 13, 50, kTopicPaymentForms);
    page.AddValue(otherRow + 1, 13, 50, kTopicPaymentForms);
    page.AddLabel(86, 2, " ");
    return page;
}

// Two lines of a free text at width 50 or 47, the first with its prompt.
std::string TwoLineText(int line, bool promptWanted, std::string_view prompt, int promptWidth, std::string_view code,
                        int width) {
    if (promptWanted) return line == 1 ? PromptText(prompt, promptWidth) : std::string();
    return LineValue(code, width, 2, line);
}

std::string OrderingText(std::uint16_t field, bool promptWanted) {
    const int f = field;
    if (f < kFirstBoardField) return AddressAndTelephoneText(f, promptWanted, "oa", kPhones);
    if (f < kFirstElectronicField) return BulletinBoardText(f - kFirstBoardField, promptWanted, 'o', kBoardPromptWidth);
    if (f < kFirstCardField) return ElectronicAddressText(f - kFirstElectronicField, promptWanted, 'o', false);
    if (f < kOtherCardField) {
        const int entry = f - kFirstCardField;
        return CardText(entry, promptWanted, "o" + std::string(kCardLines[static_cast<std::size_t>(entry)].suffix));
    }
    if (f < kFirstPaymentField) return TwoLineText(f - kOtherCardField + 1, promptWanted, "Other", 8, "ocx", 50);
    // Payment flags 32 to 49 and purchase orders 52 and 53 both go through PaymentText. The bank
    // account fields between them fall through to the branch below. Field 52 maps to entry 18,
    // code "oxon".
    if (f < kBankAccountField || (f >= kPurchaseOrderField && f < kOtherPaymentField)) {
        const int entry =
            f < kBankAccountField ? f - kFirstPaymentField : kPurchaseOrderEntry + f - kPurchaseOrderField;
        return PaymentText(entry, promptWanted,
                           "o" + std::string(kPaymentLines[static_cast<std::size_t>(entry)].suffix));
    }
    if (f < kPurchaseOrderField)
        return TwoLineText(f - kBankAccountField + 1, promptWanted, "Bank Account", 15, "ob", 47);
    if (f < kFieldCount) return TwoLineText(f - kOtherPaymentField + 1, promptWanted, "Other", 8, "oxx", 50);
    // Any field from 56 on has no text.
    return {};
}

}  // namespace

// The page and the text function use the same field numbering, so the form hands them over
// together.
ViewForm OrderingForm() { return {OrderingPage(), OrderingText}; }

void ViewOrdering() {
    const ViewForm form = OrderingForm();
    RunInfoForm({" View Ordering Contact Information ", "Not enough memory to view Ordering information"}, form.page,
                form.text);
}
