/*
 * Checks where the program looks for its data files and its configuration. LocateProgramFiles
 * takes the program directory and the XDG and home values as arguments rather than reading the
 * environment, so each row states them. host::MakeDirectories creates the configuration folder
 * together with any missing parents.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program_files.h"
#include "host/make_directories.h"
#include "support/temp_dir.h"

using namespace testsupport;

TEST(ProgramFiles, BesideTheExecutableOrInstalledUnderShare) {
    TempDir tree;  // a build tree: the files beside the executable
    WriteText(tree / "KELVASTO.HLP", "x");
    TempDir prefix;  // an installed prefix: bin/ and share/kelvasto/
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share/kelvasto");
    WriteText(prefix / "share/kelvasto/CATEGORY.INF", "x");
    TempDir bare;  // nothing anywhere: the designed place for everything
    const std::string treeDir = tree.path() + "/";
    const std::string binDir = prefix / "bin/";
    const std::string bareDir = bare.path() + "/";
    // Kept in the unnormalised bin/../share form, because that exact string is what the function
    // is expected to return.
    const std::string share = binDir + "../share/kelvasto/";

    // Per the rows, a program directory without a share/kelvasto data directory beside it serves
    // as both data and config directory. An installed layout takes data from share, and config
    // from an absolute XDG value (no doubled slash) or else home's .config. With neither XDG nor
    // home, config falls back to the program directory and installed is false.
    struct Case {
        const char* label;
        std::string programDir;
        std::optional<std::string> xdg, home;
        std::string dataDir, configHome;
        bool installed;
    } cases[] = {
        {"build tree", treeDir, "/x", "/h", treeDir, treeDir, false},
        {"nothing found", bareDir, "/x", "/h", bareDir, bareDir, false},
        {"installed, XDG set", binDir, "/cfg", "/h", share, "/cfg/kelvasto/", true},
        {"installed, XDG with slash", binDir, "/cfg/", "/h", share, "/cfg/kelvasto/", true},
        {"installed, XDG relative", binDir, "cfg", "/h", share, "/h/.config/kelvasto/", true},
        {"installed, XDG unset", binDir, std::nullopt, "/h", share, "/h/.config/kelvasto/", true},
        {"installed, no home", binDir, std::nullopt, std::nullopt, share, binDir, false},
    };
    for (const Case& c : cases) {
        const ProgramFiles files = LocateProgramFiles(c.programDir, c.xdg, c.home);
        EXPECT_EQ(files.dataDir, c.dataDir) << c.label;
        EXPECT_EQ(files.configHome, c.configHome) << c.label;
        EXPECT_EQ(files.installed, c.installed) << c.label;
    }
}

TEST(ProgramFiles, ConfigurationFolderIsMadeWithItsParents) {
    TempDir dir;
    const std::string target = dir / "a/b/kelvasto/";
    ASSERT_TRUE(host::MakeDirectories(target));
    EXPECT_TRUE(std::filesystem::is_directory(target));
    // Masking with perms::all keeps only the permission bits; the new folder must be owner-only.
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_TRUE(host::MakeDirectories(target));  // already there
    WriteText(dir / "file", "x");
    // A path that runs through a regular file cannot be made, so the call reports false.
    EXPECT_FALSE(host::MakeDirectories(dir / "file/sub"));
}
