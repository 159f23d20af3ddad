// What registering costs and brings: prices and shipping, the benefits of
// the minimum and the maximum registration, notes on both, site licenses.

#include <array>
#include <string>

#include "shell/help_topics.h"
#include "views/info_form.h"
#include "views/view_forms.h"
#include "views/payment_sections.h"
#include "views/views.h"

namespace {

// Each benefit's code names the minimum registration's flag; the maximum's
// differs in its second character.
struct Benefit {
    std::string_view prompt;
    std::string_view code;
};
// Thirty-five benefits, each giving two fields, the minimum first and then the maximum.
constexpr std::array<Benefit, 35> kBenefits = {{
    {"Additional data files", "i1bad"},
    {"Additional programs", "i1bap"},
    {"BBS or other online support", "i1bbs"},
    {"Branding with user's name", "i1bbr"},
    {"Bug notices", "i1bbu"},
    {"Cheat codes", "i1bcc"},
    {"Commissions", "i1bcm"},
    {"Contests", "i1bcn"},
    {"Customization (screens, printouts, etc.)", "i1bcu"},
    {"Data conversion utilities (for other programs)", "i1bcr"},
    {"Data conversion utilities (from older versions)", "i1bcx"},
    {"Discounts on other programs, merchandise, etc.", "i1bdi"},
    {"Enhanced program functionality", "i1ben"},
    {"Free goodies", "i1bfg"},
    {"Future versions (license for continued use)", "i1bfu"},
    {"Guarantee", "i1bgu"},
    {"Hints (hint book, application notes, etc.)", "i1bhi"},
    {"Latest version", "i1bla"},
    {"Lifetime support", "i1bls"},
    {"Newsletter", "i1bne"},
    {"Preprinted forms", "i1bpp"},
    {"Printed manual", "i1bpm"},
    {"Quick reference cards, keyboard templates, etc.", "i1bqr"},
    {"Record limitation removal", "i1brl"},
    {"Registration-Reminder-Screen removal", "i1bre"},
    {"Repeated delay screen or slowdown removal", "i1brd"},
    {"Sample data files, templates, examples, etc.", "i1bsd"},
    {"Source code", "i1bso"},
    {"Subscription to updated data", "i1bsu"},
    {"Time-limit removal", "i1btl"},
    {"Tutorial for use of product", "i1btu"},
    {"Update notices", "i1bun"},
    {"Updates free", "i1buf"},
    {"Voice telephone support", "i1bvs"},
    {"Watermark removal", "i1bwa"},
}};

constexpr int kBenefitCount = static_cast<int>(kBenefits.size());
// The ten price fields 0 to 9 come first, so the benefits start where kPriceLineCount ends.
constexpr int kFirstBenefitField = 10;
constexpr int kFirstNoteField = kFirstBenefitField + 2 * kBenefitCount;  // 80
constexpr int kSiteLicenseField = kFirstNoteField + 4;                   // 84
constexpr int kNonSharewareField = kSiteLicenseField + 1;                 // 85
// The benefits fill rows 20 to 54, one per benefit, inside the box from row 17 to row 55.
constexpr int kFirstBenefitRow = 20;
constexpr int kBenefitPromptWidth = 49;
constexpr int kBenefitValueWidth = 7;
constexpr int kNoteWidth = 54;
constexpr int kNotePromptWidth = 10;
constexpr int kAvailabilityPromptWidth = 50;

InfoPage PricesBenefitsPage() {
    InfoPage page;
    page.AddLabel(2, 2, "Registration and Shipping Prices");
    page.AddBox(3, 3, 70, 14);
    // The price fields take rows 4 to 13 and field numbers 0 to 9. PricesBenefitsText hands each
    // of these to PriceText by the same index.
    AddPriceFields(page, 4);

    page.AddLabel(16, 2, "Benefits for Registered Users");
    page.AddBox(3, 17, 70, 55);
    page.AddLabel(18, 8, "Benefit provided with...");
    page.AddLabel(18, 52, "Minimum");
    page.AddLabel(18, 60, "Maximum");
    // Each benefit adds the minimum as a prompted field at column 54 and the maximum as a bare
    // value at column 62, so benefit j owns fields 10+2j and 11+2j.
    for (int j = 0; j < kBenefitCount; ++j) {
        const int row = kFirstBenefitRow + j;
        page.AddField(row, 5, kBenefitPromptWidth, row, 54, kBenefitValueWidth, kTopicBenefits);
        page.AddValue(row, 62, kBenefitValueWidth, kTopicBenefits);
    }

    page.AddLabel(57, 2, "Additional Price/Benefit Information");
    page.AddBox(3, 58, 71, 63);
    // These are the four note fields, 80 to 83: a prompted first line and a bare second line for
    // the minimum, then the same pair for the maximum.
    page.AddField(59, 5, kNotePromptWidth, 59, 16, kNoteWidth, kTopicBenefits);
    page.AddValue(60, 16, kNoteWidth, kTopicBenefits);
    page.AddField(61, 5, kNotePromptWidth, 61, 16, kNoteWidth, kTopicBenefits);
    page.AddValue(62, 16, kNoteWidth, kTopicBenefits);

    page.AddLabel(65, 2, "Availability of Site Licenses and Other Versions");
    page.AddBox(3, 66, 71, 69);
    // Fields 84 and 85, each a three-column flag.
    page.AddField(67, 5, kAvailabilityPromptWidth, 67, 55, 3, kTopicSiteLicenses);
    page.AddField(68, 5, kAvailabilityPromptWidth, 68, 55, 3, kTopicNonSharewareVersion);
    page.AddLabel(71, 2, " ");
    return page;
}

// Field 13 gives offset 3, so j is 1, "Additional programs", and the odd offset means maximum: its
// code "i1bap" becomes "i2bap". Only the minimum field gets the prompt.
std::string BenefitText(int field, bool promptWanted) {
    const int j = (field - kFirstBenefitField) / 2;
    const bool minimum = (field - kFirstBenefitField) % 2 == 0;
    const Benefit& benefit = kBenefits[static_cast<std::size_t>(j)];
    if (promptWanted) return minimum ? PromptText(benefit.prompt, kBenefitPromptWidth) : std::string();
    std::string code(benefit.code);
    // This overwrites the second character, so every code in kBenefits must hold its registration
    // digit there.
    code[1] = minimum ? '1' : '2';
    return PadText(FlagText(code), ' ', kBenefitValueWidth);
}

// Fields 80 to 83: two lines on the minimum registration, two on the maximum.
std::string NoteText(int field, bool promptWanted) {
    const int slot = field - kFirstNoteField;
    const bool minimum = slot < 2;
    const int line = slot % 2 + 1;
    if (promptWanted) return line == 1 ? PromptText(minimum ? "Minimum" : "Maximum", kNotePromptWidth) : std::string();
    return LineValue(minimum ? "i1v" : "i2v", kNoteWidth, 2, line);
}

// Dispatches by field range in page order. Fields from 86 on return an empty text.
std::string PricesBenefitsText(std::uint16_t field, bool promptWanted) {
    const int f = field;
    // Price fields read the author's code; a distributor's price is read through the suffix
    // instead.
    if (f < kFirstBenefitField)
        return PriceText(f, promptWanted, kPriceLines[static_cast<std::size_t>(f)].code);
    if (f < kFirstNoteField) return BenefitText(f, promptWanted);
    if (f < kSiteLicenseField) return NoteText(f, promptWanted);
    if (f == kSiteLicenseField)
        return promptWanted ? PromptText("Site licenses available", kAvailabilityPromptWidth) : FlagText("ims");
    if (f == kNonSharewareField)
        return promptWanted ? PromptText("Enhanced, non-shareware version (NSV) available", kAvailabilityPromptWidth)
                            : FlagText("imn");
    return {};
}

}  // namespace

// The page and the text function are built from one numbering and handed over together.
ViewForm PricesBenefitsForm() { return {PricesBenefitsPage(), PricesBenefitsText}; }

void ViewPricesBenefits() {
    const ViewForm form = PricesBenefitsForm();
    RunInfoForm({" View Prices/Benefits Information ", "Not enough memory to view Price information"}, form.page,
                form.text);
}
