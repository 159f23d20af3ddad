// Where users get technical support: the contact sections of the ordering
// view with the support codes, and the support forums.

#include <array>
#include <string>

#include "shell/help_topics.h"
#include "views/contact_sections.h"
#include "views/info_form.h"
#include "views/view_forms.h"
#include "views/views.h"

namespace {

constexpr std::array<std::string_view, 2> kPhonePrompts = {"Voice", "FAX"};
constexpr std::array<std::string_view, 2> kPhoneCodes = {"sp", "sf"};
const Telephones kPhones{kPhonePrompts, kPhoneCodes, 8};
constexpr int kBoardPromptWidth = 15;

constexpr int kFirstBoardField = 8;
constexpr int kFirstElectronicField = 11;
constexpr int kFirstForumField = 23;
constexpr int kFieldCount = 25;
constexpr int kForumWidth = 50;
// The forums are fetched as three lines, of which two are shown.
constexpr int kForumFetchLines = 3;

InfoPage SupportPage() {
    InfoPage page;
    AddAddressAndTelephones(page, 2, kPhones, kTopicSupportContact);
    AddBulletinBoard(page, "Support BBS", kBoardPromptWidth);
    AddElectronicAddresses(page);
    page.AddLabel(38, 2, "Support Forums");
    page.AddBox(3, 39, 55, 42);
    page.AddValue(40, 5, kForumWidth, kTopicSupportForums);
    page.AddValue(41, 5, kForumWidth, kTopicSupportForums);
    page.AddLabel(43, 2, " ");
    return page;
}

std::string SupportText(std::uint16_t field, bool promptWanted) {
    const int f = field;
    if (f < kFirstBoardField) return AddressAndTelephoneText(f, promptWanted, "sa", kPhones);
    if (f < kFirstElectronicField) return BulletinBoardText(f - kFirstBoardField, promptWanted, 's', kBoardPromptWidth);
    if (f < kFirstForumField) return ElectronicAddressText(f - kFirstElectronicField, promptWanted, 's', true);
    if (f < kFieldCount && !promptWanted)
        return LineValue("ss", kForumWidth, kForumFetchLines, f - kFirstForumField + 1);
    return {};
}

}  // namespace

ViewForm SupportForm() { return {SupportPage(), SupportText}; }

void ViewSupport() {
    const ViewForm form = SupportForm();
    RunInfoForm({" View Technical Support Contact Information ", "Not enough memory to view Support information"},
                form.page, form.text);
}
