#pragma once
// A load as the shell runs it, with every message recorded, a temporary
// directory of its own, and the packages mvbuild makes.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "config/config_record.h"
#include "host/memory.h"
#include "host/paths.h"
#include "package/load_package.h"
#include "support/temp_dir.h"
#include "tools/mvbuild/description.h"
#include "tools/mvbuild/package_builder.h"

namespace testsupport {

inline const std::string kSamples = KELVASTO_SAMPLES;

// What the user would see: every message box and help topic, in order.
class LoadRecorder {
public:
    LoadServices Services() {
        LoadServices s;
        s.programDir = std::string(KELVASTO_BIN) + "/";
        s.showError = [this](const std::string& text) { events.push_back(text); };
        s.showHelpTopic = [this](int topic) { events.push_back("help " + std::to_string(topic)); };
        s.viewFileIdDiz = [this](const std::string& path) { events.push_back("view " + path); };
        return s;
    }
    std::vector<std::string> events;
};

// The names in a directory.
inline std::set<std::string> Listing(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

class PackageLoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(temp / "t");
        SetConfigDefaults(config);
        SetFieldText(config.tempDir, temp / "t");
        SetTempDirReference(config);
        InitPackageState(state);
    }
    void TearDown() override {
        FreePackageState(state);
        host::SetAllocationLimit(std::nullopt);
    }

    // Loads and returns whether a package is now loaded; the current
    // directory must be as before whatever happened, and the temporary
    // directory holds what it held before: nothing of the load's outlives it.
    bool Load(const std::string& path, const std::string& shownPath = {}) {
        const std::string before = host::CurrentDirectory();
        const std::set<std::string> tempBefore = Listing(temp / "t");
        recorder.events.clear();
        FreePackageState(state);
        InitPackageState(state);
        LoadServices services = recorder.Services();
        services.shownPath = shownPath;
        const bool failed = LoadPackage(state, path, services);
        EXPECT_EQ(host::CurrentDirectory(), before);
        EXPECT_EQ(Listing(temp / "t"), tempBefore) << path;
        return !failed;
    }

    std::string Build(const std::string& description, const std::string& name) {
        PackageDescription d;
        std::string error;
        EXPECT_TRUE(ParseDescription(description, d, error)) << error;
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(BuildPackage(d, BuildSettings{temp.path(), std::nullopt}, bytes, error)) << error;
        WriteBytes(temp / name, std::vector<unsigned char>(bytes.begin(), bytes.end()));
        return temp / name;
    }

    TempDir temp;
    ConfigRecord config{};
    PackageState state;
    LoadRecorder recorder;
};

inline const std::string kSmall =
    "pp = Small\npv = 3\npc1 = 02030405\nr1r = North\nr2r = South\nr3r = East\n"
    "[text]\nSmall\n===== Packing List =====\nlist\n[end]\n";

}  // namespace testsupport
