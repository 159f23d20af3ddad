// Where a load keeps its temporary files: a private folder, gone on every
// way out, that other programs sharing the directory cannot disturb.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include "package/field_fetch.h"
#include "package_load/load_fixture.h"
#include "support/package_fixture.h"
#include "zip/zip_writer.h"

using namespace testsupport;

namespace {

using Bytes = std::vector<unsigned char>;

// A package whose record member is followed by padding bytes (the reader
// stops after the last record) and is named copies times in the central
// directory, every entry pointing at the one member.
Bytes PackageWithRepeatedMember(std::size_t padding, unsigned copies, std::string_view memberName) {
    const Bytes text = TextPortion(200);
    DataRecord main = ValidMainRecord(text);
    SealRecords(main, {});
    Bytes member = RecordFile(main, {});
    member.resize(member.size() + padding, 0);
    zip::ZipWriter writer;
    EXPECT_TRUE(writer.AddMember(memberName, member, zip::StoredMethod()));
    std::vector<std::uint8_t> archive = writer.Finish();
    const std::size_t end = archive.size() - 22;
    const std::size_t directoryAt = ReadDword(&archive[end + 16]);
    const std::vector<std::uint8_t> entry(archive.begin() + static_cast<long>(directoryAt), archive.begin() + static_cast<long>(end));
    std::vector<std::uint8_t> tail(archive.begin() + static_cast<long>(end), archive.end());
    archive.resize(directoryAt);
    for (unsigned i = 0; i < copies; ++i) archive.insert(archive.end(), entry.begin(), entry.end());
    WriteWord(&tail[8], static_cast<std::uint16_t>(copies));
    WriteWord(&tail[10], static_cast<std::uint16_t>(copies));
    WriteDword(&tail[12], static_cast<std::uint32_t>(entry.size() * copies));
    archive.insert(archive.end(), tail.begin(), tail.end());
    Bytes package = text;
    package.insert(package.end(), archive.begin(), archive.end());
    return package;
}

extern "C" void RestoreScreenAndReraise(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool HasLoadFolder(const std::string& dir) {
    for (const std::string& name : Listing(dir))
        if (name.rfind("kelvasto.", 0) == 0) return true;
    return false;
}

}  // namespace

TEST_F(PackageLoad, UsersOwnFilesOfTheTemporaryNamesAreLeftAlone) {
    const std::string package = Build(kSmall, "SMALL.DIZ");
    for (const char* name : {"mv_temp.zip", "Tolveran", "MV_TEMP.ZIP"}) WriteText(temp / ("t/" + std::string(name)), name);
    std::filesystem::create_directory(temp / "t/TOLVERAN");  // once enough to block every load
    EXPECT_TRUE(Load(package));
    for (const char* name : {"mv_temp.zip", "Tolveran", "MV_TEMP.ZIP"})
        EXPECT_EQ(ReadBytes(temp / ("t/" + std::string(name))), Bytes(name, name + std::strlen(name))) << name;

    // The package being loaded may itself have one of those names.
    std::filesystem::remove(temp / "t/mv_temp.zip");
    std::filesystem::copy_file(package, temp / "t/mv_temp.zip");
    EXPECT_TRUE(Load(temp / "t/mv_temp.zip"));
    EXPECT_EQ(ReadBytes(temp / "t/mv_temp.zip"), ReadBytes(package));
}

TEST_F(PackageLoad, RecordMemberIsExtractedOnce) {
    // 65535 entries naming one member: one extraction, not 65535 (which
    // would write 64 GiB and run for many minutes).
    WriteBytes(temp / "DUP.DIZ", PackageWithRepeatedMember(1u << 20, 65535, "TOLVERAN"));
    EXPECT_TRUE(Load(temp / "DUP.DIZ"));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Limited memory; front text sections will not be available"});

    // The member in other spellings DOS takes for the same name.
    for (const char* name : {"TOLVERAN.", "tolveran"}) {
        WriteBytes(temp / "ODD.DIZ", PackageWithRepeatedMember(0, 1, name));
        EXPECT_TRUE(Load(temp / "ODD.DIZ")) << name;
    }
}

TEST_F(PackageLoad, OversizedDataPortionIsRefusedWithoutCopying) {
    const std::string path = temp / "HUGE.DIZ";
    WriteBytes(path, PackageWithRepeatedMember(0, 1, "TOLVERAN"));
    std::filesystem::resize_file(path, std::uint64_t{20} << 30);  // sparse: costs no disk
    EXPECT_FALSE(Load(path));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Unable to extract data record; file may be corrupted"});
}

TEST_F(PackageLoad, NameAsTypedIsOpenedAndShownUpperCased) {
    const std::string package = Build(kSmall, "pkg.diz");
    WriteText(temp / "PKG.DIZ", "not this one\x1a");
    EXPECT_TRUE(Load(package, temp / "PKG.DIZ"));
    EXPECT_EQ(state.fileName, "PKG.DIZ");
    EXPECT_FALSE(Load(temp / "PKG.DIZ", temp / "PKG.DIZ"));
    EXPECT_EQ(recorder.events.back(), "Unable to extract data record; file may be corrupted");
    EXPECT_FALSE(Load(temp / "gone.diz", temp / "GONE.DIZ"));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Unable to read MORVANTE file " + temp / "GONE.DIZ"});
}

// Two programs loading through one temporary directory at once never see
// each other's files: every load gets its own record.
TEST_F(PackageLoad, TwoProcessesShareOneTemporaryDirectory) {
    const std::string packages[] = {Build(kSmall, "SMALL.DIZ"),
                                    Build("pp = Other\n[text]\nOther\n[end]\n", "OTHER.DIZ")};
    const char* const products[] = {"Small", "Other"};
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            int wrong = 0;
            for (int n = 0; n < 500; ++n) {
                FreePackageState(state);
                InitPackageState(state);
                LoadRecorder quiet;
                const bool failed = LoadPackage(state, packages[i], quiet.Services());
                const auto product = failed ? std::nullopt : FetchField(state, "pp", 40, 1);
                if (!product || std::string(*product) != products[i] || !quiet.events.empty()) ++wrong;
            }
            ::_exit(wrong > 100 ? 100 : wrong);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "loads that went wrong";
    }
    EXPECT_TRUE(Listing(temp / "t").empty());
}

// SIGTERM in the middle of a load: the private folder goes, and the signal
// still ends the program as it would have.
TEST_F(PackageLoad, SigtermDuringALoadLeavesNothingBehind) {
    // A large record member makes each load last long enough to be caught.
    WriteBytes(temp / "SLOW.DIZ", PackageWithRepeatedMember(12u << 20, 1, "TOLVERAN"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The terminal's own handler is in place before the first load, as
        // in the program: it restores the screen and raises the signal again.
        struct sigaction terminal {};
        terminal.sa_handler = RestoreScreenAndReraise;
        terminal.sa_flags = SA_RESETHAND;
        ::sigaction(SIGTERM, &terminal, nullptr);
        for (;;) {
            FreePackageState(state);
            InitPackageState(state);
            LoadRecorder quiet;
            (void)LoadPackage(state, temp / "SLOW.DIZ", quiet.Services());
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!HasLoadFolder(temp / "t") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    EXPECT_TRUE(HasLoadFolder(temp / "t"));
    ::kill(child, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the signal did not end the program";
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    for (const std::string& left : Listing(temp / "t")) ADD_FAILURE() << "left behind: " << left;
}
