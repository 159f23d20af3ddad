// One other distributor: region, address and telephones, support role,
// then its prices and its payments when its record has them. Which of the
// two sections stand on the page is decided once, when the page is built.

#include <array>
#include <string>

#include "package/field_fetch.h"
#include "shell/help_topics.h"
#include "shell/package_session.h"
#include "views/contact_sections.h"
#include "views/distributors.h"
#include "views/info_form.h"
#include "views/view_forms.h"
#include "views/payment_sections.h"

namespace {

constexpr std::array<std::string_view, 3> kPhonePrompts = {"No-toll", "Voice", "FAX"};
constexpr std::array<std::string_view, 3> kPhoneSuffixes = {"t", "p", "f"};
constexpr int kPhonePromptWidth = 9;
constexpr int kSupportPromptWidth = 51;
constexpr int kRegionWidth = 30;

constexpr int kFirstContactField = 1;
constexpr int kFirstSupportField = 10;
constexpr int kFirstSectionField = 12;
constexpr int kPriceFieldCount = kPriceLineCount;
constexpr int kPaymentFieldCount = kCardLineCount + kPaymentLineCount;

// What one distributor's view reads: its code prefix and the sections its
// page holds.
struct DistributorPage {
    std::string distributorPrefix;
    bool hasPrices = false;
    bool hasPayments = false;

    std::string Code(std::string_view suffix) const { return distributorPrefix + std::string(suffix); }
    int FieldCount() const {
        return kFirstSectionField + (hasPrices ? kPriceFieldCount : 0) + (hasPayments ? kPaymentFieldCount : 0);
    }
};

InfoPage BuildPage(const DistributorPage& view) {
    InfoPage page;
    page.AddLabel(2, 2, "Geographical Area Covered");
    page.AddBox(3, 3, 36, 5);
    page.AddValue(4, 5, kRegionWidth, kTopicDistributorContact);

    // The telephone codes matter only for texts; the layout needs the count.
    const Telephones phones{kPhonePrompts, kPhoneSuffixes, kPhonePromptWidth};
    AddAddressAndTelephones(page, 7, phones, kTopicDistributorContact);

    page.AddLabel(17, 2, "Technical Support");
    page.AddBox(3, 18, 71, 21);
    page.AddField(19, 5, kSupportPromptWidth, 19, 56, 3, kTopicDistributorList);
    page.AddField(20, 5, kSupportPromptWidth, 20, 56, 3, kTopicDistributorList);

    // d: the row of the first heading after the support box.
    int d = 23;
    if (view.hasPrices) {
        page.AddLabel(23, 2, "Registration Prices");
        page.AddBox(3, 24, 71, 35);
        AddPriceFields(page, 25);
        d = 37;
    }
    if (!view.hasPayments) {
        page.AddLabel(d + 2, 2, " ");
        return page;
    }
    page.AddLabel(d, 2, "Credit Cards Accepted");
    page.AddBox(3, d + 1, 71, d + 8);
    AddCardFields(page, d + 2);
    page.AddLabel(d + 10, 2, "Other Acceptable Forms of Payment");
    page.AddBox(3, d + 11, 71, d + 39);
    AddPaymentGroups(page, d + 12, 0, kPaymentGroupCount);
    page.AddLabel(d + 40, 2, " ");
    return page;
}

std::string DistributorText(const DistributorPage& d, int f, bool promptWanted) {
    if (f < 0 || f >= d.FieldCount()) return {};
    if (f < kFirstContactField) return promptWanted ? std::string() : PlainValue(d.Code("r"), kRegionWidth);
    if (f < kFirstSupportField) {
        const std::array<std::string, 3> codes = {d.Code("t"), d.Code("p"), d.Code("f")};
        const std::array<std::string_view, 3> views = {codes[0], codes[1], codes[2]};
        const Telephones phones{kPhonePrompts, views, kPhonePromptWidth};
        return AddressAndTelephoneText(f - kFirstContactField, promptWanted, d.Code("a"), phones);
    }
    if (f < kFirstSectionField) {
        const bool handles = f == kFirstSupportField;
        if (promptWanted)
            return PromptText(handles ? "Distributor handles support in indicated region?"
                                      : "Distributor provides sole support in region?",
                              kSupportPromptWidth);
        return FlagText(d.Code(handles ? "ms" : "mo"), true);
    }
    // Entries of the price, card and payment tables in a row; without the
    // prices the cards begin at field 12.
    int entry = f - kFirstSectionField + (d.hasPrices ? 0 : kPriceLineCount);
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    if (entry < kPriceLineCount) return PriceText(entry, promptWanted, d.Code(kPriceLines[at(entry)].suffix));
    entry -= kPriceLineCount;
    if (entry < kCardLineCount) return CardText(entry, promptWanted, d.Code(kCardLines[at(entry)].suffix));
    entry -= kCardLineCount;
    return PaymentText(entry, promptWanted, d.Code(kPaymentLines[at(entry)].suffix));
}

}  // namespace

ViewForm DistributorForm(int distributor) {
    DistributorPage d;
    d.distributorPrefix = "r" + std::to_string(distributor);
    d.hasPrices = FieldPresent(LoadedPackage(), d.Code("mp"));
    d.hasPayments = FieldPresent(LoadedPackage(), d.Code("mc"));
    return {BuildPage(d), [d](std::uint16_t field, bool promptWanted) { return DistributorText(d, field, promptWanted); }};
}

void ViewDistributor(int distributor) {
    const ViewForm form = DistributorForm(distributor);
    RunInfoForm({" View \"Other Distributors\" Information ", "Not enough memory to view Distributors information"},
                form.page, form.text);
}
