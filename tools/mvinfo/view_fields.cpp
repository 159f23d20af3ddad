#include "tools/mvinfo/view_fields.h"

#include "tools/mvinfo/output_text.h"
#include "package/field_fetch.h"
#include "shell/package_session.h"
#include "views/product_view.h"
#include "views/view_forms.h"

namespace {

std::string TrimEnd(std::string text, std::string_view fill) {
    while (!text.empty() && fill.find(text.back()) != std::string_view::npos) text.pop_back();
    return text;
}

std::string Cut(std::string text, int width) {
    if (width >= 0 && text.size() > static_cast<std::size_t>(width)) text.resize(static_cast<std::size_t>(width));
    return text;
}

// The section heading a field stands under: the nearest label above it.
const toolkit::FormLabel* HeadingAbove(const InfoPage& page, int row) {
    const toolkit::FormLabel* heading = nullptr;
    for (const toolkit::FormLabel& label : page.Labels())
        if (label.row <= row && (heading == nullptr || label.row > heading->row)) heading = &label;
    return heading;
}

std::vector<FieldLine> ProductFields() {
    const ProductShape shape = MeasureProduct();
    InfoPage page;
    std::vector<ProductSource> sources;
    BuildProductPage(shape, page, sources);
    return PageFieldLines(page, [&sources](std::uint16_t field, bool promptWanted) {
        return ProductFieldText(sources, field, promptWanted);
    });
}

}  // namespace

std::vector<FieldLine> PageFieldLines(const InfoPage& page, const FieldTextFn& text) {
    std::vector<FieldLine> lines;
    std::string lastPrompt;
    int lastPromptRow = 0;
    for (int i = 0; i < page.FieldCount(); ++i) {
        const toolkit::FormField& field = page.Fields()[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::uint16_t>(i);
        FieldLine line;
        line.value = Cp437ToUtf8(TrimEnd(Cut(text(index, false), field.valueWidth), " "));
        const toolkit::FormLabel* heading = HeadingAbove(page, field.valueRow);
        if (field.promptWidth > 0) {
            line.prompt = Cp437ToUtf8(TrimEnd(Cut(text(index, true), field.promptWidth), ". "));
            lastPrompt = line.prompt;
            lastPromptRow = field.promptRow;
        } else if (!lastPrompt.empty() && (heading == nullptr || heading->row <= lastPromptRow)) {
            // A further line of the value the last prompt introduced.
            line.prompt = lastPrompt;
        } else if (heading != nullptr) {
            line.prompt = Cp437ToUtf8(TrimEnd(heading->text, " "));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ViewFields> AllViewFields() {
    std::vector<ViewFields> views;
    views.push_back({"Product", ProductFields()});
    const auto add = [&views](std::string name, const ViewForm& form) {
        views.push_back({std::move(name), PageFieldLines(form.page, form.text)});
    };
    add("Platform", PlatformForm());
    add("Prices and Benefits", PricesBenefitsForm());
    add("Ordering", OrderingForm());
    PackageState& state = LoadedPackage();
    SetExtensionList(&state.extensions);
    for (std::size_t i = 1; i <= state.extensions.size(); ++i)
        add(std::string(kDistributorView) + " " + std::to_string(i), DistributorForm(static_cast<int>(i)));
    add("Support", SupportForm());
    return views;
}
