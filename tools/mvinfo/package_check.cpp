#include "tools/mvinfo/package_check.h"

#include "package/field_fetch.h"
#include "package/load_package.h"
#include "shell/package_session.h"

namespace {

constexpr int kFullWidth = static_cast<int>(kFieldTextSize) - 1;

}  // namespace

PackageCheck::PackageCheck(std::string programDir) : programDir_(std::move(programDir)) {
    InitPackageState(LoadedPackage());
}

PackageCheck::~PackageCheck() { FreePackageState(LoadedPackage()); }

PackageState& PackageCheck::State() { return LoadedPackage(); }

bool PackageCheck::Load(const std::string& path) {
    PackageState& state = LoadedPackage();
    FreePackageState(state);
    InitPackageState(state);
    messages_.clear();

    LoadServices services;
    services.programDir = programDir_;
    services.showError = [this](const std::string& text) { messages_.push_back(text); };
    // The help topic after the validation warning adds no words to it.
    services.showHelpTopic = [](int) {};
    services.viewFileIdDiz = [this](const std::string&) { messages_.push_back(kFileIdDizStatus); };

    loaded_ = !LoadPackage(state, path, services);
    if (!loaded_) {
        FreePackageState(state);
        InitPackageState(state);
    }
    return loaded_;
}

std::string PackageCheck::Status() const {
    if (messages_.empty()) return loaded_ ? kOkStatus : "not loaded";
    std::string joined;
    for (const std::string& message : messages_) {
        if (!joined.empty()) joined += "; ";
        joined += message;
    }
    return joined;
}

std::string PackageCheck::Value(std::string_view code) {
    if (!loaded_) return {};
    const auto text = FetchField(LoadedPackage(), code, kFullWidth, 1);
    return text ? std::string(*text) : std::string();
}

std::vector<CategoryReport> PackageCheck::Categories() {
    std::vector<CategoryReport> categories;
    if (!loaded_) return categories;
    const PackageState& state = LoadedPackage();
    for (std::size_t i = 0; i < kProductCodeCount; ++i) {
        if (state.productCodes[i] == 0 && state.categoryLists[i].empty()) continue;
        CategoryReport report;
        const char code[4] = {'p', 'c', static_cast<char>('1' + i), '\0'};
        report.code = Value(code);
        for (const CategoryNode& node : state.categoryLists[i]) report.descriptions.emplace_back(node.Text());
        categories.push_back(std::move(report));
    }
    return categories;
}
