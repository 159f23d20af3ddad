// mvinfo's whole path for one file, in every output form. The input is
// either the package file itself, or (when it begins with ';', as mvbuild
// descriptions do) a description that mvbuild turns into a package whose
// sizes and CRCs are right, so that the fields and sections of loaded
// packages get fuzzed too.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "host/file.h"
#include "host/join_path.h"
#include "tools/mvbuild/description.h"
#include "tools/mvbuild/package_builder.h"
#include "tools/mvinfo/run_mvinfo.h"

namespace {

const std::string& WorkDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvfuzz-mvinfo-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        ::setenv("TEMP", pattern.c_str(), 1);
        return pattern;
    }();
    static const bool cleanUp = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(WorkDir(), ignored);
    }) == 0;
    (void)cleanUp;
    return dir;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    host::File file = host::File::CreateSafe(path);
    file.Write(data, size);
}

int Run(const std::vector<std::string>& arguments, std::string& out) {
    std::ostringstream outStream, errStream;
    MvinfoStreams streams{outStream, errStream, false, false};
    const int status = RunMvinfo(arguments, MvinfoFiles{KELVASTO_BIN "/", std::nullopt}, streams);
    if (status != kExitLoaded && status != kExitFailed) std::abort();
    out = outStream.str();
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = WorkDir();
    const std::string package = JoinPath(dir, "PKG.DIZ");
    if (size > 0 && data[0] == ';') {
        PackageDescription description;
        std::string error;
        std::vector<std::uint8_t> bytes;
        if (!ParseDescription(std::string(reinterpret_cast<const char*>(data), size), description, error) ||
            !BuildPackage(description, BuildSettings{dir, std::nullopt}, bytes, error))
            return 0;
        WriteFile(package, bytes.data(), bytes.size());
    } else {
        WriteFile(package, data, size);
    }

    // One line, four columns, whatever the file holds.
    std::string out;
    const int status = Run({package}, out);
    if (out.empty() || out.back() != '\n' || out.find('\n') != out.size() - 1) std::abort();
    if (std::count(out.begin(), out.end(), '\t') != 3) std::abort();

    // JSON that reads back and agrees with the exit status.
    Run({"--json", package}, out);
    const nlohmann::json report = nlohmann::json::parse(out);
    if (report.at("loaded").get<bool>() != (status == kExitLoaded)) std::abort();

    if (status != kExitLoaded) return 0;
    Run({"--fields", package}, out);
    for (const char* section : {"header", "product", "readme", "packing", "install", "other", "warranty", "license"})
        Run({"--section", section, package}, out);
    // The package's folder holds the package alone: its packing list
    // against that, whatever the list says.
    Run({"--verify", package}, out);
    return 0;
}
