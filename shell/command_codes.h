#pragma once
// The command code each main-menu item carries; the main loop dispatches
// it, and it is also the item's help topic.

#include <cstdint>

using CommandCode = std::uint32_t;

enum : CommandCode {
    CodeHelp = 0,
    CodeAbout = 1,
    CodeFileMenu = 2,
    CodeLoad = 4,
    CodeViewMenu = 8,
    CodeProduct = 10,
    CodePlatform = 11,
    CodePricesBenefits = 12,
    CodeOrdering = 13,
    CodeDistributors = 14,
    CodeSupport = 15,
    CodeHeaderSection = 30,
    CodeProductInfoSection = 31,
    CodeReadMeSection = 32,
    CodePackingListSection = 33,
    CodeInstallSection = 34,
    CodeOtherSections = 35,
    CodeWarrantySection = 36,
    CodeLicenseSection = 37,
    CodeFilesInPackage = 38,
    CodeTestMenu = 40,
    CodeIntegrityTest = 41,
    CodeDistributionTest = 42,
    CodeOptionsMenu = 45,
    CodeColours = 46,
    CodeMisc = 47,
    CodeVersion = 48,
    CodeQuit = 49,
    CodeSourceFirst = 50,  // Package was downloaded from BBS
    CodeSourceLast = 62,   // Package was obtained in some way Undescribed above
};

// The package items: enabled only while a package is loaded.
inline constexpr CommandCode kFirstPackageCode = 8;
inline constexpr CommandCode kLastPackageCode = 42;
