/*
 * Fixes the number of each help topic and gathers every number but the index into kAllHelpTopics.
 * The numbers run in groups with gaps between and within them, so a new topic needs a number not
 * yet taken, a constant and an entry in the array. ShowHelp takes 0 as the request for the topic
 * list, which is why kTopicIndex stays out of the array. ShowHelp also passes kTopicUsingHelp to
 * the help window as the topic for F1 inside help.
 */
#pragma once
// Every help topic the program asks KELVASTO.HLP for. Code names a topic
// only through these constants, and the tests check that the help file has
// a text for each one in kAllHelpTopics: a new topic without a text fails
// the build's tests.
//
// As a rule a command's topic is its own command code.

#include <array>
#include <cstdint>

using HelpTopic = std::uint16_t;

// The list of available topics (not a topic of the file).
inline constexpr HelpTopic kTopicIndex = 0;

// Main menu items.
inline constexpr HelpTopic kTopicAbout = 1;  // the ≡ item
// The numbers skip 3 between the File menu and Load, and 5 to 7 before the View menu; no constant
// here takes them.
inline constexpr HelpTopic kTopicFileMenu = 2;
inline constexpr HelpTopic kTopicLoad = 4;
inline constexpr HelpTopic kTopicViewMenu = 8;
// Topics 10 to 15 follow the View menu's first six items in the order the menu lists them.
inline constexpr HelpTopic kTopicProduct = 10;
inline constexpr HelpTopic kTopicPlatform = 11;
inline constexpr HelpTopic kTopicPricesBenefits = 12;
inline constexpr HelpTopic kTopicOrdering = 13;
inline constexpr HelpTopic kTopicOtherDistributors = 14;
inline constexpr HelpTopic kTopicSupport = 15;
// Topics 30 to 38 cover the front text sections and the file list, in an order that differs from
// the View menu's, where the header comes fourteenth.
inline constexpr HelpTopic kTopicHeaderSection = 30;
inline constexpr HelpTopic kTopicProductInfoSection = 31;
inline constexpr HelpTopic kTopicReadMeSection = 32;
inline constexpr HelpTopic kTopicPackingListSection = 33;
inline constexpr HelpTopic kTopicInstallationSection = 34;
inline constexpr HelpTopic kTopicOtherSections = 35;
inline constexpr HelpTopic kTopicWarrantySection = 36;
inline constexpr HelpTopic kTopicLicenseSection = 37;
inline constexpr HelpTopic kTopicFilesInPackage = 38;
// The Test menu group takes 40 to 42, the Options group 45 to 48, and Quit closes the menu topics
// at 49.
inline constexpr HelpTopic kTopicTestMenu = 40;
inline constexpr HelpTopic kTopicIntegrityTest = 41;
inline constexpr HelpTopic kTopicPolicyTest = 42;
inline constexpr HelpTopic kTopicOptionsMenu = 45;
inline constexpr HelpTopic kTopicColours = 46;
inline constexpr HelpTopic kTopicMiscOptions = 47;
inline constexpr HelpTopic kTopicVersion = 48;
inline constexpr HelpTopic kTopicQuit = 49;
// The package-source items 50 to 62 under Distribution Policy Test.
inline constexpr HelpTopic kTopicSourceBbs = 50;
// Each of 50 to 62 is also the literal command code of the matching source item in the main menu's
// Distribution Policy Test box, so an item and its help share one number.
inline constexpr HelpTopic kTopicSourceFileNetwork = 51;
inline constexpr HelpTopic kTopicSourceDiskVendor = 52;
inline constexpr HelpTopic kTopicSourceCdRom = 53;
inline constexpr HelpTopic kTopicSourceRetail = 54;
inline constexpr HelpTopic kTopicSourceBook = 55;
inline constexpr HelpTopic kTopicSourceSubscription = 56;
inline constexpr HelpTopic kTopicSourceMagazine = 57;
inline constexpr HelpTopic kTopicSourceBroadcast = 58;
inline constexpr HelpTopic kTopicSourcePhoneService = 59;
inline constexpr HelpTopic kTopicSourceInstalled = 60;
inline constexpr HelpTopic kTopicSourceAuthor = 61;
inline constexpr HelpTopic kTopicSourceUndescribed = 62;

// Fields of the information views.
inline constexpr HelpTopic kTopicTradeAssociations = 71;
// Topics 80 to 89 form one unbroken run, closed by kTopicOtherElectronic at 89.
inline constexpr HelpTopic kTopicBbs = 80;
inline constexpr HelpTopic kTopicAmericaOnline = 81;
inline constexpr HelpTopic kTopicCompuServe = 82;
inline constexpr HelpTopic kTopicDelphi = 83;
inline constexpr HelpTopic kTopicGenie = 84;
inline constexpr HelpTopic kTopicProdigy = 85;
inline constexpr HelpTopic kTopicFidoNet = 86;
inline constexpr HelpTopic kTopicInternet = 87;
inline constexpr HelpTopic kTopicRime = 88;
inline constexpr HelpTopic kTopicOtherElectronic = 89;
// 90 to 97 follow straight on from that run.
inline constexpr HelpTopic kTopicNatureAndType = 90;
inline constexpr HelpTopic kTopicProductName = 91;
inline constexpr HelpTopic kTopicVersionFields = 92;
inline constexpr HelpTopic kTopicDescriptions = 93;
inline constexpr HelpTopic kTopicCategories = 94;
inline constexpr HelpTopic kTopicPackaging = 95;
inline constexpr HelpTopic kTopicScreenshots = 96;
inline constexpr HelpTopic kTopicRsacRating = 97;
// The next group opens after a gap at 98 to 100.
inline constexpr HelpTopic kTopicCpuAndSystem = 101;
inline constexpr HelpTopic kTopicBasicRequirements = 102;
inline constexpr HelpTopic kTopicFeatures = 103;
// Support fields take 110 and 111, ordering fields 120 to 125, and prices 130 to 133.
inline constexpr HelpTopic kTopicSupportContact = 110;
inline constexpr HelpTopic kTopicSupportForums = 111;
inline constexpr HelpTopic kTopicOrderingContact = 120;
inline constexpr HelpTopic kTopicCreditCards = 121;
inline constexpr HelpTopic kTopicPaymentForms = 122;
inline constexpr HelpTopic kTopicBankAccount = 123;
inline constexpr HelpTopic kTopicDistributorList = 124;  // also the support role lines
inline constexpr HelpTopic kTopicDistributorContact = 125;
inline constexpr HelpTopic kTopicPrices = 130;
inline constexpr HelpTopic kTopicSiteLicenses = 131;
inline constexpr HelpTopic kTopicNonSharewareVersion = 132;
inline constexpr HelpTopic kTopicBenefits = 133;

// Verdicts of the distribution policy test.
inline constexpr HelpTopic kTopicVerdictFromAuthor = 140;
// The verdict numbers skip 141, so kTopicVerdictFromAuthor is not one step below the rest.
inline constexpr HelpTopic kTopicVerdictPermitted = 142;
inline constexpr HelpTopic kTopicVerdictNotPermitted = 143;
inline constexpr HelpTopic kTopicVerdictRestricted = 144;
inline constexpr HelpTopic kTopicVerdictPermissionRequired = 145;
inline constexpr HelpTopic kTopicVerdictCommercial = 146;
inline constexpr HelpTopic kTopicVerdictBundled = 147;
inline constexpr HelpTopic kTopicVerdictFree = 148;
inline constexpr HelpTopic kTopicVerdictRetired = 149;

// Questions of the package tests.
inline constexpr HelpTopic kTopicQuestionAsp = 160;
// The package-test questions run from 160 to 164 with no gap.
inline constexpr HelpTopic kTopicQuestionInformsUser = 161;
inline constexpr HelpTopic kTopicQuestionUserGroup = 162;
inline constexpr HelpTopic kTopicQuestionInstaller = 163;
inline constexpr HelpTopic kTopicQuestionOneDirectory = 164;

// Package load.
inline constexpr HelpTopic kTopicFileIdDiz = 171;
// The two load topics sit at 171 and 172.
inline constexpr HelpTopic kTopicValidationWarning = 172;

// Help on the help window itself (F1 inside help).
inline constexpr HelpTopic kTopicUsingHelp = 180;

// The element type and the size are deduced from the initialisers, so adding a name here is enough
// to grow the array; the entries keep the order of the constants above.
inline constexpr std::array kAllHelpTopics = {
    kTopicAbout, kTopicFileMenu, kTopicLoad, kTopicViewMenu, kTopicProduct, kTopicPlatform,
    kTopicPricesBenefits, kTopicOrdering, kTopicOtherDistributors, kTopicSupport, kTopicHeaderSection,
    kTopicProductInfoSection, kTopicReadMeSection, kTopicPackingListSection, kTopicInstallationSection,
    kTopicOtherSections, kTopicWarrantySection, kTopicLicenseSection, kTopicFilesInPackage, kTopicTestMenu,
    kTopicIntegrityTest, kTopicPolicyTest, kTopicOptionsMenu, kTopicColours, kTopicMiscOptions, kTopicVersion,
    kTopicQuit, kTopicSourceBbs, kTopicSourceFileNetwork, kTopicSourceDiskVendor, kTopicSourceCdRom,
    kTopicSourceRetail, kTopicSourceBook, kTopicSourceSubscription, kTopicSourceMagazine,
    kTopicSourceBroadcast, kTopicSourcePhoneService, kTopicSourceInstalled, kTopicSourceAuthor,
    kTopicSourceUndescribed, kTopicTradeAssociations, kTopicBbs, kTopicAmericaOnline, kTopicCompuServe,
    kTopicDelphi, kTopicGenie, kTopicProdigy, kTopicFidoNet, kTopicInternet, kTopicRime,
    kTopicOtherElectronic, kTopicNatureAndType, kTopicProductName, kTopicVersionFields, kTopicDescriptions,
    kTopicCategories, kTopicPackaging, kTopicScreenshots, kTopicRsacRating, kTopicCpuAndSystem,
    kTopicBasicRequirements, kTopicFeatures, kTopicSupportContact, kTopicSupportForums,
    kTopicOrderingContact, kTopicCreditCards, kTopicPaymentForms, kTopicBankAccount, kTopicDistributorList,
    kTopicDistributorContact, kTopicPrices, kTopicSiteLicenses, kTopicNonSharewareVersion, kTopicBenefits,
    kTopicVerdictFromAuthor, kTopicVerdictPermitted, kTopicVerdictNotPermitted, kTopicVerdictRestricted,
    kTopicVerdictPermissionRequired, kTopicVerdictCommercial, kTopicVerdictBundled, kTopicVerdictFree,
    kTopicVerdictRetired, kTopicQuestionAsp, kTopicQuestionInformsUser, kTopicQuestionUserGroup,
    kTopicQuestionInstaller, kTopicQuestionOneDirectory, kTopicFileIdDiz, kTopicValidationWarning,
    kTopicUsingHelp,
};
