#pragma once
// The main menu: the bar on row 2 with its drop-down boxes, and which of
// its items are enabled for the loaded package.

#include <cstdint>

#include "shell/command_codes.h"
#include "toolkit/menu.h"

inline constexpr toolkit::Rect kMenuBarPlace{1, 2, 80, 2};

// What EnablePackageItems needs to know about the loaded package: which
// front text sections its index found, and whether the data portion
// carried extension records.
struct PackageContents {
    bool sectionAbout = false;        // the header section
    bool sectionProductInfo = false;
    bool sectionReadMe = false;
    bool sectionInstallation = false;
    bool firstDashSection = false;    // an author's own "----- " section
    bool sectionPackingList = false;
    bool sectionWarranty = false;
    bool sectionLicense = false;
    bool hasExtensions = false;
};

// Builds the bar and every box, then disables the package items. Returns
// 0, or the toolkit's error number when an item could not be added.
int BuildMainMenu(toolkit::Menu& menu);

// Disables every item with a code from 8 to 42.
void DisablePackageItems(toolkit::Menu& menu);
// Enables them, then disables those whose content the package lacks.
void EnablePackageItems(toolkit::Menu& menu, const PackageContents& contents);
// Makes the item with the code current, the boxes leading to it open.
bool SelectItem(toolkit::Menu& menu, CommandCode code);

// The same on the desktop's menu; the title line is redrawn when shown.
void DisablePackageItems();
void EnablePackageItems(const PackageContents& contents);
void SelectItem(CommandCode code);
