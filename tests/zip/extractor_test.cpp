// The extraction component as the load procedure uses it: open an archive
// by name, extract by mask into the current directory, take the error.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "test_util.h"
#include "zip/zip_extractor.h"
#include "zip/zip_writer.h"

namespace {

using ziptest::Bytes;
using namespace zip;
namespace fs = std::filesystem;

class Extractor : public ::testing::Test {
protected:
    void SetUp() override { ZipExtractor::Initialize(); }

    // Writes the archive as MV_TEMP.ZIP and extracts with the mask; the
    // error code taken afterwards.
    int Extract(const Bytes& archive, const std::string& mask) {
        ziptest::SaveFile("MV_TEMP.ZIP", archive);
        ZipExtractor extractor;
        if (extractor.Open("MV_TEMP.ZIP")) extractor.ExtractMatching(mask);
        const int error = extractor.TakeError();
        extractor.Close();
        return error;
    }

    static Bytes Archive(std::initializer_list<std::pair<std::string, Bytes>> members,
                         MemberMethod method = ImplodedMethod(true, true)) {
        ZipWriter writer;
        for (const auto& [name, data] : members) EXPECT_TRUE(writer.AddMember(name, data, method));
        return writer.Finish();
    }

    ziptest::ScratchDirectory scratch_;
    const Bytes record_ = ziptest::SampleText(9116 + 3 * 342, 11);
};

TEST_F(Extractor, ExtractsOnlyTheMatchingMemberIntoTheCurrentDirectory) {
    const Bytes archive = Archive({{"README.TXT", ziptest::SampleText(500, 1)},
                                   {"TOLVERAN", record_},
                                   {"TOLVERAN.DAT", ziptest::SampleText(500, 2)}});
    ASSERT_EQ(Extract(archive, "TOLVERAN."), ZipOk);
    EXPECT_EQ(ziptest::LoadFile("TOLVERAN"), record_);
    EXPECT_FALSE(fs::exists("README.TXT"));
    EXPECT_FALSE(fs::exists("TOLVERAN.DAT"));
    struct stat st {};
    ASSERT_EQ(::stat("TOLVERAN", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Extractor, MaskIgnoresCase) {
    ASSERT_EQ(Extract(Archive({{"tolveran", record_}}), "TOLVERAN."), ZipOk);
    EXPECT_EQ(ziptest::LoadFile("tolveran"), record_);
}

TEST_F(Extractor, NoMatchingMemberIsAnError) {
    EXPECT_EQ(Extract(Archive({{"TOLVERAN.DAT", record_}}), "TOLVERAN."), ZipNoMatch);
    EXPECT_EQ(Extract(Archive({}), "TOLVERAN."), ZipNoMatch);
}

TEST_F(Extractor, ReplacesAStaleFileWithoutFollowingALink) {
    ziptest::SaveFile("victim", Bytes{'v'});
    fs::create_symlink("victim", "TOLVERAN");
    ASSERT_EQ(Extract(Archive({{"TOLVERAN", record_}}), "TOLVERAN."), ZipOk);
    EXPECT_FALSE(fs::is_symlink("TOLVERAN"));
    EXPECT_EQ(ziptest::LoadFile("TOLVERAN"), record_);
    EXPECT_EQ(ziptest::LoadFile("victim"), Bytes{'v'});
}

TEST_F(Extractor, UnwritableTargetIsAWriteError) {
    fs::create_directory("TOLVERAN");
    EXPECT_EQ(Extract(Archive({{"TOLVERAN", record_}}), "TOLVERAN."), ZipWriteFailed);
    EXPECT_TRUE(fs::is_directory("TOLVERAN"));
}

TEST_F(Extractor, NamesWithAPathAreNeverUsed) {
    fs::create_directory("work");
    ASSERT_TRUE(host::ChangeDirectory("work"));
    for (const char* name : {"../TOLVERAN", "sub/TOLVERAN", "..\\TOLVERAN", "/tmp/TOLVERAN"}) {
        EXPECT_EQ(Extract(Archive({{name, record_}}), "TOLVERAN."), ZipUnsafeName) << name;
    }
    EXPECT_EQ(Extract(Archive({{"..", record_}}), "*.*"), ZipUnsafeName);
    EXPECT_FALSE(fs::exists(scratch_.Path() / "TOLVERAN"));
    EXPECT_FALSE(fs::exists("TOLVERAN"));
    EXPECT_FALSE(fs::exists("sub"));
}

TEST_F(Extractor, ErrorIsKeptUntilTakenAndTakingClearsIt) {
    ZipExtractor extractor;
    EXPECT_FALSE(extractor.Failed());
    extractor.ExtractMatching("*.*");
    EXPECT_TRUE(extractor.Failed());
    EXPECT_FALSE(extractor.Open("NO_SUCH.ZIP"));
    EXPECT_EQ(extractor.TakeError(), ZipNotOpen);  // the first error wins
    EXPECT_FALSE(extractor.Failed());
    EXPECT_EQ(extractor.TakeError(), ZipOk);
}

TEST_F(Extractor, LegacyArchivesExtractCompletely) {
    struct Case {
        const char* file;
        const char* member;
        std::uint32_t crc;
    };
    for (const Case& c : {Case{"SHRUNK.ZIP", "TEST2.XML", 0xd19abf92}, Case{"shrink.zip", "FIRST.TXT", 0x22957a6e},
                          Case{"reduce.zip", "first.txt", 0x22957a6e}, Case{"implode.zip", "first.txt", 0x22957a6e},
                          Case{"imploding-4Kdict-2trees.zip", "HEADER.TXT", 0x3222d8c7},
                          Case{"imploding-8Kdict-3trees.zip", "LICENSE.TXT", 0x495fc599},
                          Case{"lorem-ipsum-implode.zip", "LOREM.TXT", 0xb9034f7e}}) {
        EXPECT_EQ(Extract(ziptest::LoadFile(ziptest::TestData(c.file)), "*.*"), ZipOk) << c.file;
        EXPECT_EQ(ziptest::Crc(ziptest::LoadFile(c.member)), c.crc) << c.file;
        // FIRST.TXT and first.txt are one name to the host layer.
        for (const auto& f : fs::directory_iterator(".")) fs::remove(f.path());
    }
}

TEST_F(Extractor, BytesAfterTheEndRecordAreTolerated) {
    Bytes archive = Archive({{"TOLVERAN", record_}});
    archive.insert(archive.end(), 40, 0x1A);
    ASSERT_EQ(Extract(archive, "TOLVERAN."), ZipOk);
    EXPECT_EQ(ziptest::LoadFile("TOLVERAN"), record_);
}

TEST_F(Extractor, ChangedDataFailsTheCrc) {
    Bytes archive = Archive({{"TOLVERAN", record_}}, StoredMethod());
    archive[30 + 8 + 400] ^= 0x10;
    EXPECT_EQ(Extract(archive, "TOLVERAN."), ZipCrcMismatch);
    EXPECT_FALSE(fs::exists("TOLVERAN"));
}

TEST_F(Extractor, MembersNeedingVersion11AreRefused) {
    EXPECT_EQ(Extract(ziptest::LoadFile(ziptest::TestData("moby-imploded.zip")), "*.*"), ZipUnsupportedVersion);
    EXPECT_FALSE(fs::exists("README"));
}

TEST_F(Extractor, DamagedArchiveOpensAndFailsToExtract) {
    ziptest::SaveFile("MV_TEMP.ZIP", Bytes{});
    ZipExtractor extractor;
    EXPECT_TRUE(extractor.Open("MV_TEMP.ZIP"));
    EXPECT_FALSE(extractor.Failed());
    extractor.ExtractMatching("TOLVERAN.");
    EXPECT_EQ(extractor.TakeError(), ZipNotAnArchive);
}

TEST_F(Extractor, ArchiveThatCannotBeOpened) {
    ZipExtractor extractor;
    EXPECT_FALSE(extractor.Open("MISSING.ZIP"));
    EXPECT_EQ(extractor.TakeError(), ZipCannotOpen);
    fs::create_directory("DIR.ZIP");
    EXPECT_FALSE(extractor.Open("DIR.ZIP"));
    EXPECT_EQ(extractor.TakeError(), ZipCannotOpen);
}

// One imploded member TOLVERAN, changed in one way each.
struct BrokenCase {
    const char* label;
    std::function<void(Bytes&)> damage;
    int expected;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.label; }

class BrokenArchive : public Extractor, public ::testing::WithParamInterface<BrokenCase> {};

// Field offsets: local header at 0, central entry at DirectoryOffset.
void PatchBoth16(Bytes& a, std::size_t local, std::uint16_t v) {
    const std::size_t central = ziptest::DirectoryOffset(a);
    ziptest::Put16At(a, local, v);
    ziptest::Put16At(a, central + local + 2, v);
}
void PatchBoth32(Bytes& a, std::size_t local, std::uint32_t v) {
    const std::size_t central = ziptest::DirectoryOffset(a);
    ziptest::Put32At(a, local, v);
    ziptest::Put32At(a, central + local + 2, v);
}
std::uint32_t Get32At(const Bytes& a, std::size_t at) {
    return a[at] | (a[at + 1] << 8) | (a[at + 2] << 16) | (static_cast<std::uint32_t>(a[at + 3]) << 24);
}

TEST_P(BrokenArchive, GivesItsErrorAndWritesNothing) {
    Bytes archive = Archive({{"TOLVERAN", record_}});
    GetParam().damage(archive);
    EXPECT_EQ(Extract(archive, "TOLVERAN."), GetParam().expected);
    EXPECT_FALSE(fs::exists("TOLVERAN"));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenArchive,
    ::testing::Values(
        BrokenCase{"Empty", [](Bytes& a) { a.clear(); }, ZipNotAnArchive},
        BrokenCase{"NotAZip", [](Bytes& a) { a = ziptest::SampleText(5000, 4); }, ZipNotAnArchive},
        BrokenCase{"EndRecordCutOff", [](Bytes& a) { a.resize(a.size() - 5); }, ZipNotAnArchive},
        BrokenCase{"SecondHalfMissing", [](Bytes& a) { a.resize(a.size() / 2); }, ZipNotAnArchive},
        BrokenCase{"EntryCountLies",
                   [](Bytes& a) {
                       ziptest::Put16At(a, ziptest::EndRecordOffset(a) + 8, 2);
                       ziptest::Put16At(a, ziptest::EndRecordOffset(a) + 10, 2);
                   },
                   ZipBadDirectory},
        BrokenCase{"DirectoryOffsetLies",
                   [](Bytes& a) { ziptest::Put32At(a, ziptest::EndRecordOffset(a) + 16, 7); }, ZipBadDirectory},
        BrokenCase{"DirectorySizeLies",
                   [](Bytes& a) { ziptest::Put32At(a, ziptest::EndRecordOffset(a) + 12, 0xFFFFFF00); },
                   ZipBadDirectory},
        BrokenCase{"NameLengthRunsPastDirectory",
                   [](Bytes& a) { ziptest::Put16At(a, ziptest::DirectoryOffset(a) + 28, 0x4000); }, ZipBadDirectory},
        BrokenCase{"LocalOffsetIntoData",
                   [](Bytes& a) { ziptest::Put32At(a, ziptest::DirectoryOffset(a) + 42, 100); }, ZipBadLocalHeader},
        BrokenCase{"LocalOffsetPastData",
                   [](Bytes& a) { ziptest::Put32At(a, ziptest::DirectoryOffset(a) + 42, 0x7FFFFFF0); },
                   ZipBadDirectory},
        BrokenCase{"LocalHeaderDisagrees", [](Bytes& a) { ziptest::Put32At(a, 14, 0x12345678); }, ZipBadLocalHeader},
        BrokenCase{"LocalNameDisagrees", [](Bytes& a) { a[30] = 'X'; }, ZipBadLocalHeader},
        BrokenCase{"CompressedSizeRunsIntoDirectory", [](Bytes& a) { PatchBoth32(a, 18, Get32At(a, 18) + 100); },
                   ZipBadDirectory},
        BrokenCase{"CompressedDataEndsEarly", [](Bytes& a) { PatchBoth32(a, 18, Get32At(a, 18) - 50); },
                   ZipDataEnded},
        BrokenCase{"DeclaredSizeLarger", [](Bytes& a) { PatchBoth32(a, 22, Get32At(a, 22) + 5000); }, ZipDataEnded},
        BrokenCase{"DeclaredSizeSmaller", [](Bytes& a) { PatchBoth32(a, 22, Get32At(a, 22) - 5000); },
                   ZipDataRunsOn},
        BrokenCase{"AbsurdDeclaredSize", [](Bytes& a) { PatchBoth32(a, 22, 0xFFFFFFF0); }, ZipTooLarge},
        BrokenCase{"CrcWrong", [](Bytes& a) { PatchBoth32(a, 14, Get32At(a, 14) ^ 1); }, ZipCrcMismatch},
        BrokenCase{"Deflated", [](Bytes& a) { PatchBoth16(a, 8, 8); }, ZipUnsupportedMethod},
        BrokenCase{"Encrypted", [](Bytes& a) { PatchBoth16(a, 6, 0x0007); }, ZipEncrypted},
        BrokenCase{"NeedsVersion20", [](Bytes& a) { PatchBoth16(a, 4, 20); }, ZipUnsupportedVersion},
        BrokenCase{"StoredSizesDiffer",
                   [](Bytes& a) {
                       PatchBoth16(a, 8, 0);
                       PatchBoth32(a, 22, Get32At(a, 22) - 1);
                   },
                   ZipSizeMismatch}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace

namespace {

using zip::ZipExtractor;

// The first member matching the mask, in directory order, is extracted
// once, under the name its reader opens; later matches are not touched.
TEST(ExtractFirst, TakesTheFirstMatchUnderTheGivenName) {
    ziptest::ScratchDirectory scratch;
    const Bytes first = ziptest::SampleText(700, 3), second = ziptest::SampleText(700, 4);
    zip::ZipWriter writer;
    ASSERT_TRUE(writer.AddMember("README", second, zip::StoredMethod()));
    ASSERT_TRUE(writer.AddMember("TOLVERAN.", first, zip::StoredMethod()));
    ASSERT_TRUE(writer.AddMember("TOLVERAN", second, zip::StoredMethod()));
    ziptest::SaveFile("MV_TEMP.ZIP", writer.Finish());
    ZipExtractor extractor;
    ASSERT_TRUE(extractor.Open("MV_TEMP.ZIP"));
    extractor.ExtractFirstMatching("TOLVERAN.", "TOLVERAN");
    EXPECT_EQ(extractor.TakeError(), zip::ZipOk);
    extractor.Close();
    EXPECT_EQ(ziptest::LoadFile("TOLVERAN"), first);
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), {}), 2);  // and MV_TEMP.ZIP

    ASSERT_TRUE(extractor.Open("MV_TEMP.ZIP"));
    extractor.ExtractFirstMatching("NOTHERE.", "TOLVERAN");
    EXPECT_EQ(extractor.TakeError(), zip::ZipNoMatch);
}

}  // namespace
