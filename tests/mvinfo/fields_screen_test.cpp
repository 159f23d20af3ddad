// --fields against the views themselves: each of the rich sample's views
// on a tall scripted screen, field by field, holds the very texts mvinfo
// prints.
#include <algorithm>
#include <sstream>

#include "support/view_fixture.h"
#include "tools/mvinfo/output_text.h"
#include "tools/mvinfo/run_mvinfo.h"
#include "package/field_fetch.h"
#include "shell/package_session.h"
#include "shell/stages.h"
#include "views/distributors.h"
#include "views/product_view.h"
#include "views/view_forms.h"
#include "views/views.h"

namespace {

const std::string kRichSample = std::string(KELVASTO_SAMPLES) + "/tidewatch/MORVANTE.DIZ";

std::string TrimEnd(std::string text, std::string_view fill) {
    while (!text.empty() && fill.find(text.back()) != std::string_view::npos) text.pop_back();
    return text;
}

class FieldsOnScreen : public testsupport::ViewTest {
protected:
    // mvinfo's lines for one view, with the "View: " prefix taken off.
    std::vector<std::string> MvinfoFields(const std::string& view) {
        std::ostringstream out, err;
        MvinfoStreams streams{out, err, false, false};
        EXPECT_EQ(RunMvinfo({"--fields", kRichSample}, MvinfoFiles{programDir, std::nullopt}, streams), kExitLoaded);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        const std::string prefix = view + ": ";
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
        // mvinfo leaves the run's configuration pointing at its own,
        // removed, temporary directory.
        SetConfigDefaults(config);
        SetFieldText(config.tempDir, temp.path());
        return lines;
    }

    void OpenRichSample() {
        console = testsupport::StartScriptedDesktop(80, testsupport::kTallScreen);
        ASSERT_NE(console, nullptr);
        ASSERT_TRUE(OpenPackage(kRichSample));
    }
};

struct ViewCase {
    const char* name;
    void (*run)();
    InfoPage (*page)();
    int minFilled;  // values the rich sample fills, so a blank screen fails
};

InfoPage ProductPage() {
    InfoPage page;
    std::vector<ProductSource> sources;
    BuildProductPage(MeasureProduct(), page, sources);
    return page;
}

void RunFirstDistributor() { ViewDistributor(1); }

TEST_F(FieldsOnScreen, EveryViewsFieldsEqualItsScreen) {
    const ViewCase cases[] = {
        {"Product", ViewProduct, ProductPage, 40},
        {"Platform", ViewPlatform, [] { return PlatformForm().page; }, 20},
        {"Prices and Benefits", ViewPricesBenefits, [] { return PricesBenefitsForm().page; }, 20},
        {"Ordering", ViewOrdering, [] { return OrderingForm().page; }, 20},
        {"Distributor 1", RunFirstDistributor, [] { return DistributorForm(1).page; }, 10},
        {"Support", ViewSupport, [] { return SupportForm().page; }, 10},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> printed = MvinfoFields(c.name);
        OpenRichSample();
        SetExtensionList(&LoadedPackage().extensions);
        const toolkit::Screen screen = Run(c.run);
        const InfoPage page = c.page();
        ASSERT_EQ(printed.size(), static_cast<std::size_t>(page.FieldCount()));
        int compared = 0;
        for (int i = 0; i < page.FieldCount(); ++i) {
            const toolkit::FormField& field = page.Fields()[static_cast<std::size_t>(i)];
            const std::string value =
                Cp437ToUtf8(TrimEnd(PageText(screen, field.valueRow, field.valueColumn, field.valueWidth), " "));
            // "Prompt: value", the value last.
            const std::string& line = printed[static_cast<std::size_t>(i)];
            EXPECT_TRUE(value.empty() ? line.ends_with(":") : line.ends_with(": " + value)) << i << ": " << line;
            if (field.promptWidth > 0) {
                // Where a value starts inside its prompt's area (the payment
                // flags), the screen shows the prompt only up to the value.
                int shownWidth = field.promptWidth;
                if (field.promptRow == field.valueRow && field.valueColumn > field.promptColumn)
                    shownWidth = std::min(shownWidth, field.valueColumn - field.promptColumn);
                const std::string prompt =
                    TrimEnd(PageText(screen, field.promptRow, field.promptColumn, shownWidth), ". ");
                EXPECT_TRUE(line.starts_with(Cp437ToUtf8(prompt) + ":")) << i << ": " << line;
            }
            if (!value.empty()) ++compared;
        }
        EXPECT_GE(compared, c.minFilled);
        CloseDesktop();
        CloseToolkit();
        console = nullptr;
    }
}

}  // namespace
