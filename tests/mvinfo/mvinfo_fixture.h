#pragma once
// Runs mvinfo in process with its output caught, inside a temporary
// directory that also serves as TEMP, so a test sees what a run leaves.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tools/mvbuild/description.h"
#include "tools/mvbuild/package_builder.h"
#include "tools/mvinfo/run_mvinfo.h"

namespace mvinfotest {

const std::string kSamples = KELVASTO_SAMPLES;
const std::string kProgramDir = std::string(KELVASTO_BIN) + "/";

class MvinfoRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(temp / "tmp");
        // TEMP comes first of the variables the temporary directory is read from.
        ::setenv("TEMP", (temp / "tmp").c_str(), 1);
    }
    void TearDown() override { ::unsetenv("TEMP"); }

    int Run(const std::vector<std::string>& arguments, bool errIsTerminal = false) {
        out.str({});
        err.str({});
        MvinfoStreams streams{out, err, errIsTerminal, false};
        return RunMvinfo(arguments, MvinfoFiles{kProgramDir, configFile}, streams);
    }

    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Writes a package built from a description, creating its folder.
    std::string Build(const std::string& description, const std::string& relativePath) {
        PackageDescription d;
        std::string error;
        EXPECT_TRUE(ParseDescription(description, d, error)) << error;
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(BuildPackage(d, BuildSettings{temp.path(), std::nullopt}, bytes, error)) << error;
        const std::string path = temp / relativePath;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        testsupport::WriteBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
        return path;
    }

    testsupport::TempDir temp;
    std::optional<std::string> configFile;  // the user's KELVASTO.CFG, if the test has one
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace mvinfotest
