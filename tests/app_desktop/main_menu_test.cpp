/*
 * Drives the main menu over the scripted console and checks its bar and drop-down boxes cell by
 * cell. The tests cover positions, the attributes of current, disabled and hot-key items, the
 * status-line help, which package items are enabled for given package contents, which items keys
 * and clicks can reach, F1 topics and colour changes. Screens come from the console's recorded
 * waits, one each time the menu waits for a key.
 */
#include <cstring>
#include <set>

#include "shell/command_codes.h"
#include "desktop_fixture.h"
#include "toolkit/text_util.h"

using namespace toolkit;

// Collects cells row by row, columns 1 to width within each row, so two screens compare equal only
// when every position matches.
std::vector<Cell> AllCells(const Screen& screen) {
    std::vector<Cell> cells;
    for (int row = 1; row <= screen.Height(); ++row)
        for (int col = 1; col <= screen.Width(); ++col) cells.push_back(screen.At(col, row));
    return cells;
}

TEST_F(DesktopTest, MenuBarItemsAtTheirColumns) {
    const Screen& screen = Now();
    const struct {
        int column;
        const char* text;
    } bar[] = {{2, " \xF0 "}, {6, " File "}, {17, " View "}, {24, " Test "}, {58, " Options "}, {68, " Quit "}, {74, " Help "}};
    for (const auto& item : bar) EXPECT_EQ(screen.Text(item.column, 2, static_cast<int>(std::strlen(item.text))), item.text);
    // Without a package View and Test are drawn disabled; the others'
    // hot keys stand out.
    EXPECT_EQ(screen.At(18, 2).attr, Colour(ColourMenuDisabled));
    EXPECT_EQ(screen.At(25, 2).attr, Colour(ColourMenuDisabled));
    EXPECT_EQ(screen.At(7, 2).attr, Colour(ColourMenuHotKey));
    EXPECT_EQ(screen.At(59, 2).attr, Colour(ColourMenuHotKey));
    // Column 8 is the second letter of File, which has the normal attribute.
    EXPECT_EQ(screen.At(8, 2).attr, Colour(ColourNormal));
}

TEST_F(DesktopTest, EachBoxAtItsPlaceWithItsItems) {
    EnablePackageItems(Everything());
    const struct {
        const char* name;
        std::initializer_list<KeyCode> open;
        Rect interior;
        // The hot-key index counts from the item's first character. For example, Platform
        // Requirements has index 9 in a box whose interior starts at column 17, so its hot key is
        // checked at column 26.
        std::vector<std::pair<std::string, int>> items;  // text, hot-key index
    } boxes[] = {
        {"File", {'f'}, {6, 4, 16, 4}, {{"Load", 0}}},
        {"View",
         {'v'},
         {17, 4, 55, 18},
         {{"Product Description", 0}, {"Platform Requirements", 9}, {"Prices and Benefits", 11}, {"Ordering", 0},
          {"Other Distributors", 6}, {"Support", 0}, {"Product Info from front ASCII section", 4},
          {"Read-Me Information", 5}, {"Packing List", 3}, {"Installation Instructions", 0},
          {"Other Author-Provided Sections", 3}, {"Warranty", 0}, {"License for Use and Distribution", 0},
          {"MORVANTE Header", 9}, {"Files in Package", 0}}},
        {"Test", {'t'}, {24, 4, 56, 5}, {{"Package Integrity Test", 0}, {"Distribution Policy Test", 0}}},
        {"Source",
         {'t', 'd'},
         {10, 6, 70, 18},
         {{"Package was downloaded from BBS", 28},
          {"Package was obtained from BBS File-Distribution Network", 30},
          {"Package was obtained from mail-order Disk vendor", 37},
          {"Package was obtained from a CD-ROM", 28},
          {"Package was obtained in Retail store", 24},
          {"Package was obtained from booK enclosure diskette", 29},
          {"Package was obtained from shareware Subscription service", 36},
          {"Package was obtained from Magazine cover disk", 26},
          {"Package was obtained by TV/cable/satellite broadcast", 24},
          {"Package was obtained from 1-900-type Phone service", 37},
          {"Package was Installed on my machine by dealer/consultant/etc.", 12},
          {"Package was obtained directly from Author/publisher", 35},
          {"Package was obtained in some way Undescribed above", 33}}},
        {"Options", {'o'}, {58, 4, 68, 6}, {{"Colors", 0}, {"Misc", 0}, {"Version", 0}}},
    };
    // Each round opens a box with its keys, then presses Esc once more than there were opening
    // keys. This closes every open level and then leaves the bar, so Run returns kCmdQuit.
    for (const auto& box : boxes) {
        const std::size_t before = console->Waits().size();
        console->AddKeys(box.open);
        for (std::size_t i = 0; i <= box.open.size(); ++i) console->AddKey(kKeyEsc);
        EXPECT_EQ(MainMenu().Run(), kCmdQuit);
        ASSERT_EQ(console->KeysLeft(), 0u);
        // Earlier rounds' screens are skipped. The screen chosen is the one recorded after the
        // last opening key, with the box just opened and the menu waiting for the first Esc; for
        // Source this is after t and d.
        const Screen& shown = console->Waits().at(before + box.open.size());
        const Rect& r = box.interior;
        // Frame: one blank column each side of the interior, then the line.
        EXPECT_EQ(shown.At(r.left - 2, r.top - 1).ch, 0xDA) << box.name;
        EXPECT_EQ(shown.At(r.right + 2, r.top - 1).ch, 0xBF) << box.name;
        EXPECT_EQ(shown.At(r.left - 2, r.bottom + 1).ch, 0xC0) << box.name;
        EXPECT_EQ(shown.At(r.right + 2, r.bottom + 1).ch, 0xD9) << box.name;
        EXPECT_EQ(shown.At(r.left - 2, r.top).attr, Colour(ColourFrame)) << box.name;
        // The interior height must equal the item count, one row per item, before the rows are
        // compared.
        ASSERT_EQ(static_cast<int>(box.items.size()), r.Height()) << box.name;
        for (std::size_t i = 0; i < box.items.size(); ++i) {
            const int row = r.top + static_cast<int>(i);
            const auto& [text, hot] = box.items[i];
            // Each row is the item text padded to the interior width, with one blank column on
            // each side.
            EXPECT_EQ(shown.Text(r.left - 1, row, r.Width() + 2), " " + PadText(text, r.Width()) + " ") << box.name;
            // The first item is current; the others show their hot key.
            const std::uint8_t hotAttr = i == 0 ? Colour(ColourMenuCurrent) : Colour(ColourMenuHotKey);
            EXPECT_EQ(shown.At(r.left + hot, row).attr, hotAttr) << text;
        }
    }
}

TEST_F(DesktopTest, StatusLineShowsTheCurrentItemsHelpLine) {
    // The help line follows each key. Before any key it shows the first bar item; after o, Colors;
    // after Down, Misc; after Esc, the Options bar item; after Left, File, because the disabled
    // Test and View are passed by.
    RunMenu({'o', kKeyDown, kKeyEsc, kKeyLeft, kKeyEsc});
    const auto& waits = console->Waits();
    ASSERT_EQ(waits.size(), 5u);
    const char* expected[] = {"  Display information about Kelvasto", "  Change display colors",
                              "  Change various user-configurable options", "  Change preferences (colors, etc.)",
                              "  File operations, including file loading"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(waits.at(i).RowText(25), PadText(expected[i], 80)) << i;
        // The last cell of row 25 has the normal attribute, so the padding covers the whole row.
        EXPECT_EQ(waits.at(i).At(80, 25).attr, Colour(ColourNormal));
    }
}

TEST_F(DesktopTest, WithoutPackageViewAndTestCannotBeOpened) {
    // Hot keys of the disabled bar items do nothing; moving along the bar
    // passes them by.
    EXPECT_EQ(RunMenu({'v', 't', kKeyRight, kKeyRight, kKeyEnter, kKeyEnter}), kCmdSelect);
    EXPECT_EQ(MainMenu().CurrentKey(), static_cast<std::uint32_t>(CodeColours));
    const auto& waits = console->Waits();
    // Waits 1 and 2 follow v and t, and both equal wait 0, so neither key changed the screen.
    EXPECT_EQ(AllCells(waits.at(1)), AllCells(waits.at(0)));
    EXPECT_EQ(AllCells(waits.at(2)), AllCells(waits.at(0)));
    // A click on a disabled bar item does nothing either.
    Toolkit().Processor(kKindMenu).EnableMouse(true);
    // Column 19 lies within View, which is disabled, so that click does nothing. Column 70 lies
    // within Quit, which is picked straight from the bar.
    console->AddClick(kMouseLeft, 19, 2);
    console->AddClick(kMouseLeft, 70, 2);
    EXPECT_EQ(MainMenu().Run(), kCmdSelect);
    EXPECT_EQ(MainMenu().CurrentKey(), static_cast<std::uint32_t>(CodeQuit));
}

TEST_F(DesktopTest, DisabledItemsCannotBePicked) {
    PackageContents contents = Everything();
    contents.hasExtensions = false;
    // Only hasExtensions differs from Everything, so per PackageItemsFollowTheLoadedPackage only
    // code 14 is disabled. The first two cases show Down and the d hot key passing Other
    // Distributors by.
    EnablePackageItems(contents);
    const struct {
        std::initializer_list<KeyCode> keys;
        CommandCode code;
    } cases[] = {
        {{'v', kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyEnter}, CodeSupport},  // passes Other Distributors
        {{'v', 'd', 'u'}, CodeProductInfoSection},  // its hot key does nothing
        {{'v', kKeyEnd, kKeyEnter}, CodeFilesInPackage},
        {{'v', CtrlKey('Q'), CtrlKey('C'), CtrlKey('E'), kKeyEnter}, CodeHeaderSection},
        {{'v', kKeyEnd, CtrlKey('Q'), CtrlKey('R'), kKeyEnter}, CodeProduct},
        {{'v', CtrlKey('X'), CtrlKey('Z'), CtrlKey('W'), kKeyEnter}, CodePlatform},
        {{CtrlKey('D'), CtrlKey('D'), CtrlKey('D'), kKeyEnter, kKeyEnter}, CodeIntegrityTest},
        {{'t', kKeyLeft, kKeyEnter}, CodeProduct},
        {{'t', CtrlKey('S'), CtrlKey('S'), kKeyEnter}, CodeLoad},
        {{'t', kKeyUp, kKeyRight, kKeyHome, kKeyEnter}, CodeSourceFirst},
        {{'t', 'd', kKeyEnd, kKeyEnter}, CodeSourceLast},
        {{'t', 'd', 'k'}, 55},
    };
    // The last case uses the Source box's hot key k, the capital K in "booK enclosure diskette",
    // and expects code 55.
    for (const auto& c : cases) {
        // Every box back on its first item, the bar on the first.
        for (CommandCode first : std::initializer_list<CommandCode>{50, CodeProduct, CodeIntegrityTest, CodeLoad, CodeColours, CodeAbout})
            MainMenu().MakeCurrent(first);
        // KeysLeft must be zero afterwards, so a case cannot pass by picking an item before its
        // last key.
        EXPECT_EQ(RunMenu(c.keys), kCmdSelect) << c.code;
        EXPECT_EQ(MainMenu().CurrentKey(), c.code);
        EXPECT_EQ(console->KeysLeft(), 0u);
    }
}

TEST_F(DesktopTest, PackageItemsFollowTheLoadedPackage) {
    const std::set<CommandCode> frontText = {30, 31, 32, 33, 34, 35, 36, 37};
    PackageContents noExtensions = Everything();
    noExtensions.hasExtensions = false;
    PackageContents packingListOnly;
    packingListOnly.sectionPackingList = true;
    packingListOnly.hasExtensions = true;
    const struct {
        const char* what;
        PackageContents contents;
        std::set<CommandCode> disabled;
    } cases[] = {
        {"everything", Everything(), {}},
        {"no extension records", noExtensions, {14}},
        {"packing list but no dash sections", packingListOnly, {30, 31, 32, 34, 35, 36, 37}},
        {"no front text", PackageContents{}, {14, 30, 31, 32, 33, 34, 35, 36, 37, 41}},
    };
    for (const auto& c : cases) {
        EnablePackageItems(c.contents);
        // Codes 0 to 62 are scanned, and codes with no menu item are skipped.
        for (CommandCode code = 0; code <= 62; ++code) {
            if (MainMenu().Find(code) == nullptr) continue;
            EXPECT_EQ(MainMenu().IsEnabled(code), c.disabled.count(code) == 0) << c.what << ": " << code;
        }
        DisablePackageItems();
        for (CommandCode code = 0; code <= 62; ++code) {
            if (MainMenu().Find(code) != nullptr) {
                // After DisablePackageItems, only codes below 8 or above 42 stay enabled, whatever
                // the previous case enabled.
                EXPECT_EQ(MainMenu().IsEnabled(code), code < 8 || code > 42) << code;
            }
        }
    }
}

TEST_F(DesktopTest, AfterALoadTheMenuOpensOnProductDescription) {
    EnablePackageItems(Everything());
    SelectItem(CodeIntegrityTest);
    SelectItem(CodeProduct);
    // After these selections, wait 0, before any key, already shows the View box open on Product
    // Description with View current on the bar. Right then shows the Test box on Package Integrity
    // Test, the item selected in it.
    RunMenu({kKeyRight, kKeyEsc, kKeyEsc});
    const auto& waits = console->Waits();
    EXPECT_EQ(waits.at(0).Text(17, 4, 19), "Product Description");
    EXPECT_EQ(waits.at(0).At(17, 4).attr, Colour(ColourMenuCurrent));
    EXPECT_EQ(waits.at(0).At(18, 2).attr, Colour(ColourMenuCurrent));
    EXPECT_EQ(waits.at(1).Text(24, 4, 22), "Package Integrity Test");
    EXPECT_EQ(waits.at(1).At(24, 4).attr, Colour(ColourMenuCurrent));
}

TEST_F(DesktopTest, F1OnAnItemAsksForItsCodeAsTopic) {
    std::vector<unsigned> topics;
    // Replaces the menu's F1 hook with one that records topics, so ShowHelp is not called here.
    Toolkit().SetHelpHook(kKindMenu, [&](int, Window*, unsigned topic) { topics.push_back(topic); });
    // Trace: o and Down reach Misc, and F1 asks for CodeMisc. Esc closes the box; f opens File on
    // Load, and F1 asks for CodeLoad. Esc leaves the bar on File, where F1 asks for CodeFileMenu.
    RunMenu({'o', kKeyDown, kKeyF1, kKeyEsc, 'f', kKeyF1, kKeyEsc, kKeyF1, kKeyEsc});
    EXPECT_EQ(topics, (std::vector<unsigned>{CodeMisc, CodeLoad, CodeFileMenu}));
}

TEST_F(DesktopTest, NewColoursTakeEffectAfterApplyColours) {
    // Only the configuration changes here; the screen shows the new colours once ApplyColours has
    // run.
    config.colours[ColourMenuCurrent].colour = 0x1F;
    SetDesktopBackgroundColour(0x17);
    ApplyColours();
    RunMenu({'o', kKeyEsc, kKeyEsc});
    // Column 58, row 4 is Colors, current when the Options box opens; column 40, row 10 is a
    // background cell.
    EXPECT_EQ(console->Waits().at(1).At(58, 4).attr, 0x1F);
    EXPECT_EQ(console->Waits().at(1).At(40, 10).attr, 0x17);
    EXPECT_EQ(console->Waits().at(1).At(40, 10).ch, 176);
}
