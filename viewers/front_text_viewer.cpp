#include "viewers/front_text_viewer.h"

#include <array>
#include <span>

#include "shell/help_topics.h"
#include "shell/messages.h"
#include "shell/toolkit_setup.h"
#include "toolkit/memory_text.h"
#include "toolkit/text_viewer.h"

namespace {

struct SectionKind {
    const char* title;
    unsigned helpTopic;
};

const std::array<SectionKind, 8> kKinds = {{
    {" View \"MORVANTE Header\" Front Text Section ", kTopicHeaderSection},
    {" View \"Product Information\" Front Text Section ", kTopicProductInfoSection},
    {" View \"READ-ME\" Front Text Section ", kTopicReadMeSection},
    {" View \"Installation\" Front Text Section ", kTopicInstallationSection},
    {" View \"Other Information\" Front Text Section ", kTopicOtherSections},
    {" View \"Packing List\" Front Text Section ", kTopicPackingListSection},
    {" View \"Warranty\" Front Text Section ", kTopicWarrantySection},
    {" View \"License\" Front Text Section ", kTopicLicenseSection},
}};

constexpr char kNotPresent[] = "Requested section is not present in file";

// Puts a Ctrl-Z at the section's end for as long as the viewer runs, and
// the byte that stood there back on every way out.
class SectionCut {
public:
    SectionCut(std::uint8_t* at) : at_(at), saved_(*at) { *at_ = toolkit::kCtrlZ; }
    ~SectionCut() { *at_ = saved_; }
    SectionCut(const SectionCut&) = delete;
    SectionCut& operator=(const SectionCut&) = delete;

private:
    std::uint8_t* at_;
    std::uint8_t saved_;
};

// Where the text portion's own Ctrl-Z is, if the buffer holds one.
std::optional<std::size_t> TextEnd(const PackageState& state) {
    for (std::size_t i = 0; i < state.textBufferSize; ++i)
        if (state.textBuffer[i] == toolkit::kCtrlZ) return i;
    return std::nullopt;
}

}  // namespace

FrontTextPositions FrontTextPositionsOf(const PackageState& state) {
    FrontTextPositions p;
    p.about = state.sectionAbout;
    p.productInfo = state.sectionProductInfo;
    p.readMe = state.sectionReadMe;
    p.installation = state.sectionInstallation;
    if (state.dashSectionCount > 0) p.firstDash = state.dashSections[0];
    p.packingList = state.sectionPackingList;
    p.warranty = state.sectionWarranty;
    p.license = state.sectionLicense;
    p.end = state.sectionEnd;
    return p;
}

void ViewFrontTextSection(PackageState& state, int kind) {
    if (kind < kFirstSectionKind || kind > kLastSectionKind) return;
    const std::optional<std::size_t> textEnd =
        state.frontTextAvailable && state.textBuffer != nullptr ? TextEnd(state) : std::nullopt;
    const std::optional<SectionRange> range =
        textEnd ? FindSectionRange(FrontTextPositionsOf(state), kind, *textEnd) : std::nullopt;
    // Positions past the text's own end cannot come from a sound index.
    if (!range || range->end > *textEnd) {
        ShowError(kNotPresent);
        return;
    }
    const SectionKind& info = kKinds[static_cast<std::size_t>(kind - 1)];

    const SectionCut cut(state.textBuffer + range->end);
    toolkit::Context& context = Toolkit();
    const auto place = [](int, int height) { return toolkit::Rect{4, 5, 76, height - 3}; };
    toolkit::MemoViewer viewer(context, place(context.Width(), context.Height()), ConfigColours());
    viewer.SetLayout(place);
    if (!viewer.Fits()) return;
    viewer.SetFrame(toolkit::FrameStyle::Double);
    viewer.SetShadow(true);
    viewer.SetTitle(info.title);
    viewer.SetBottomTitle(" ESC=Done ");
    viewer.SetHelpIndex(info.helpTopic);
    viewer.SetErrorHook([](int number, const std::string& text) { ShowMessage(static_cast<std::uint16_t>(number), text); });
    // The section from its banner up to and including the Ctrl-Z.
    viewer.SetText(std::span<const std::uint8_t>(state.textBuffer + range->start, range->end - range->start + 1));
    // The designed hint stands on the status line while the viewer runs.
    viewer.SetStatusHint("  View text as desired.  Press F1 for help and suggestions");
    (void)viewer.Run();
    viewer.Erase();
}
