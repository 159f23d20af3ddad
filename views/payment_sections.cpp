/*
 * Holds the price, card and payment tables that the views share, along with the functions that
 * place their fields and produce their texts. The Add functions add one field per entry in table
 * order, so an entry's index is also its field's offset within the section. The Text functions
 * take that same index to pick a prompt and a width. The value code comes from the caller, so each
 * view can build it from its own prefix and the entry's suffix. On any page, the Add call and the
 * caller's text lookup must walk the entries in the same order.
 */
#include "views/payment_sections.h"

#include "shell/help_topics.h"

namespace {

constexpr int kPriceValueColumn = 49;
constexpr int kPriceValueWidth = 20;
constexpr int kPricePromptWidth = 44;     // currency and the two prices
constexpr int kShippingPromptWidth = 34;  // the shipping lines, indented
// Entries before this one are the currency and the two registration prices. From here on come the
// shipping lines, whose prompts are narrower and start further right.
constexpr int kFirstShippingLine = 3;
constexpr int kCardPromptWidth = 31;
constexpr int kPaymentPromptWidth = 58;
constexpr int kFlagWidth = 3;

}  // namespace

const std::array<PriceLine, kPriceLineCount> kPriceLines = {{
    {"Currency in which prices are expressed", "ic", "c"},
    {"Minimum registration price", "i1p", "i1"},
    {"Maximum registration price", "i2p", "i2"},
    {"within same country", "isc", "sc"},
    {"North America", "isn", "sn"},
    {"South America", "iss", "ss"},
    {"Europe", "ise", "se"},
    {"Asia", "isa", "sa"},
    {"Africa", "isf", "sf"},
    {"Pacific", "isp", "sp"},
}};

const std::array<FlagLine, kCardLineCount> kCardLines = {{
    {"Access/Eurocard", "ce"},
    {"American Express (or Optima)", "ca"},
    {"Diner's Club", "cc"},
    {"Discover", "cd"},
    {"MasterCard", "cm"},
    {"Visa", "cv"},
}};

const std::array<FlagLine, kPaymentLineCount> kPaymentLines = {{
    {"Issued in recipient's country", "xms"},
    {"International", "xmi"},
    {"Within country (incl. branch, recip currency)", "xps"},
    {"Sender's bank, sender's hard currency", "xph"},
    {"Sender's hard currency, bank in recipient's country", "xpr"},
    {"Other (usually, soft currency)", "xpo"},
    {"Within country (incl. branch, recip currency)", "xbs"},
    {"Sender's bank, sender's hard currency", "xbh"},
    {"Sender's hard currency, bank in recipient's country", "xbr"},
    {"Other (usually, soft currency)", "xbo"},
    {"Within country (i.e., in recipient's currency)", "xcs"},
    {"In sender's hard currency", "xch"},
    {"Other (usually, soft currency)", "xco"},
    {"Within country", "xts"},
    {"Other", "xto"},
    {"American Express Money Order", "xa"},
    {"EuroCheques, recipient's currency, card nbr on back", "xe"},
    {"Electronic funds transfer to recipient's account", "xd"},
    {"Purchase order numbers accepted most major firms", "xon"},
    {"Purchase order hardcopy accepted most major firms", "xoh"},
}};

// Each group's first plus its count is the next group's first (0+2, 2+4, and so on up to 18+2 =
// 20), so the groups cover all 20 payment lines. AddPaymentGroups reads only count, so the field
// order matches kPaymentLines only while the groups stay in this order with no gaps.
const std::array<PaymentGroup, kPaymentGroupCount> kPaymentGroups = {{
    {"Postal Money Orders", 0, 2},
    {"Personal Checks", 2, 4},
    {"Bank (e.g., Cashier's) Checks", 6, 4},
    {"Cash (currency mailed with order)", 10, 3},
    {"Traveler's Checks", 13, 2},
    {"Miscellaneous Forms of Payment", 15, 3},
    {"Purchase Orders", 18, 2},
}};

// The "Shipping:" label goes at column 5 on the same row as the first shipping field, whose prompt
// starts at column 15. With firstRow 4, the fields take rows 4 to 13 and the label sits on row 7.
void AddPriceFields(InfoPage& page, int firstRow) {
    for (int entry = 0; entry < kPriceLineCount; ++entry) {
        const int row = firstRow + entry;
        if (entry == kFirstShippingLine) page.AddLabel(row, 5, "Shipping:");
        if (entry < kFirstShippingLine)
            page.AddField(row, 5, kPricePromptWidth, row, kPriceValueColumn, kPriceValueWidth, kTopicPrices);
        else
            page.AddField(row, 15, kShippingPromptWidth, row, kPriceValueColumn, kPriceValueWidth, kTopicPrices);
    }
}

void AddCardFields(InfoPage& page, int firstRow) {
    // The flag column 36 is the prompt column 5 plus kCardPromptWidth 31.
    for (int entry = 0; entry < kCardLineCount; ++entry)
        page.AddField(firstRow + entry, 5, kCardPromptWidth, firstRow + entry, 36, kFlagWidth, kTopicCreditCards);
}

// Each group takes one heading row plus one row per line, so groups 0 to 5 starting from row 53
// end at row 77. An endGroup above kPaymentGroupCount is clamped, and an empty range returns row
// unchanged.
int AddPaymentGroups(InfoPage& page, int row, int firstGroup, int endGroup) {
    for (int g = firstGroup; g < endGroup && g < kPaymentGroupCount; ++g) {
        const PaymentGroup& group = kPaymentGroups[static_cast<std::size_t>(g)];
        page.AddLabel(row++, 5, std::string(group.heading));
        for (int i = 0; i < group.count; ++i, ++row)
            page.AddField(row, 8, kPaymentPromptWidth, row, 65, kFlagWidth, kTopicPaymentForms);
    }
    return row;
}

std::string PriceText(int entry, bool promptWanted, std::string_view code) {
    // An entry outside the table gives an empty text, whether the prompt or the value was asked
    // for.
    if (entry < 0 || entry >= kPriceLineCount) return {};
    if (promptWanted)
        return PromptText(kPriceLines[static_cast<std::size_t>(entry)].prompt,
                          entry < kFirstShippingLine ? kPricePromptWidth : kShippingPromptWidth);
    // The value ignores entry and reads only code, at the shared 20-column value width.
    return PlainValue(code, kPriceValueWidth);
}

// Card and payment values are flags read with the given code. Their prompts come from the table at
// one fixed width per section.
std::string CardText(int entry, bool promptWanted, std::string_view code) {
    if (entry < 0 || entry >= kCardLineCount) return {};
    return promptWanted ? PromptText(kCardLines[static_cast<std::size_t>(entry)].prompt, kCardPromptWidth)
                        : FlagText(code);
}

std::string PaymentText(int entry, bool promptWanted, std::string_view code) {
    if (entry < 0 || entry >= kPaymentLineCount) return {};
    return promptWanted ? PromptText(kPaymentLines[static_cast<std::size_t>(entry)].prompt, kPaymentPromptWidth)
                        : FlagText(code);
}
