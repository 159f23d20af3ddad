// The product view: what the product is, from names and version to the
// long description.
#include <optional>

#include "package/field_fetch.h"
#include "shell/help_topics.h"
#include "shell/package_session.h"
#include "views/product_view.h"
#include "views/views.h"

namespace {

constexpr char kTitle[] = " View Product Descriptive Information ";
constexpr char kFailure[] = "Not enough memory to view Product information";
// This is the largest std::int32_t value, handed to RunInfoForm along with the right edge
// kProductFormRight.
constexpr std::int32_t kProductScrollMax = 2147483647;

// Adds fields and their sources together, so that a field's index is
// always its place in the source list.
class ProductBuilder {
public:
    // The builder holds references, so it must not outlive the page or the source list it appends
    // to.
    ProductBuilder(InfoPage& page, std::vector<ProductSource>& sources) : page_(page), sources_(sources) {}

    // The prompt width and the value width both come from the source, so each width is stated only
    // once.
    void Field(int promptRow, int promptColumn, int valueRow, int valueColumn, unsigned help, ProductSource source) {
        page_.AddField(promptRow, promptColumn, source.promptWidth, valueRow, valueColumn, source.width, help);
        sources_.push_back(source);
    }
    // Clearing the prompt width makes ProductFieldText return an empty prompt for value-only
    // fields.
    void Value(int row, int column, unsigned help, ProductSource source) {
        source.prompt = {};
        source.promptWidth = 0;
        page_.AddValue(row, column, source.width, help);
        sources_.push_back(source);
    }

private:
    InfoPage& page_;
    std::vector<ProductSource>& sources_;
};

// The members follow ProductSource's declaration order: prompt, prompt width, value kind, code,
// width.
ProductSource Plain(std::string_view prompt, int promptWidth, std::string_view code, int width) {
    return {prompt, promptWidth, ProductValue::Plain, code, width};
}

// maxLines caps how many lines of code LineValue takes, and line picks which of them this field
// shows.
ProductSource Line(std::string_view code, int width, int maxLines, int line) {
    ProductSource source{{}, 0, ProductValue::Line, code, width, maxLines};
    source.line = line;
    return source;
}

ProductSource PromptedLine(std::string_view prompt, int promptWidth, std::string_view code, int width, int maxLines) {
    ProductSource source = Line(code, width, maxLines, 1);
    source.prompt = prompt;
    source.promptWidth = promptWidth;
    return source;
}

// Fields are numbered in the order they are added, so moving any call here renumbers every later
// field in sources and on the page alike.
void AddBasicSection(ProductBuilder& add, InfoPage& page) {
    page.AddLabel(2, 2, "Basic Product/Version Information");
    page.AddBox(3, 3, 73, 18);
    add.Field(4, 5, 4, 32, kTopicProductName, Plain("Product Name", 27, "pp", 40));
    add.Field(5, 5, 5, 32, kTopicProductName, Plain("Name extension", 27, "pe", 40));
    add.Field(6, 5, 6, 32, kTopicVersionFields, Plain("Version number", 27, "pv", 40));
    add.Field(7, 5, 7, 32, kTopicVersionFields, {"Version date", 27, ProductValue::Date, "pt", 40});
    ProductSource reason = PromptedLine("Reason for version", 21, "pr", 46, 4);
    // When the reason has no first line, ProductFieldText pads this prompt with spaces instead of
    // dots.
    reason.blankPromptWhenEmpty = true;
    add.Field(8, 5, 8, 26, kTopicVersionFields, reason);
    for (int k = 2; k <= 4; ++k) add.Value(7 + k, 26, kTopicVersionFields, Line("pr", 46, 4, k));
    add.Field(12, 5, 12, 32, kTopicNatureAndType, Plain("Nature of product", 27, "py", 40));
    // The prompt stays on row 13, and the 64-column value goes on row 14 at column 8.
    add.Field(13, 5, 14, 8, kTopicNatureAndType, Plain("Distribution type", 20, "gt", 64));
    // This field has no code: ValueText builds its text from which association fields are present.
    add.Field(15, 5, 15, 32, kTopicTradeAssociations,
              {"Author trade associations", 27, ProductValue::Associations, {}, 40});
    add.Field(16, 8, 16, 16, kTopicTradeAssociations, PromptedLine("Other", 8, "amx", 50, 2));
    add.Value(17, 16, kTopicTradeAssociations, Line("amx", 50, 2, 2));
}

void AddDescriptionAndCategories(ProductBuilder& add, InfoPage& page) {
    page.AddLabel(20, 2, "Short Product Description (long description is at bottom)");
    page.AddBox(3, 21, 51, 32);
    for (int k = 1; k <= 10; ++k) add.Value(21 + k, 5, kTopicDescriptions, Line("pd4", 45, 10, k));

    page.AddLabel(34, 2, "Categories");
    page.AddBox(3, 35, 71, 46);
    // Category k takes rows 34+2k and 35+2k, so categories 1 to 5 fill rows 36 to 45. Each adds
    // three fields: its code and two lines of its text, with index telling ValueText which
    // category to use.
    for (int k = 1; k <= 5; ++k) {
        const int row = 34 + 2 * k;
        ProductSource code{{}, 0, ProductValue::CategoryCode, {}, 8};
        code.index = k;
        add.Value(row, 5, kTopicCategories, code);
        for (int line = 1; line <= 2; ++line) {
            ProductSource text{{}, 0, ProductValue::CategoryLine, {}, 55};
            text.index = k;
            text.line = line;
            add.Value(row + line - 1, 15, kTopicCategories, text);
        }
    }

    page.AddLabel(48, 2, "Keywords");
    page.AddBox(3, 49, 71, 52);
    add.Value(50, 5, kTopicCategories, Line("pk", 65, 2, 1));
    add.Value(51, 5, kTopicCategories, Line("pk", 65, 2, 2));
}

void AddPackagingSection(ProductBuilder& add, InfoPage& page) {
    page.AddLabel(54, 2, "Packaging Into Compressed Files, Misc.");
    page.AddBox(3, 55, 71, 64);
    add.Field(56, 5, 56, 26, kTopicPackaging, {"This package", 21, ProductValue::PackageLine, {}, 44});
    struct PackageList {
        std::string_view prompt;
        std::string_view code;
    };
    // Three two-line lists take rows 57–58, 59–60 and 61–62, which leaves row 63 for the
    // screenshot types.
    constexpr PackageList lists[] = {
        {"List of packages", "ppl"}, {"CompuServe packages", "ppc"}, {"Obsolete packages", "px"}};
    int row = 57;
    for (const PackageList& list : lists) {
        add.Field(row, 5, row, 26, kTopicPackaging, PromptedLine(list.prompt, 21, list.code, 44, 2));
        add.Value(row + 1, 26, kTopicPackaging, Line(list.code, 44, 2, 2));
        row += 2;
    }
    add.Field(63, 5, 63, 26, kTopicScreenshots, Plain("Screenshot types", 21, "ph", 44));
}

void AddRsacSection(ProductBuilder& add, InfoPage& page) {
    page.AddLabel(66, 2, "Recreational Software Advisory Council (RSAC) Rating");
    page.AddBox(3, 67, 71, 73);
    add.Field(68, 5, 68, 26, kTopicRsacRating, Plain("Registration Number", 19, "prrr", 8));
    // A level field reads a number from its code, and RsacLevelName turns it into a name. A
    // descriptor field reads its number and shows text from the list chosen by index.
    const auto level = [](std::string_view prompt, std::string_view code) {
        return ProductSource{prompt, 14, ProductValue::RsacLevel, code, 4};
    };
    const auto descriptor = [](std::string_view code, int list) {
        ProductSource source{{}, 0, ProductValue::RsacDescriptor, code, 44};
        source.index = list;
        return source;
    };
    add.Field(69, 7, 69, 21, kTopicRsacRating, level("Violence", "prrvn"));
    add.Value(69, 26, kTopicRsacRating, descriptor("prrvt", RsacViolence));
    // Nudity and sex share one level prompt on row 70; their descriptors sit on rows 70 and 71.
    add.Field(70, 7, 70, 21, kTopicRsacRating, level("Nudity/Sex", "prrnn"));
    add.Value(70, 26, kTopicRsacRating, descriptor("prrnt", RsacNudity));
    add.Value(71, 26, kTopicRsacRating, descriptor("prrst", RsacSex));
    add.Field(72, 7, 72, 21, kTopicRsacRating, level("Language", "prrln"));
    add.Value(72, 26, kTopicRsacRating, descriptor("prrlt", RsacLanguage));
}

}  // namespace

// Reads what the page's shape depends on before the page is built: whether the rating section
// appears and how many long-description lines it gets.
ProductShape MeasureProduct() {
    PackageState& state = LoadedPackage();
    ProductShape shape;
    const std::optional<std::string_view> number = FetchField(state, "prrr", 8, 0);
    // The rating section is left out only when the registration number reads exactly "0"; an
    // absent number keeps it.
    shape.rsac = !number || *number != "0";
    // The first call names "pd6". Each later call passes no code, and counting stops when no line
    // comes back or kMaxLongLines is reached.
    for (auto line = FetchField(state, "pd6", kLongLineWidth, 0); line && shape.longLines < kMaxLongLines;
         line = FetchField(state, std::nullopt, kLongLineWidth, 0))
        ++shape.longLines;
    return shape;
}

void BuildProductPage(const ProductShape& shape, InfoPage& page, std::vector<ProductSource>& sources) {
    ProductBuilder add(page, sources);
    AddBasicSection(add, page);
    AddDescriptionAndCategories(add, page);
    AddPackagingSection(add, page);
    if (shape.rsac) AddRsacSection(add, page);
    // LongRow comes from the shape, so the long description starts below whichever sections were
    // added.
    const int d = shape.LongRow();
    const int n = shape.longLines;
    page.AddLabel(d, 2, "Long Description");
    // The box spans rows d+1 to d+n+2, so its n lines sit on rows d+2 to d+n+1. With no long lines
    // the box is empty.
    page.AddBox(3, d + 1, 71, d + n + 2);
    for (int k = 1; k <= n; ++k) add.Value(d + 1 + k, 5, kTopicDescriptions, Line("pd6", kLongLineWidth, 0, k));
    page.AddLabel(d + n + 4, 2, " ");
}

void ViewProduct() {
    const ProductShape shape = MeasureProduct();
    InfoPage page;
    std::vector<ProductSource> sources;
    BuildProductPage(shape, page, sources);
    // The callback captures sources by reference, so RunInfoForm may use it only while this local
    // list is alive, that is, until ViewProduct returns.
    RunInfoForm({kTitle, kFailure, kProductFormRight, kProductScrollMax}, page,
                [&sources](std::uint16_t field, bool promptWanted) {
                    return ProductFieldText(sources, field, promptWanted);
                });
}
