#pragma once
// mvinfo's command line.

#include <optional>
#include <string>
#include <vector>

inline constexpr char kMvinfoUsage[] =
    "usage: mvinfo [-r] [--fields | --json | --section NAME] [--verify] FILE|FOLDER...\n"
    "  -r              search the folders named for *.DIZ packages, in every sub-folder\n"
    "  --fields        every field of the six views as \"View: Prompt: value\" lines\n"
    "  --json          one JSON object per package per line\n"
    "  --section NAME  one front text section: header, product, readme, packing,\n"
    "                  install, other, warranty or license\n"
    "  --verify        the integrity test against the package's folder\n"
    "  -h, --help      this text; --version: the version\n"
    "exit status: 0 every package loaded, 1 some package failed, 2 usage or I/O error\n";

#ifndef KELVASTO_VERSION
#define KELVASTO_VERSION "unknown"
#endif
inline constexpr char kMvinfoVersion[] = KELVASTO_VERSION;

enum class OutputForm { Line, Fields, Json, Section };

struct MvinfoOptions {
    bool recursive = false;
    bool verify = false;
    bool help = false;
    bool version = false;
    OutputForm form = OutputForm::Line;
    int sectionKind = 0;  // the front text section kind (1 to 8) for OutputForm::Section
    std::vector<std::string> paths;
};

// The options, or nothing with error saying what is wrong.
std::optional<MvinfoOptions> ParseMvinfoArguments(const std::vector<std::string>& arguments, std::string& error);
