// The platform requirements view: the machine the product needs. Its page
// never changes with the record; two tables drive both the page and the
// texts.
#include <array>
#include <span>

#include "shell/help_topics.h"
#include "views/info_form.h"
#include "views/view_forms.h"
#include "views/views.h"

namespace {

// ViewPlatform passes this title and this failure message to RunInfoForm.
constexpr char kTitle[] = " View Platform Requirements Information ";
constexpr char kFailure[] = "Not enough memory to view Platform information";

// One requirement with a minimum code and a recommended code. Each row yields two fields, the
// minimum first.
struct BasicRow {
    std::string_view prompt;
    std::string_view minimum;
    std::string_view recommended;
};

// Nine rows give fields 0 to 17, two per row.
constexpr std::array<BasicRow, 9> kBasicRows = {{
    {"CPU", "p1c", "p2c"},
    {"Operating system", "p1o", "p2o"},
    {"Clock speed", "p1s", "p2s"},
    {"RAM: low", "p1rs", "p2rs"},
    {"RAM: EMS", "p1rm", "p2rm"},
    {"RAM: Extended", "p1re", "p2re"},
    {"RAM: XMS", "p1rx", "p2rx"},
    {"Disk: min. install", "p1dm", "p2dm"},
    {"Disk: full install", "p1df", "p2df"},
}};

// A heading and the number of consecutive kFeatures entries listed under it.
struct FeatureGroup {
    std::string_view heading;
    int count;
};

struct Feature {
    std::string_view prompt;
    std::string_view code;
};

// The counts are applied in order over kFeatures: the first 3 features fall under the first
// heading, the next 5 under the second, and so on. The counts sum to 55.
constexpr std::array<FeatureGroup, 11> kGroups = {{
    {"Machine Configuration Features", 3},
    {"Random-Access Memory (RAM)", 5},
    {"Disk Drives", 3},
    {"Ports", 4},
    {"Video Adapter and Monitor", 14},
    {"Input Devices", 4},
    {"Scanner", 3},
    {"Printer", 10},
    {"Modem", 3},
    {"Sound Card", 5},
    {"Network", 1},
}};

constexpr std::array<Feature, 55> kFeatures = {{
    {"Floating Point Unit", "pfcf"},
    {"Laptop", "pfcl"},
    {"Micro Channel Adapter", "pfcm"},
    {"Expanded *or* Extended Memory", "pfro"},
    {"EMS", "pfrm"},
    {"Extended Memory", "pfre"},
    {"XMS", "pfrx"},
    {"HIMEM", "pfrh"},
    {"Hard drive", "pfdh"},
    {"Floppy only", "pfdf"},
    {"CD-ROM drive", "pfdc"},
    {"Parallel", "pfop"},
    {"Serial", "pfos"},
    {"PCMCIA", "pfoc"},
    {"Game", "pfog"},
    {"Monochrome Display Adapter (MDA)", "pfvm"},
    {"Hercules Graphics Card", "pfvh"},
    {"Tandy Display Adapter", "pfvt"},
    {"Color Graphic Adapter (CGA)", "pfvc"},
    {"Enhanced Graphic Adapter (EGA)", "pfve"},
    {"Multi-Color Graphics Array (MCGA)", "pfvn"},
    {"Multi-Color Graphics Array 256 (MCGA 256)", "pfvo"},
    {"Video Graphics Array (VGA)", "pfvv"},
    {"VESA Super VGA (SVGA, VESA)", "pfvw"},
    {"Other Super VGA (SVGA, other)", "pfvs"},
    {"IBM 8514 Adapter", "pfv8"},
    {"XGA", "pfvx"},
    {"Monochrome monitor", "pfva"},
    {"Color monitor", "pfvb"},
    {"Keyboard", "pfik"},
    {"Mouse", "pfim"},
    {"Digitizer", "pfid"},
    {"Joystick", "pfij"},
    {"Logitech scanner or compatible", "pfal"},
    {"Genius scanner or compatible", "pfag"},
    {"Hewlett-Packard or compatible flatbed scanner", "pfaf"},
    {"Printer (specific types may be shown below)", "pfpy"},
    {"Text printer (specific types may be shown below)", "pfpt"},
    {"IBM Graphics Printer", "pfpi"},
    {"Epson 9-pin printer or compatible", "pfpe"},
    {"Epson 24-pin printer or compatible", "pfpf"},
    {"Hewlett-Packard Deskjet printer", "pfpd"},
    {"Hewlett-Packard Paintjet printer", "pfpp"},
    {"Hewlett-Packard Laserjet printer", "pfpl"},
    {"Postscript printer", "pfps"},
    {"Plotter", "pfpo"},
    {"Any serial modem", "pfma"},
    {"Hayes-compatible serial modem", "pfmh"},
    {"Fax/modem", "pfmf"},
    {"Sound card (specific types may be shown below)", "pfsy"},
    {"AdLib sound card", "pfsa"},
    {"Covox sound card", "pfsc"},
    {"Sound Blaster sound card", "pfsb"},
    {"Musical Instrument Digital Interface (MIDI)", "pfsm"},
    {"Network", "pfne"},
}};

// The first feature field, 18, comes right after these.
constexpr int kBasicFields = 2 * static_cast<int>(kBasicRows.size());
constexpr int kBasicWidth = 21;
constexpr int kFeaturePromptWidth = 45;
constexpr int kFeatureValueWidth = 12;

// The sum is computed at compile time. The static_assert below stops the build if a feature is
// added or removed without changing a group's count, which would otherwise shift headings against
// prompts.
constexpr bool GroupsCoverFeatures() {
    int total = 0;
    for (const FeatureGroup& group : kGroups) total += group.count;
    return total == static_cast<int>(kFeatures.size());
}
static_assert(GroupsCoverFeatures());

// Each basic row adds the minimum as a prompted field and the recommended as a bare value, so row
// i owns fields 2i and 2i+1, the numbering that PlatformFieldText expects.
void BuildPlatformPage(InfoPage& page) {
    page.AddLabel(2, 2, "Basic Processor and Operating System Requirements");
    page.AddBox(3, 3, 70, 15);
    page.AddLabel(4, 27, "Minimum");
    page.AddLabel(4, 49, "Recommended");
    for (int i = 0; i < static_cast<int>(kBasicRows.size()); ++i) {
        const int row = 6 + i;
        // Rows 6 and 7, the CPU and the operating system, get their own help topic; the other
        // seven rows share one.
        const unsigned help = row <= 7 ? kTopicCpuAndSystem : kTopicBasicRequirements;
        page.AddField(row, 5, kBasicWidth, row, 26, kBasicWidth, help);
        page.AddValue(row, 48, kBasicWidth, help);
    }
    page.AddLabel(17, 2, "Other Features");
    page.AddBox(3, 18, 67, 85);
    // Each group takes a heading row plus one row per feature. Eleven headings and 55 features
    // starting from row 19 fill rows 19 to 84, just inside the box that ends at row 85.
    int row = 19;
    for (const FeatureGroup& group : kGroups) {
        page.AddLabel(row++, 5, std::string(group.heading));
        for (int k = 0; k < group.count; ++k, ++row)
            page.AddField(row, 8, kFeaturePromptWidth, row, 54, kFeatureValueWidth, kTopicFeatures);
    }
    page.AddLabel(87, 2, " ");
}

// Field 5 is row 5/2 = 2, "Clock speed", and because it is odd it reads the recommended code
// "p2s". Field 4 would read "p1s".
std::string PlatformFieldText(std::uint16_t field, bool promptWanted) {
    if (field < kBasicFields) {
        const BasicRow& row = kBasicRows[field / 2];
        if (promptWanted) return PromptText(row.prompt, kBasicWidth);
        return PlainValue(field % 2 == 0 ? row.minimum : row.recommended, kBasicWidth);
    }
    // field is at least kBasicFields here. Field 18 gives feature 0, "Floating Point Unit", and
    // fields from 73 on run past the 55 features and return an empty text.
    const std::size_t feature = field - kBasicFields;
    if (feature >= kFeatures.size()) return {};
    if (promptWanted) return PromptText(kFeatures[feature].prompt, kFeaturePromptWidth);
    return PlainValue(kFeatures[feature].code, kFeatureValueWidth);
}

}  // namespace

// The page and PlatformFieldText share one numbering, so the form pairs them.
ViewForm PlatformForm() {
    ViewForm form;
    BuildPlatformPage(form.page);
    form.text = PlatformFieldText;
    return form;
}

void ViewPlatform() {
    const ViewForm form = PlatformForm();
    RunInfoForm({kTitle, kFailure}, form.page, form.text);
}
