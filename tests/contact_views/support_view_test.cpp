// The support view against packages built with mvbuild: every prompt and
// value in place for a rich and an empty record, the InterNet prompt
// without an address, the forums' two lines of three. Help, the page end,
// ESC and the failure message: common_view_test.cpp.
#include <string>
#include <tuple>
#include <vector>

#include "field_table.h"
#include "view_cases.h"
#include "shell/help_topics.h"
#include "views/views.h"

using namespace testsupport;

namespace {

// The rich record: six address parts for rows 4 to 9, voice and fax numbers, the BBS and the seven
// standard addresses. Its InterNet address fits on one line, its other-electronic text wraps to
// three lines, and its forums text has three words too wide to share a line.
constexpr char kRich[] =
    "sa = Quayside Programs | Technical Support | Unit 4 | 9 Dock Road | Harwich | Essex CO12 3AB\n"
    "sp = +44 1255 555020\nsf = +44 1255 555021\n"
    "sen = Quayside Help Board\nseb = +44 1255 555022\nseu = Sysop\n"
    "sea = QUAYHELP\nsec = 76543,2102\nsed = QUAYSIDEHELP\nsef = 2:441/17.4\nseg = QUAY.HELP\n"
    "sep = ABCD12B\nser = 1255/HELP\n"
    "sei = help@quayside.example.com\n"
    "seo = Delphi QUAYSIDE and the Fido echo TIDES; RIME conference 1255, each weekday from six to ten in "
    "the evening, UK time; replies by next morning\n"
    "ss = CompuServe GO QUAYSIDE 11 GEnie:QUAYSIDEPROGRAMSROUNDTABLE category4/topics1to12\n"
    "[text]\nSupport\n[end]\n";
// Every field is expected blank, and the InterNet prompt appears without dots.
constexpr char kEmpty[] = "[text]\nNothing\n[end]\n";

// 25 rows. There is no no-toll number, so the telephone prompts are 8 wide with values at column
// 50. The BBS prompts are 15 wide with values at column 20.
std::vector<FieldRow> SupportFields() {
    const unsigned contact = kTopicSupportContact;
    // The other-electronic text's first line, ending "conference 1255,", is 62 characters; adding
    // " each" would pass the 65-wide field, so the text breaks there.
    return {
        {4, 0, "", 5, 30, "Quayside Programs", "", contact},
        {4, 42, Dots("Voice", 8), 50, 19, "+44 1255 555020", "", contact},
        {5, 0, "", 5, 30, "Technical Support", "", contact},
        {5, 42, Dots("FAX", 8), 50, 19, "+44 1255 555021", "", contact},
        {6, 0, "", 5, 30, "Unit 4", "", contact},
        {7, 0, "", 5, 30, "9 Dock Road", "", contact},
        {8, 0, "", 5, 30, "Harwich", "", contact},
        {9, 0, "", 5, 30, "Essex CO12 3AB", "", contact},
        {14, 5, Dots("BBS Name", 15), 20, 30, "Quayside Help Board", "", kTopicBbs},
        {15, 5, Dots("BBS Phone", 15), 20, 19, "+44 1255 555022", "", kTopicBbs},
        {16, 5, Dots("User Name", 15), 20, 30, "Sysop", "", kTopicBbs},
        {21, 5, Dots("America OnLine", 17), 22, 10, "QUAYHELP", "", kTopicAmericaOnline},
        {22, 5, Dots("CompuServe", 17), 22, 12, "76543,2102", "", kTopicCompuServe},
        {23, 5, Dots("Delphi", 17), 22, 14, "QUAYSIDEHELP", "", kTopicDelphi},
        {24, 5, Dots("FidoNet", 17), 22, 19, "2:441/17.4", "", kTopicFidoNet},
        {25, 5, Dots("GEnie", 17), 22, 12, "QUAY.HELP", "", kTopicGenie},
        {26, 5, Dots("Prodigy", 17), 22, 7, "ABCD12B", "", kTopicProdigy},
        {27, 5, Dots("RIME", 17), 22, 12, "1255/HELP", "", kTopicRime},
        // The prompt's dots depend on the record; checked on their own below.
        {28, 5, "InterNet", 22, 40, "help@quayside.example.com", "", kTopicInternet},
        {29, 0, "", 22, 40, "", "", kTopicInternet},
        {34, 0, "", 5, 65, "Delphi QUAYSIDE and the Fido echo TIDES; RIME conference 1255,", "",
         kTopicOtherElectronic},
        {35, 0, "", 5, 65, "each weekday from six to ten in the evening, UK time; replies by", "",
         kTopicOtherElectronic},
        {36, 0, "", 5, 65, "next morning", "", kTopicOtherElectronic},
        {40, 0, "", 5, 50, "CompuServe GO QUAYSIDE 11", "", kTopicSupportForums},
        {41, 0, "", 5, 50, "GEnie:QUAYSIDEPROGRAMSROUNDTABLE", "", kTopicSupportForums},
    };
}

// Empty fixture that only names the suite for TEST_F.
class SupportView : public FieldTableTest {};

}  // namespace

TEST_F(SupportView, EveryPromptAndValueInPlaceForRichAndEmptyRecords) {
    const std::vector<FieldRow> fields = SupportFields();
    ASSERT_EQ(fields.size(), 25u);
    for (const bool rich : {true, false}) {
        SCOPED_TRACE(rich ? "rich" : "empty");
        Open(rich ? kRich : kEmpty);
        const toolkit::Screen s = Run(ViewSupport);
        ExpectFields(s, fields, rich);
        // With an address the InterNet prompt has dots; without one, blanks.
        EXPECT_EQ(PageText(s, 28, 5, 17), rich ? Dots("InterNet", 17) : Pad("InterNet", 17));
        // Headings and the corner bytes of the six boxes; the forums box's bottom-right corner is
        // on row 42 at column 55.
        for (const auto& [row, column, text] : std::vector<std::tuple<int, int, std::string>>{
                 {2, 2, "Address"}, {2, 39, "Telephone"}, {12, 2, "Support BBS"},
                 {19, 2, "Standard Electronic Addresses"}, {32, 2, "Other Electronic Addresses"},
                 {38, 2, "Support Forums"},
                 {3, 3, "\xDA"}, {10, 36, "\xD9"}, {3, 40, "\xDA"}, {6, 70, "\xD9"}, {13, 3, "\xDA"},
                 {17, 51, "\xD9"}, {20, 3, "\xDA"}, {30, 63, "\xD9"}, {33, 3, "\xDA"}, {37, 71, "\xD9"},
                 {39, 3, "\xDA"}, {42, 55, "\xD9"}})
            EXPECT_EQ(PageText(s, row, column, static_cast<int>(text.size())), text) << row << "," << column;
        // The forums' third line is not shown: the box closes below line 2.
        EXPECT_EQ(PageText(s, 42, 3, 1), "\xC0");
        // "CompuServe GO QUAYSIDE 11" (25 characters) and "GEnie:QUAYSIDEPROGRAMSROUNDTABLE" (32)
        // would need 58 of 50 together, so each takes a line. Adding "category4/topics1to12" to
        // the second line would need 54, so it falls to a third line, and page row 43 must be
        // blank from column 1 to 60.
        EXPECT_EQ(PageText(s, 43, 1, 60), std::string(60, ' '));
        Close();
    }
}

ContactViewCase testsupport::SupportCase() {
    // Page height 43 and last box row 42. The window's top is 43 - 17 = 26, so the bottom line is
    // expected on screen row 5 + 42 - 26 = 21, and page row 43 is the only row below it.
    return {"ViewSupport", ViewSupport, kRich, SupportFields(), 43, 42,
            "Not enough memory to view Support information"};
}
