// Every reader of the program refuses, at once, whatever is not a regular
// file: a pipe would wait for a writer for good, a device would read
// without end, a directory or a dangling link cannot be read at all.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "config/config_file.h"
#include "package/categories.h"
#include "package/container.h"
#include "shell/help_file.h"
#include "support/temp_dir.h"
#include "toolkit/paged_file.h"

using testsupport::TempDir;

namespace {

enum class Kind { Fifo, Device, Directory, DanglingLink };

void Plant(const TempDir& dir, const std::string& name, Kind kind) {
    const std::string path = dir / name;
    switch (kind) {
        case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Kind::Device: std::filesystem::create_symlink("/dev/zero", path); break;
        case Kind::Directory: std::filesystem::create_directory(path); break;
        case Kind::DanglingLink: std::filesystem::create_symlink(dir / "nowhere", path); break;
    }
}

struct Reader {
    const char* what;
    const char* name;  // the file it reads, in the test's directory
    std::function<bool(const TempDir&)> refuses;
};

const Reader kReaders[] = {
    {"package", "PKG.DIZ",
     [](const TempDir& dir) {
         std::vector<std::uint8_t> buffer(61440);
         return ReadPackageContainer(dir / "PKG.DIZ", dir.path(), buffer) == ContainerCannotOpen &&
                !std::filesystem::exists(dir / "MV_TEMP.ZIP");
     }},
    {"configuration", "KELVASTO.CFG",
     [](const TempDir& dir) {
         ConfigRecord record{};
         SetConfigDefaults(record);
         return ReadConfigFile(record, dir / "KELVASTO.CFG");
     }},
    {"help file", "KELVASTO.HLP",
     [](const TempDir& dir) {
         HelpFile help;
         return help.Open(dir / "KELVASTO.HLP") == HelpOpenResult::Missing;
     }},
    {"categories", "CATEGORY.INF",
     [](const TempDir& dir) {
         PackageState state;
         return LoadCategories(state, dir.path()) == CategoriesNoFile;
     }},
    {"listed file", "X.DIZ",
     [](const TempDir& dir) {
         toolkit::PagedFile file;
         return file.Reserve(4096) && !file.Open(dir / "X.DIZ");
     }},
};

}  // namespace

TEST(HostileFiles, EveryReaderRefusesWhatIsNotARegularFileAtOnce) {
    // A reader that waited on a pipe would never come back: the alarm turns
    // that into a failure instead of a hung test.
    ::alarm(20);
    for (const Reader& reader : kReaders) {
        for (Kind kind : {Kind::Fifo, Kind::Device, Kind::Directory, Kind::DanglingLink}) {
            TempDir dir;
            Plant(dir, reader.name, kind);
            EXPECT_TRUE(reader.refuses(dir)) << reader.what << ", kind " << static_cast<int>(kind);
        }
    }
    ::alarm(0);
}
