// mvbuild: writes a MORVANTE package file from a plain-text description.
#include <cstdio>
#include <string>
#include <vector>

#include "host/file.h"
#include "host/paths.h"
#include "host/join_path.h"
#include "tools/mvbuild/description.h"
#include "tools/mvbuild/package_builder.h"

namespace {

constexpr char kUsage[] =
    "usage: mvbuild DESCRIPTION [-o OUTPUT] [--files DIR]\n"
    "  DESCRIPTION  the package description (its format: mvbuild(1))\n"
    "  -o OUTPUT    the package file to write (default: @output, beside the description)\n"
    "  --files DIR  make the packing list from the files of DIR (default: @packing-list)\n";

int Fail(const std::string& text) {
    std::fprintf(stderr, "mvbuild: %s\n", text.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string descriptionPath, outputPath;
    BuildSettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            outputPath = argv[++i];
        } else if (arg == "--files" && i + 1 < argc) {
            settings.filesDir = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::puts("mvbuild (Kelvasto) " KELVASTO_VERSION);
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && descriptionPath.empty()) {
            descriptionPath = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (descriptionPath.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    host::File in = host::File::OpenRead(descriptionPath);
    if (!in.IsOpen()) return Fail("cannot open " + descriptionPath);
    std::string source;
    char chunk[8192];
    while (std::size_t n = in.Read(chunk, sizeof chunk)) source.append(chunk, n);

    PackageDescription description;
    std::string error;
    if (!ParseDescription(source, description, error)) {
        std::string message = descriptionPath;
        message += ": ";
        message += error;
        return Fail(message);
    }
    settings.baseDir = host::DirectoryPart(descriptionPath);
    if (settings.baseDir.empty()) settings.baseDir.assign(1, '.');
    if (outputPath.empty()) {
        for (const auto& item : description.options)
            if (item.key == "output") outputPath = JoinPath(settings.baseDir, item.value);
        if (outputPath.empty()) return Fail("no output: give -o or @output");
    }

    std::vector<std::uint8_t> bytes;
    if (!BuildPackage(description, settings, bytes, error)) {
        std::string message = descriptionPath;
        message += ": ";
        message += error;
        return Fail(message);
    }
    host::File out = host::File::CreateSafe(outputPath);
    if (!out.IsOpen() || out.Write(bytes.data(), bytes.size()) != bytes.size() || !out.Close())
        return Fail("cannot write " + outputPath);
    return 0;
}
