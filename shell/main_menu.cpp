/*
 * Builds the main menu from two constant tables and switches its package items on and off to match
 * the loaded package. BuildMainMenu walks kMenuTree once. It adds each bar item to the root box
 * and each other item to the box headed by its parent, creating that box from kBoxes the first
 * time a child needs it. The argument-free versions of the enable, disable and select functions
 * act on the desktop's menu.
 */
#include "shell/main_menu.h"

#include "shell/desktop.h"

namespace {

// One status hint shared by all thirteen source items.
constexpr char kSourceHelp[] = "  Indicate source from which package was received";

// The menu tree in the order the items are added. A box item names the
// code of the item that heads its box.
struct ItemEntry {
    // A parent must come before its children in the table, since BuildMainMenu looks the head up
    // with Find when it reaches a child.
    CommandCode parent;  // kBar for the bar
    const char* text;
    // For a bar item this is the column its title starts in, which is also the left edge of its
    // box: File at 6 opens a box at column 6. For a box item it is the row within the box, counted
    // from 1.
    int position;
    // Counts from 0 into text, and each value lands on a capital letter: 9 in "Platform
    // Requirements" is the R, and 29 in the booK line is the K.
    int hotIndex;
    CommandCode code;
    const char* help;
};
// Marks an entry as a bar item; the loop compares parent against it before any lookup.
constexpr CommandCode kBar = 0xFFFFFFFF;

constexpr ItemEntry kMenuTree[] = {
    {kBar, " \xF0 ", 2, 1, CodeAbout, "  Display information about Kelvasto"},
    {kBar, " File ", 6, 1, CodeFileMenu, "  File operations, including file loading"},
    {CodeFileMenu, "Load", 1, 0, CodeLoad, "  Load a MORVANTE file from disk"},
    {kBar, " View ", 17, 1, CodeViewMenu, "  View the MORVANTE file you've loaded"},
    {CodeViewMenu, "Product Description", 1, 0, CodeProduct, "  View descriptive information about product"},
    {CodeViewMenu, "Platform Requirements", 2, 9, CodePlatform, "  View information required hardware/software platform"},
    {CodeViewMenu, "Prices and Benefits", 3, 11, CodePricesBenefits, "  View information about prices and registration benefits"},
    {CodeViewMenu, "Ordering", 4, 0, CodeOrdering, "  View information about ordering product"},
    {CodeViewMenu, "Other Distributors", 5, 6, CodeDistributors, "  View information about other (e.g., regional) distributors"},
    {CodeViewMenu, "Support", 6, 0, CodeSupport, "  View information about technical support of product"},
    {CodeViewMenu, "Product Info from front ASCII section", 7, 4, CodeProductInfoSection, "  View 'Product Info' from ASCII text at front of MORVANTE file"},
    {CodeViewMenu, "Read-Me Information", 8, 5, CodeReadMeSection, "  View 'Read-Me' section from ASCII text at front of MORVANTE file"},
    {CodeViewMenu, "Packing List", 9, 3, CodePackingListSection, "  View 'Packing List' from ASCII text at front of MORVANTE file"},
    {CodeViewMenu, "Installation Instructions", 10, 0, CodeInstallSection, "  View 'Install' section from ASCII text at front of MORVANTE file"},
    {CodeViewMenu, "Other Author-Provided Sections", 11, 3, CodeOtherSections, "  View 'Other' section(s) from ASCII text at front of MORVANTE file"},
    {CodeViewMenu, "Warranty", 12, 0, CodeWarrantySection, "  View 'Warranty' section from ASCII text at front of MORVANTE file"},
    {CodeViewMenu, "License for Use and Distribution", 13, 0, CodeLicenseSection, "  View 'License' section from ASCII text at front of MORVANTE file"},
    {CodeViewMenu, "MORVANTE Header", 14, 9, CodeHeaderSection, "  View 'Header' section from ASCII text at front of MORVANTE file"},
    {CodeViewMenu, "Files in Package", 15, 0, CodeFilesInPackage, "  View files in package using text viewer"},
    {kBar, " Test ", 24, 1, CodeTestMenu, "  Test package for integrity, legal distribution"},
    {CodeTestMenu, "Package Integrity Test", 1, 0, CodeIntegrityTest, "  Test package for changes since release by author"},
    {CodeTestMenu, "Distribution Policy Test", 2, 0, CodeDistributionTest, "  Perform partial test for distribution permission"},
    {CodeDistributionTest, "Package was downloaded from BBS", 1, 28, 50, kSourceHelp},
    {CodeDistributionTest, "Package was obtained from BBS File-Distribution Network", 2, 30, 51, kSourceHelp},
    {CodeDistributionTest, "Package was obtained from mail-order Disk vendor", 3, 37, 52, kSourceHelp},
    {CodeDistributionTest, "Package was obtained from a CD-ROM", 4, 28, 53, kSourceHelp},
    {CodeDistributionTest, "Package was obtained in Retail store", 5, 24, 54, kSourceHelp},
    {CodeDistributionTest, "Package was obtained from booK enclosure diskette", 6, 29, 55, kSourceHelp},
    {CodeDistributionTest, "Package was obtained from shareware Subscription service", 7, 36, 56, kSourceHelp},
    {CodeDistributionTest, "Package was obtained from Magazine cover disk", 8, 26, 57, kSourceHelp},
    {CodeDistributionTest, "Package was obtained by TV/cable/satellite broadcast", 9, 24, 58, kSourceHelp},
    {CodeDistributionTest, "Package was obtained from 1-900-type Phone service", 10, 37, 59, kSourceHelp},
    {CodeDistributionTest, "Package was Installed on my machine by dealer/consultant/etc.", 11, 12, 60, kSourceHelp},
    {CodeDistributionTest, "Package was obtained directly from Author/publisher", 12, 35, 61, kSourceHelp},
    {CodeDistributionTest, "Package was obtained in some way Undescribed above", 13, 33, 62, kSourceHelp},
    {kBar, " Options ", 58, 1, CodeOptionsMenu, "  Change preferences (colors, etc.)"},
    {CodeOptionsMenu, "Colors", 1, 0, CodeColours, "  Change display colors"},
    {CodeOptionsMenu, "Misc", 2, 0, CodeMisc, "  Change various user-configurable options"},
    {CodeOptionsMenu, "Version", 3, 0, CodeVersion, "  Display Kelvasto version information"},
    {kBar, " Quit ", 68, 1, CodeQuit, "  Exit Kelvasto and return to DOS"},
    {kBar, " Help ", 74, 1, CodeHelp, "  View help information"},
};

// The drop-down boxes' interiors on the screen.
struct BoxEntry {
    CommandCode owner;
    // The four values are left, top, right and bottom, so the height equals the box's item count.
    // The View box spans rows 4 to 18 for its 15 items, and the Test box rows 4 to 5 for its two.
    toolkit::Rect interior;
};
// The Distribution Policy Test box belongs to an item inside the Test box, so it is the one nested
// box.
constexpr BoxEntry kBoxes[] = {
    {CodeFileMenu, {6, 4, 16, 4}},
    {CodeViewMenu, {17, 4, 55, 18}},
    {CodeTestMenu, {24, 4, 56, 5}},
    {CodeDistributionTest, {10, 6, 70, 18}},
    {CodeOptionsMenu, {58, 4, 68, 6}},
};

}  // namespace

int BuildMainMenu(toolkit::Menu& menu) {
    for (const ItemEntry& entry : kMenuTree) {
        toolkit::MenuBox* box = &menu.Root();
        if (entry.parent != kBar) {
            toolkit::MenuItem* head = menu.Find(entry.parent);
            // A child listed before its head, or a head the menu lacks, stops the build with this
            // error.
            if (head == nullptr) return toolkit::kErrorNotFound;
            // A box is created only for the first child of each head; later children reuse it.
            if (!head->box) {
                for (const BoxEntry& b : kBoxes)
                    if (b.owner == entry.parent && menu.AddBox(*head, b.interior) == nullptr) return menu.Error();
                // A head with children but no kBoxes entry ends the build here.
                if (!head->box) return toolkit::kErrorNotFound;
            }
            box = head->box.get();
        }
        // A failed add returns the toolkit's own error number, and the entries after it are not
        // added.
        if (menu.AddItem(*box, entry.text, entry.position, entry.hotIndex, entry.code, entry.help) == nullptr)
            return menu.Error();
    }
    // The menu leaves the build with its package items disabled, until EnablePackageItems runs.
    DisablePackageItems(menu);
    return 0;
}

void DisablePackageItems(toolkit::Menu& menu) {
    // The range is inclusive at both ends.
    for (CommandCode code = kFirstPackageCode; code <= kLastPackageCode; ++code) menu.SetEnabled(code, false);
}

void EnablePackageItems(toolkit::Menu& menu, const PackageContents& contents) {
    // Enabling the whole range first clears whatever an earlier package left, so the rules below
    // only ever disable.
    for (CommandCode code = kFirstPackageCode; code <= kLastPackageCode; ++code) menu.SetEnabled(code, true);
    const struct {
        bool present;
        CommandCode code;
    } rules[] = {
        {contents.sectionAbout, CodeHeaderSection},
        {contents.sectionProductInfo, CodeProductInfoSection},
        {contents.sectionReadMe, CodeReadMeSection},
        {contents.sectionInstallation, CodeInstallSection},
        {contents.firstDashSection, CodeOtherSections},
        {contents.sectionPackingList, CodePackingListSection},
        {contents.sectionPackingList, CodeIntegrityTest},
        {contents.sectionWarranty, CodeWarrantySection},
        {contents.sectionLicense, CodeLicenseSection},
        {contents.hasExtensions, CodeDistributors},
    };
    // Each rule whose content is absent disables its item. The packing list gates both its section
    // view and the integrity test, and extension records gate Other Distributors.
    for (const auto& rule : rules)
        if (!rule.present) menu.SetEnabled(rule.code, false);
}

bool SelectItem(toolkit::Menu& menu, CommandCode code) { return menu.MakeCurrent(code); }

void DisablePackageItems() {
    // Without a main menu these do nothing, so they can be called before the desktop exists.
    if (!MainMenuExists()) return;
    DisablePackageItems(MainMenu());
    RefreshTitleLine();
}

void EnablePackageItems(const PackageContents& contents) {
    if (!MainMenuExists()) return;
    EnablePackageItems(MainMenu(), contents);
    RefreshTitleLine();
}

void SelectItem(CommandCode code) {
    // The result is dropped, so a code the menu lacks goes unreported.
    if (MainMenuExists()) (void)SelectItem(MainMenu(), code);
}
