/*
 * Tests the settings record: the values SetConfigDefaults fills in, the temporary directory it
 * takes from TEMP, TMP or TMPDIR, where the settings file lives, and reading and writing the
 * record as a 165-byte file. What TempDirectory returns follows the last defaults set, record read
 * or tempDir field changed, so tests check it after each of these. ReadConfigFile and
 * WriteConfigFile return true on failure and false on success. Tests that touch the environment
 * hold an Environment, so each starts with the three variables unset and leaves them as it found
 * them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstring>
#include <filesystem>

#include "config/config_file.h"
#include "config/config_record.h"
#include "support/temp_dir.h"

using namespace testsupport;

namespace {

// Saves TEMP, TMP and TMPDIR and unsets them on construction. The destructor puts each saved value
// back, or unsets the name again, so a test's setenv calls do not carry into later tests.
class Environment {
public:
    Environment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~Environment() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"TEMP", "TMP", "TMPDIR"};
    // saved_[i] holds the value of kNames[i], or nullopt when that variable was unset.
    std::vector<std::optional<std::string>> saved_;
};

// The record is thrown away; only the temporary directory left behind by setting the defaults is
// returned.
std::string DefaultTempDir() {
    ConfigRecord record{};
    SetConfigDefaults(record);
    return TempDirectory();
}

}  // namespace

TEST(ConfigDefaults, ColoursFormatsAndSwapFlags) {
    ConfigRecord record;
    // Filling with 0xAA means every value checked below must have been written by
    // SetConfigDefaults.
    std::memset(&record, 0xAA, sizeof record);
    ASSERT_TRUE(SetConfigDefaults(record));
    EXPECT_EQ(record.colours[0].colour, 0x30);
    EXPECT_EQ(record.colours[10].colour, 0x4F);
    EXPECT_EQ(record.colours[10].mono, 0x0F);
    EXPECT_EQ(record.colours[28].mono, 0x09);
    EXPECT_EQ(record.colours[30].colour, 0x4F);
    EXPECT_EQ(FieldText(record.dateFormat), "MM/dd/yyyy");
    EXPECT_EQ(FieldText(record.timeFormat), "Hh:mmt");
    EXPECT_EQ(record.allowEmsSwap, 1);
    EXPECT_EQ(record.allowXmsSwap, 0);
}

TEST(ConfigDefaults, TemporaryDirectoryFromTheEnvironment) {
    Environment clean;
    // Precedence, step by step: /tmp with nothing set, then TMPDIR, then TMP over it, then TEMP
    // over both.
    EXPECT_EQ(DefaultTempDir(), "/tmp");
    ::setenv("TMPDIR", "/var/tmp", 1);
    EXPECT_EQ(DefaultTempDir(), "/var/tmp");
    ::setenv("TMP", "/tmp/b", 1);
    EXPECT_EQ(DefaultTempDir(), "/tmp/b");
    ::setenv("TEMP", "  /d/tmp  ", 1);
    EXPECT_EQ(DefaultTempDir(), "/d/tmp");  // blanks gone, no separator added
    ::setenv("TEMP", "   ", 1);
    EXPECT_EQ(DefaultTempDir(), "");  // set but blank still replaces the default
}

TEST(ConfigDefaults, TemporaryDirectoryLongerThanTheFieldIsUsedWhole) {
    Environment clean;
    const std::string longDir = "/srv/" + std::string(120, 'x');
    ::setenv("TMP", "/tmp/b", 1);
    ::setenv("TEMP", longDir.c_str(), 1);
    // The 125-character value does not fit the record's field, which keeps only its first 79
    // characters.
    ConfigRecord record{};
    SetConfigDefaults(record);
    EXPECT_EQ(TempDirectory(), longDir);
    EXPECT_EQ(FieldText(record.tempDir), longDir.substr(0, 79));  // the file's field stays bound
    SetFieldText(record.tempDir, "/var/tmp");                     // the user picks another
    EXPECT_EQ(TempDirectory(), "/var/tmp");
    ::unsetenv("TEMP");
    // With TEMP gone, TMP's value is taken.
    EXPECT_EQ(DefaultTempDir(), "/tmp/b");  // a short default drops the long one
}

TEST(ConfigFile, PathFromDirectoryOrProgramDir) {
    // A given directory gets a slash before the file name, and an empty one gives the bare name.
    // Nullopt uses the program directory as it stands; here it already ends in a slash.
    EXPECT_EQ(ConfigFilePath(std::string("/etc/kv"), "/opt/kv/"), "/etc/kv/KELVASTO.CFG");
    EXPECT_EQ(ConfigFilePath(std::string(""), "/opt/kv/"), "KELVASTO.CFG");
    EXPECT_EQ(ConfigFilePath(std::nullopt, "/opt/kv/"), "/opt/kv/KELVASTO.CFG");
}

TEST(ConfigFile, ReadTakesTheFirst165BytesOfLongEnoughFiles) {
    TempDir dir;
    const std::string path = dir / "KELVASTO.CFG";
    std::vector<unsigned char> bytes(200);
    // Bytes 1, 2, 3 and so on let the memcmp below show that the record is the file's first bytes,
    // in order.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i + 1);
    WriteBytes(path, bytes);
    ConfigRecord record{};
    SetConfigDefaults(record);
    EXPECT_FALSE(ReadConfigFile(record, path));
    EXPECT_EQ(std::memcmp(&record, bytes.data(), sizeof record), 0);

    // 165 bytes is just enough. A 164-byte or empty file fails and leaves the defaults, seen as
    // colour 0x30 rather than the file's first byte, 1.
    for (std::size_t size : {165u, 164u, 0u}) {
        ConfigRecord fresh{};
        SetConfigDefaults(fresh);
        WriteBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<long>(size)));
        EXPECT_EQ(ReadConfigFile(fresh, path), size < 165) << size;
        EXPECT_EQ(fresh.colours[0].colour, size < 165 ? 0x30 : 1) << size;
    }
    ConfigRecord untouched{};
    SetConfigDefaults(untouched);
    // A missing file is reported as a failure and leaves the record as it was.
    EXPECT_TRUE(ReadConfigFile(untouched, dir / "missing.cfg"));
    EXPECT_EQ(FieldText(untouched.dateFormat), "MM/dd/yyyy");
}

TEST(ConfigFile, WriteThenReadIsByteForByte) {
    TempDir dir;
    const std::string path = dir / "KELVASTO.CFG";
    ConfigRecord record{};
    SetConfigDefaults(record);
    record.colours[5] = {0x12, 0x34};
    SetFieldText(record.tempDir, "/srv/tmp");
    // The write must truncate: 300 bytes before, 165 after.
    WriteText(path, std::string(300, 'z'));  // an older, longer file is replaced
    EXPECT_FALSE(WriteConfigFile(record, path));
    EXPECT_EQ(std::filesystem::file_size(path), 165u);
    ConfigRecord back{};
    EXPECT_FALSE(ReadConfigFile(back, path));
    EXPECT_EQ(std::memcmp(&record, &back, sizeof record), 0);
    EXPECT_EQ(TempDirectory(), "/srv/tmp");
    // A directory that does not exist makes the write fail, so it returns true.
    EXPECT_TRUE(WriteConfigFile(record, dir / "no/such/dir/KELVASTO.CFG"));
}

TEST(ConfigFile, FieldsWithoutTerminatorStayWithinTheirWidth) {
    TempDir dir;
    const std::string path = dir / "KELVASTO.CFG";
    // With no zero byte anywhere, each text field reads at its full width: 12, 9 and 80
    // characters.
    WriteBytes(path, std::vector<unsigned char>(165, 'Q'));
    ConfigRecord record{};
    ASSERT_FALSE(ReadConfigFile(record, path));
    EXPECT_EQ(FieldText(record.dateFormat), std::string(12, 'Q'));
    EXPECT_EQ(FieldText(record.timeFormat), std::string(9, 'Q'));
    EXPECT_EQ(TempDirectory(), std::string(80, 'Q'));
}

// A write that fails half-way (here a file-size limit, as a full disk
// would) leaves the settings file as it was, and no scratch file beside it.
TEST(ConfigFile, FailedWriteKeepsTheOldFileByteForByte) {
    TempDir dir;
    const std::string path = dir / "KELVASTO.CFG";
    const std::vector<unsigned char> old(165, 0x5A);
    WriteBytes(path, old);
    ConfigRecord record{};
    SetConfigDefaults(record);
    // Limits of 0 and 100 bytes both stop the write before all 165 bytes are out.
    for (rlim_t limit : {rlim_t{0}, rlim_t{100}}) {
        // The limit is set in a forked child, so the test process itself keeps writing without
        // one.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ignoring SIGXFSZ turns an over-limit write into an error return instead of killing
            // the child.
            std::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit size{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &size);
            ::_exit(WriteConfigFile(record, path) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child exits 0 only when WriteConfigFile returned true, that is, when it reported the
        // failure.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failure reported, limit " << limit;
        EXPECT_EQ(ReadBytes(path), old) << limit;
        // One entry is left in the directory: the settings file, with no scratch file from the
        // failed write.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << limit;
    }
    EXPECT_FALSE(WriteConfigFile(record, path));  // without the limit it goes through
    EXPECT_EQ(std::filesystem::file_size(path), 165u);
}

TEST(ConfigFile, WriteReplacesALinkInsteadOfWritingThroughIt) {
    TempDir dir;
    WriteText(dir / "victim", "precious");
    // The settings name is a symlink to another file, and the write must put a regular file in its
    // place.
    std::filesystem::create_symlink(dir / "victim", dir / "KELVASTO.CFG");
    ConfigRecord record{};
    SetConfigDefaults(record);
    EXPECT_FALSE(WriteConfigFile(record, dir / "KELVASTO.CFG"));
    EXPECT_EQ(ReadBytes(dir / "victim"), std::vector<unsigned char>({'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "KELVASTO.CFG"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "KELVASTO.CFG").c_str(), &st), 0);
    // The new file is readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
