#include "viewers/directory_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using toolkit::DirEntry;

DirEntry File(std::string name) { return DirEntry{0x20, 0, 0, 0, std::move(name)}; }
DirEntry Dir(std::string name) { return DirEntry{0x10, 0, 0, 0, std::move(name)}; }

std::vector<std::string> Sorted(std::vector<DirEntry> entries) {
    std::sort(entries.begin(), entries.end(), DirectoryEntryBefore);
    std::vector<std::string> names;
    for (const DirEntry& e : entries) names.push_back(e.name);
    return names;
}

TEST(DirectoryOrder, NoExtensionFirstThenByExtensionThenByName) {
    EXPECT_EQ(Sorted({File("NAME"), File("B.BAT"), File("A.COM"), File("D.BAT")}),
              (std::vector<std::string>{"NAME", "B.BAT", "D.BAT", "A.COM"}));
}

TEST(DirectoryOrder, DrivesThenDirectoriesThenFiles) {
    DirEntry drive = File("C:");
    drive.attributes = toolkit::kAttrDriveEntry;
    EXPECT_EQ(Sorted({File("A"), Dir("Z.DIR"), drive, Dir("SUB"), File("A.DIZ")}),
              (std::vector<std::string>{"C:", "SUB", "Z.DIR", "A", "A.DIZ"}));
}

TEST(DirectoryOrder, TheWayUpStandsBeforeTheOtherDirectories) {
    EXPECT_EQ(Sorted({Dir("SUB"), File("A.DIZ"), Dir(".."), Dir("AAA"), Dir(".git")}),
              (std::vector<std::string>{"..", "AAA", "SUB", ".git", "A.DIZ"}));
}

TEST(DirectoryOrder, ExtensionIsAfterTheFirstDotAndBytesCompareUnsigned) {
    EXPECT_EQ(NameExtension("ARCHIVE.TAR.GZ"), "TAR.GZ");
    EXPECT_EQ(NameExtension("NAME."), "");
    EXPECT_EQ(Sorted({File("B.\xE9"), File("A.z"), File("a.Z")}),
              (std::vector<std::string>{"a.Z", "A.z", "B.\xE9"}));
}

}  // namespace
