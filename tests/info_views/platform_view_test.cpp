// The platform requirements view: its fixed page of 73 fields on 87 rows,
// rich and empty records, help per field, the page's end, and failure.
#include <string>
#include <vector>

#include "shell/help_topics.h"
#include "support/view_fixture.h"
#include "views/views.h"

using namespace testsupport;
using toolkit::KeyCode;

namespace {

// A prompt as the form shows it: dotted to the width, or cut at it.
std::string Dots(const std::string& prompt, int width) {
    const std::size_t w = static_cast<std::size_t>(width);
    return prompt.size() >= w ? prompt.substr(0, w) : prompt + std::string(w - prompt.size(), '.');
}
std::string Pad(const std::string& text, int width) { return text + std::string(width - text.size(), ' '); }

// The feature rows as the page shows them: group headings with their
// rows, then prompt and code of each feature on the rows that follow.
struct FeatureRow {
    int row;
    const char* prompt;  // nullptr: a group heading
    const char* text;    // heading, or the feature's code
};

const std::vector<FeatureRow> kFeatureRows = {
    {19, nullptr, "Machine Configuration Features"}, {20, "Floating Point Unit", "pfcf"}, {21, "Laptop", "pfcl"},
    {22, "Micro Channel Adapter", "pfcm"}, {23, nullptr, "Random-Access Memory (RAM)"},
    {24, "Expanded *or* Extended Memory", "pfro"}, {25, "EMS", "pfrm"}, {26, "Extended Memory", "pfre"},
    {27, "XMS", "pfrx"}, {28, "HIMEM", "pfrh"}, {29, nullptr, "Disk Drives"}, {30, "Hard drive", "pfdh"},
    {31, "Floppy only", "pfdf"}, {32, "CD-ROM drive", "pfdc"}, {33, nullptr, "Ports"}, {34, "Parallel", "pfop"},
    {35, "Serial", "pfos"}, {36, "PCMCIA", "pfoc"}, {37, "Game", "pfog"}, {38, nullptr, "Video Adapter and Monitor"},
    {39, "Monochrome Display Adapter (MDA)", "pfvm"}, {40, "Hercules Graphics Card", "pfvh"},
    {41, "Tandy Display Adapter", "pfvt"}, {42, "Color Graphic Adapter (CGA)", "pfvc"},
    {43, "Enhanced Graphic Adapter (EGA)", "pfve"}, {44, "Multi-Color Graphics Array (MCGA)", "pfvn"},
    {45, "Multi-Color Graphics Array 256 (MCGA 256)", "pfvo"}, {46, "Video Graphics Array (VGA)", "pfvv"},
    {47, "VESA Super VGA (SVGA, VESA)", "pfvw"}, {48, "Other Super VGA (SVGA, other)", "pfvs"},
    {49, "IBM 8514 Adapter", "pfv8"}, {50, "XGA", "pfvx"}, {51, "Monochrome monitor", "pfva"},
    {52, "Color monitor", "pfvb"}, {53, nullptr, "Input Devices"}, {54, "Keyboard", "pfik"}, {55, "Mouse", "pfim"},
    {56, "Digitizer", "pfid"}, {57, "Joystick", "pfij"}, {58, nullptr, "Scanner"},
    {59, "Logitech scanner or compatible", "pfal"}, {60, "Genius scanner or compatible", "pfag"},
    {61, "Hewlett-Packard or compatible flatbed scanner", "pfaf"}, {62, nullptr, "Printer"},
    {63, "Printer (specific types may be shown below)", "pfpy"},
    {64, "Text printer (specific types may be shown below)", "pfpt"}, {65, "IBM Graphics Printer", "pfpi"},
    {66, "Epson 9-pin printer or compatible", "pfpe"}, {67, "Epson 24-pin printer or compatible", "pfpf"},
    {68, "Hewlett-Packard Deskjet printer", "pfpd"}, {69, "Hewlett-Packard Paintjet printer", "pfpp"},
    {70, "Hewlett-Packard Laserjet printer", "pfpl"}, {71, "Postscript printer", "pfps"}, {72, "Plotter", "pfpo"},
    {73, nullptr, "Modem"}, {74, "Any serial modem", "pfma"}, {75, "Hayes-compatible serial modem", "pfmh"},
    {76, "Fax/modem", "pfmf"}, {77, nullptr, "Sound Card"},
    {78, "Sound card (specific types may be shown below)", "pfsy"}, {79, "AdLib sound card", "pfsa"},
    {80, "Covox sound card", "pfsc"}, {81, "Sound Blaster sound card", "pfsb"},
    {82, "Musical Instrument Digital Interface (MIDI)", "pfsm"}, {83, nullptr, "Network"}, {84, "Network", "pfne"},
};

const char* const kLevels[] = {"Irrelevant", "Supported", "Recommended", "Required", "Won't Work", "Unknown"};

struct BasicRow {
    const char* prompt;
    const char* minimum;     // description line for the minimum machine
    const char* recommended;
    const char* shownMinimum;
    const char* shownRecommended;
};

const BasicRow kBasicRows[] = {
    {"CPU", "p1c = Intel 80286 (AT)", "p2c = Intel 80386", "Intel 80286 (AT)", "Intel 80386"},
    {"Operating system", "p1o = MS-DOS 3.0", "p2o = MS-DOS 5.0", "MS-DOS 3.0", "MS-DOS 5.0"},
    {"Clock speed", "p1s = 8", "p2s = 25", "8", "25"},
    {"RAM: low", "p1rs = 384", "p2rs = 640", "384", "640"},
    {"RAM: EMS", "p1rm = 256", "p2rm = 1024", "256", "1024"},
    {"RAM: Extended", "p1re = 512", "p2re = 2048", "512", "2048"},
    {"RAM: XMS", "p1rx = 64", "p2rx = 4096", "64", "4096"},
    {"Disk: min. install", "p1dm = 700", "p2dm = 1200", "700", "1200"},
    {"Disk: full install", "p1df = 1400", "p2df = 3000", "1400", "3000"},
};

class PlatformView : public ViewTest {
protected:
    toolkit::Screen Show(std::initializer_list<KeyCode> keys = {}) { return Run(ViewPlatform, keys); }

    // Every label, prompt and value of the page; features take level
    // names from a rotating choice (all "Irrelevant" for an empty record).
    void ExpectPage(const toolkit::Screen& s, bool rich) {
        EXPECT_EQ(PageText(s, 2, 2, 49), "Basic Processor and Operating System Requirements");
        EXPECT_EQ(PageText(s, 4, 27, 7), "Minimum");
        EXPECT_EQ(PageText(s, 4, 49, 11), "Recommended");
        for (int i = 0; i < 9; ++i) {
            const BasicRow& r = kBasicRows[i];
            EXPECT_EQ(PageText(s, 6 + i, 5, 21), Dots(r.prompt, 21));
            EXPECT_EQ(PageText(s, 6 + i, 26, 21), Pad(rich ? r.shownMinimum : i < 2 ? "Unknown" : "0", 21)) << i;
            EXPECT_EQ(PageText(s, 6 + i, 48, 21), Pad(rich ? r.shownRecommended : i < 2 ? "Unknown" : "0", 21))
                << i;
        }
        EXPECT_EQ(PageText(s, 17, 2, 14), "Other Features");
        int feature = 0;
        for (const FeatureRow& f : kFeatureRows) {
            if (f.prompt == nullptr) {
                EXPECT_EQ(PageText(s, f.row, 5, static_cast<int>(std::string(f.text).size())), f.text);
                continue;
            }
            EXPECT_EQ(PageText(s, f.row, 8, 45), Dots(f.prompt, 45)) << f.row;
            EXPECT_EQ(PageText(s, f.row, 54, 12), Pad(rich ? kLevels[feature % 6] : "Irrelevant", 12)) << f.row;
            ++feature;
        }
        EXPECT_EQ(feature, 55);
        // Boxes: rows 3 to 15 and 18 to 85; nothing below but the blank rows.
        for (const Placed& p : {Placed{3, 3, "\xDA"}, {15, 70, "\xD9"}, {18, 3, "\xDA"}, {85, 3, "\xC0"},
                                Placed{85, 67, "\xD9"}})
            EXPECT_EQ(PageText(s, p.row, p.column, 1), p.text) << p.row;
        EXPECT_EQ(PageText(s, 86, 1, 72), std::string(72, ' '));
        EXPECT_EQ(PageText(s, 87, 1, 72), std::string(72, ' '));
    }

    struct Placed {
        int row;
        int column;
        const char* text;
    };

    static std::string RichPlatform() {
        std::string d;
        for (const BasicRow& r : kBasicRows) d += std::string(r.minimum) + "\n" + r.recommended + "\n";
        int feature = 0;
        for (const FeatureRow& f : kFeatureRows)
            if (f.prompt != nullptr) d += std::string(f.text) + " = " + kLevels[feature++ % 6] + "\n";
        return d + "[text]\nx\n[end]\n";
    }
};

TEST_F(PlatformView, RichRecordEveryPromptAndValueInPlace) {
    Open(RichPlatform());
    ExpectPage(Show(), true);
}

TEST_F(PlatformView, EmptyRecordShowsAllPromptsAndTheZeroLevel) {
    Open("[text]\nx\n[end]\n");
    ExpectPage(Show(), false);
}

TEST_F(PlatformView, F1GivesEachFieldsTopic) {
    Open(RichPlatform());
    std::vector<HelpRequest> expected;
    for (int f = 0; f < 73; ++f)
        expected.push_back({f, f < 4 ? kTopicCpuAndSystem : f < 18 ? kTopicBasicRequirements : kTopicFeatures});
    for (int f = 0; f < 73; ++f) console->AddKeys({toolkit::kKeyF1, toolkit::kKeyDown});
    Show();
    EXPECT_EQ(helps, expected);
}

TEST_F(PlatformView, OnAShortScreenTheEndScrollsIntoViewAndEscRestores) {
    Open(RichPlatform(), 25);
    const toolkit::Screen first = Show({toolkit::kKeyCtrlEnd});
    EXPECT_EQ(first.Text(5, 7, 49), "Basic Processor and Operating System Requirements");  // page row 2
    EXPECT_EQ(first.Text(5, 22, 14), "Other Features");                                    // page row 17
    ASSERT_GE(shown.size(), 2u);
    const toolkit::Screen& end = shown[1];
    // Page rows 71 to 87 in the window's rows 6 to 22.
    EXPECT_EQ(end.Text(11, 19, 7), "Network");  // row 84
    EXPECT_EQ(end.Text(6, 20, 1), "\xC0");      // row 85: the box closes
    EXPECT_EQ(end.Text(4, 22, 72), std::string(72, ' '));
    EXPECT_EQ(end.Text(76, 21, 1), "\xB2");     // the slider at the bar's end
    EXPECT_EQ(Cells(after), Cells(before));
}

TEST_F(PlatformView, PageMemoryRefusedShowsTheFailureMessage) {
    Open(RichPlatform(), 25);
    host::SetAllocationLimit(LoadedPackage().recordMemory.size() + LoadedPackage().textMemory.size() + 100);
    const toolkit::Screen s = Show();
    host::SetAllocationLimit(std::nullopt);
    EXPECT_NE(s.RowText(17).find("Not enough memory to view Platform information"), std::string::npos);
    EXPECT_EQ(Cells(after), Cells(before));
}

}  // namespace
