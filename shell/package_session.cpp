/*
 * Holds the run's single package state, loads packages into it and keeps the menu's package items
 * in step. OpenPackage frees and resets the state before each load. A failed load leaves the state
 * reset and the items disabled.
 */
#include "shell/package_session.h"

#include "shell/desktop.h"
#include "shell/main_menu.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/stages.h"
#include "shell/title_fields.h"
#include "package/field_fetch.h"
#include "package/load_package.h"

namespace {

PackageState package;
// Stays null until SetFileIdDizViewer runs; until then a load's request to show a FILE_ID.DIZ does
// nothing.
FileIdDizViewer fileIdDizViewer = nullptr;

PackageContents ContentsOf(const PackageState& state) {
    PackageContents contents;
    contents.sectionAbout = state.sectionAbout.has_value();
    contents.sectionProductInfo = state.sectionProductInfo.has_value();
    contents.sectionReadMe = state.sectionReadMe.has_value();
    contents.sectionInstallation = state.sectionInstallation.has_value();
    contents.firstDashSection = state.dashSectionCount > 0;
    contents.sectionPackingList = state.sectionPackingList.has_value();
    contents.sectionWarranty = state.sectionWarranty.has_value();
    contents.sectionLicense = state.sectionLicense.has_value();
    contents.hasExtensions = !state.extensions.empty();
    return contents;
}

LoadServices ShellServices() {
    LoadServices services;
    services.programDir = DataDir();
    services.showError = [](const std::string& text) { ShowError(text); };
    services.showHelpTopic = [](int topic) { ShowHelpTopic(static_cast<unsigned>(topic)); };
    services.viewFileIdDiz = [](const std::string& path) {
        if (fileIdDizViewer != nullptr) fileIdDizViewer(path);
    };
    return services;
}

// Loads into the freshly reset state and brings the menu into line.
bool LoadAndEnable(const std::string& path) {
    ShowLoadingNotice();
    // A true result here means the load failed, so the state is reset again and nothing
    // half-loaded remains.
    if (LoadPackage(package, path, ShellServices())) {
        FreePackageState(package);
        InitPackageState(package);
        DisablePackageItems();
        return false;
    }
    EnablePackageItems(ContentsOf(package));
    // Product is selected last, so it is the item left current.
    SelectItem(CodeIntegrityTest);
    SelectItem(CodeProduct);
    return true;
}

}  // namespace

void SetFileIdDizViewer(FileIdDizViewer viewer) { fileIdDizViewer = viewer; }

PackageState& LoadedPackage() { return package; }

// A package counts as loaded while its record pointer is set.
bool PackageLoaded() { return package.record != nullptr; }

void LoadStartupPackage() {
    // Only initialised, not freed, since nothing has been loaded yet; unlike OpenPackage, this
    // does not draw the title line.
    InitPackageState(package);
    if (!startupPath) {
        DisablePackageItems();
        return;
    }
    LoadAndEnable(*startupPath);
}

bool OpenPackage(const std::string& path) {
    FreePackageState(package);
    InitPackageState(package);
    const bool loaded = LoadAndEnable(path);
    DrawTitleLine();
    return loaded;
}

std::optional<std::string> FetchTitleField(std::string_view code, int width) {
    const auto text = FetchField(package, code, width, 1);
    if (!text) return std::nullopt;
    return std::string(*text);
}

std::string LoadedFileName() { return package.fileName; }
