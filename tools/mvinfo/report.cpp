#include "tools/mvinfo/report.h"

#include "package/field_fetch.h"
#include "tools/mvinfo/output_text.h"
#include "tools/mvinfo/section_text.h"

namespace {

// Product values the record holds as they read in the product view's first
// lines, keyed by what they are.
struct ProductValue {
    const char* key;
    const char* code;
};
constexpr ProductValue kProductValues[] = {
    {"name", "pp"},        {"nameExtension", "pe"},  {"version", "pv"},
    {"nature", "py"},      {"distributionType", "gt"}, {"shortDescription", "pd1"},
};

}  // namespace

std::string SummaryLine(const std::string& path, PackageCheck& package) {
    std::string line = OneLine(path);
    line += '\t';
    line += OneLine(package.Status());
    line += '\t';
    line += Cp437ToUtf8(package.Value("pp"));
    line += '\t';
    line += Cp437ToUtf8(package.Value("pv"));
    return line;
}

nlohmann::ordered_json JsonReport(const std::string& path, PackageCheck& package, std::string_view dateFormat) {
    nlohmann::ordered_json report;
    report["path"] = path;
    report["loaded"] = package.Loaded();
    report["status"] = package.Status();
    report["messages"] = package.Messages();
    if (!package.Loaded()) return report;

    const PackageState& state = package.State();
    report["fileName"] = state.fileName;
    report["folder"] = state.fileDir;
    nlohmann::ordered_json product = nlohmann::ordered_json::object();
    for (const ProductValue& value : kProductValues) product[value.key] = Cp437ToUtf8(package.Value(value.code));
    const auto date = FetchField(package.State(), "pt", static_cast<int>(kFieldTextSize) - 1, 1, dateFormat);
    product["versionDate"] = date ? Cp437ToUtf8(*date) : std::string();
    report["product"] = std::move(product);

    nlohmann::ordered_json categories = nlohmann::ordered_json::array();
    for (const CategoryReport& category : package.Categories()) {
        nlohmann::ordered_json descriptions = nlohmann::ordered_json::array();
        for (const std::string& text : category.descriptions) descriptions.push_back(Cp437ToUtf8(text));
        categories.push_back({{"code", category.code}, {"descriptions", std::move(descriptions)}});
    }
    report["categories"] = std::move(categories);
    report["sections"] = PresentSectionNames(state);
    return report;
}

std::vector<std::string> FieldsLines(const std::vector<ViewFields>& views) {
    std::vector<std::string> lines;
    for (const ViewFields& view : views)
        for (const FieldLine& field : view.fields) {
            std::string line = view.view + ": " + field.prompt + ": " + field.value;
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(std::move(line));
        }
    return lines;
}

nlohmann::ordered_json ViewsJson(const std::vector<ViewFields>& views) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    nlohmann::ordered_json distributors = nlohmann::ordered_json::array();
    for (const ViewFields& view : views) {
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (const FieldLine& field : view.fields) {
            nlohmann::ordered_json& values = fields[field.prompt];
            if (values.is_null()) values = nlohmann::ordered_json::array();
            values.push_back(field.value);
        }
        if (view.view.starts_with(kDistributorView))
            distributors.push_back(std::move(fields));
        else
            json[view.view] = std::move(fields);
    }
    if (!distributors.empty()) json["Distributors"] = std::move(distributors);
    return json;
}

std::string JsonLine(const nlohmann::ordered_json& report) {
    return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
