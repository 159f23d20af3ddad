#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "host/file.h"
#include "host/paths.h"
#include "support/temp_dir.h"

using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteText;

TEST(HostPaths, ResolvesEachComponentIgnoringCase) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Sub/Inner");
    WriteText(dir / "Sub/Inner/Pkg.Diz", "x");
    EXPECT_EQ(host::ResolvePath(dir / "SUB/INNER/PKG.DIZ"), dir / "Sub/Inner/Pkg.Diz");
    // A missing component keeps the rest as given.
    EXPECT_EQ(host::ResolvePath(dir / "sub/NONE/pkg.diz"), dir / "Sub/NONE/pkg.diz");
}

TEST(HostPaths, PrefersExactNameThenFirstInByteOrder) {
    TempDir dir;
    WriteText(dir / "readme", "a");
    WriteText(dir / "README", "b");
    WriteText(dir / "ReadMe", "c");
    EXPECT_EQ(host::ResolvePath(dir / "ReadMe"), dir / "ReadMe");
    EXPECT_EQ(host::ResolvePath(dir / "READme"), dir / "README");  // 'E' < 'M' < 'e'
}

TEST(HostPaths, FullPathIsAbsoluteAndNormalised) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Alpha/Beta");
    host::CurrentDirectoryGuard guard;
    ASSERT_TRUE(host::ChangeDirectory(dir / "alpha"));
    EXPECT_EQ(host::FullPath("beta//../BETA/./x.diz"), dir / "Alpha/Beta/x.diz");
    EXPECT_EQ(host::FullPath("/"), "/");
}

TEST(HostPaths, CurrentDirectoryGuardRestoresOnScopeExit) {
    TempDir dir;
    const std::string before = host::CurrentDirectory();
    {
        host::CurrentDirectoryGuard guard;
        ASSERT_TRUE(host::ChangeDirectory(dir.path()));
        EXPECT_NE(host::CurrentDirectory(), before);
    }
    EXPECT_EQ(host::CurrentDirectory(), before);
}

TEST(HostPaths, DirectoryExistsOnlyForDirectories) {
    TempDir dir;
    WriteText(dir / "file", "x");
    std::filesystem::create_directory(dir / "Dir");
    EXPECT_TRUE(host::DirectoryExists(dir / "DIR"));
    EXPECT_FALSE(host::DirectoryExists(dir / "file"));
    EXPECT_FALSE(host::DirectoryExists(dir / "missing"));
    EXPECT_FALSE(host::DirectoryExists(""));
}

TEST(HostFile, OpenReadFindsNameIgnoringCaseAndRefusesDirectories) {
    TempDir dir;
    WriteText(dir / "Data.Bin", "hello");
    host::File file = host::File::OpenRead(dir / "DATA.BIN");
    ASSERT_TRUE(file.IsOpen());
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer), "hello");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    EXPECT_FALSE(host::File::OpenRead(dir.path()).IsOpen());
    EXPECT_FALSE(host::File::OpenRead(dir / "none").IsOpen());
}

TEST(HostFile, CreateSafeReplacesStaleFileWithPrivateOne) {
    TempDir dir;
    WriteText(dir / "MV_TEMP.ZIP", "stale contents");
    ::chmod((dir / "MV_TEMP.ZIP").c_str(), 0644);
    {
        host::File file = host::File::CreateSafe(dir / "mv_temp.zip");
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Write("new", 3), 3u);
    }
    EXPECT_EQ(ReadBytes(dir / "MV_TEMP.ZIP"), (std::vector<unsigned char>{'n', 'e', 'w'}));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "MV_TEMP.ZIP").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(HostFile, CreateSafeNeverWritesThroughASymbolicLink) {
    TempDir dir;
    WriteText(dir / "victim", "precious");
    std::filesystem::create_symlink(dir / "victim", dir / "TOLVERAN");
    {
        host::File file = host::File::CreateSafe(dir / "TOLVERAN");
        ASSERT_TRUE(file.IsOpen());
        file.Write("attack", 6);
    }
    EXPECT_EQ(ReadBytes(dir / "victim"), (std::vector<unsigned char>{'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "TOLVERAN"));
}

TEST(HostFile, DeleteFileRemovesFilesButNotDirectories) {
    TempDir dir;
    WriteText(dir / "Log", "x");
    std::filesystem::create_directory(dir / "sub");
    EXPECT_TRUE(host::DeleteFile(dir / "LOG"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Log"));
    EXPECT_FALSE(host::DeleteFile(dir / "LOG"));
    EXPECT_FALSE(host::DeleteFile(dir / "sub"));
}

// A name the program makes is used as spelled: another spelling on disk is
// neither read, nor replaced, nor deleted through it. The directories on the
// way are still found ignoring case.
TEST(HostFile, ExactNamesAreNotResolvedIgnoringCase) {
    TempDir dir;
    std::filesystem::create_directory(dir / "Cfg");
    WriteText(dir / "Cfg/kelvasto.cfg", "user's");
    EXPECT_TRUE(host::File::OpenRead(dir / "CFG/KELVASTO.CFG").IsOpen());
    EXPECT_FALSE(host::File::OpenRead(dir / "CFG/KELVASTO.CFG", host::NameLookup::Exact).IsOpen());
    EXPECT_FALSE(host::DeleteFile(dir / "CFG/KELVASTO.CFG", host::NameLookup::Exact));
    {
        host::File made = host::File::CreateSafe(dir / "CFG/KELVASTO.CFG", host::NameLookup::Exact);
        ASSERT_TRUE(made.IsOpen());
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "Cfg/KELVASTO.CFG"));
    EXPECT_EQ(ReadBytes(dir / "Cfg/kelvasto.cfg"), (std::vector<unsigned char>{'u', 's', 'e', 'r', '\'', 's'}));
}
