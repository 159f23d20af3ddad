#include <gtest/gtest.h>

#include <filesystem>

#include "package/container.h"
#include "checksum/crc32.h"
#include "host/join_path.h"
#include "support/package_fixture.h"
#include "support/temp_dir.h"
#include "zip/member_decoder.h"

using namespace testsupport;

TEST(Crc32, StandardCheckValueInPiecesOrWhole) {
    const std::string check = "123456789";
    EXPECT_EQ(~Crc32Update(check.data(), check.size(), 0xFFFFFFFFu), 0xCBF43926u);
    std::uint32_t crc = 0xFFFFFFFFu;
    crc = Crc32Update(check.data(), 4, crc);
    crc = Crc32Update(check.data() + 4, 5, crc);
    EXPECT_EQ(~crc, 0xCBF43926u);
    EXPECT_EQ(Crc32Update(nullptr, 0, 0x1234u), 0x1234u);
}

TEST(JoinPath, AddsOneSeparator) {
    EXPECT_EQ(JoinPath("/tmp", "MV_TEMP.ZIP"), "/tmp/MV_TEMP.ZIP");
    EXPECT_EQ(JoinPath("/tmp/", "MV_TEMP.ZIP"), "/tmp/MV_TEMP.ZIP");
    EXPECT_EQ(JoinPath("", "KELVASTO.CFG"), "KELVASTO.CFG");
}

class Container : public ::testing::Test {
protected:
    ContainerResult Split(const std::vector<unsigned char>& file, std::size_t bufferSize) {
        WriteBytes(dir / "PKG.DIZ", file);
        buffer.assign(bufferSize, 0xEE);
        return ReadPackageContainer(dir / "pkg.diz", dir.path(), buffer);
    }
    std::vector<unsigned char> Archive() { return ReadBytes(dir / "MV_TEMP.ZIP"); }

    TempDir dir;
    std::vector<std::uint8_t> buffer;
};

TEST_F(Container, SplitsAtTheFirstCtrlZ) {
    auto file = TextPortion(101);
    const std::vector<unsigned char> data = {'P', 'K', 26, 0, 26, 9};  // Ctrl-Z bytes in the data
    file.insert(file.end(), data.begin(), data.end());
    EXPECT_EQ(Split(file, 9116), ContainerSplitWhole);
    EXPECT_EQ(textByteCount, 101u);
    EXPECT_EQ(~textCrcRegister, TextCrc(TextPortion(101)));
    EXPECT_EQ(Archive(), data);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), buffer.begin()));
}

TEST_F(Container, ResultsByFileSize) {
    constexpr std::size_t kSize = 4096;
    auto exact = TextPortion(200);
    exact.resize(kSize, 'd');
    EXPECT_EQ(Split(exact, kSize), ContainerSplitWhole);
    EXPECT_EQ(Archive().size(), kSize - 200);

    auto longer = exact;
    longer.push_back('d');
    EXPECT_EQ(Split(longer, kSize), ContainerSplit);
    EXPECT_EQ(Archive().size(), kSize + 1 - 200);
    EXPECT_EQ(textByteCount, 200u);

    EXPECT_EQ(Split(TextPortion(64), kSize), ContainerSplitWhole);
    EXPECT_TRUE(Archive().empty());  // only Ctrl-Z: an empty archive
}

TEST_F(Container, TextLongerThanTheBuffer) {
    constexpr std::size_t kSize = 1000;
    const auto text = TextPortion(2500);
    auto file = text;
    file.insert(file.end(), {'Z', 'I', 'P'});
    EXPECT_EQ(Split(file, kSize), ContainerSplit);
    EXPECT_EQ(textByteCount, 2500u);
    EXPECT_EQ(~textCrcRegister, TextCrc(text));  // holes only in the first read
    EXPECT_EQ(Archive(), (std::vector<unsigned char>{'Z', 'I', 'P'}));
}

TEST_F(Container, FailureResults) {
    EXPECT_EQ(Split({}, 4096), ContainerNoCtrlZ);
    EXPECT_EQ(Split(std::vector<unsigned char>(5000, 'x'), 4096), ContainerNoCtrlZ);
    EXPECT_EQ(ReadPackageContainer(dir / "missing.diz", dir.path(), buffer), ContainerCannotOpen);
    WriteBytes(dir / "PKG.DIZ", TextPortion(100));
    EXPECT_EQ(ReadPackageContainer(dir / "PKG.DIZ", dir / "no-such-dir", buffer), ContainerCannotWrite);
}

TEST_F(Container, CannotOpenCreatesNothing) {
    EXPECT_EQ(ReadPackageContainer(dir / "missing.diz", dir.path(), buffer), ContainerCannotOpen);
    EXPECT_FALSE(std::filesystem::exists(dir / "MV_TEMP.ZIP"));
}

TEST_F(Container, CrcHolesAndCoveredBytes) {
    const auto text = TextPortion(300);
    ASSERT_EQ(Split(text, 4096), ContainerSplitWhole);
    const std::uint32_t original = textCrcRegister;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        auto changed = text;
        changed[offset] = offset == text.size() - 1 ? 'z' : static_cast<unsigned char>(changed[offset] ^ 0x01);
        ASSERT_EQ(Split(changed, 4096), offset == text.size() - 1 ? ContainerNoCtrlZ : ContainerSplitWhole);
        const bool inHole = (offset >= 44 && offset <= 51) || (offset >= 57 && offset <= 64);
        if (offset == text.size() - 1) continue;  // the Ctrl-Z is checked below
        EXPECT_EQ(textCrcRegister == original, inHole) << "offset " << offset;
    }
    // Moving the Ctrl-Z one byte on changes count and CRC.
    auto longer = text;
    longer[299] = 'Q';
    longer.push_back(26);
    ASSERT_EQ(Split(longer, 4096), ContainerSplitWhole);
    EXPECT_NE(textCrcRegister, original);
    EXPECT_EQ(textByteCount, 301u);
}

TEST_F(Container, ShortTextPortionNeverReadsPastItsCtrlZ) {
    // The holes are clipped to the scanned bytes: a 50-byte text is CRC'd
    // over 0-43 only; bytes after the Ctrl-Z (the archive) never count.
    auto file = TextPortion(50);
    file.insert(file.end(), 40, 'D');
    ASSERT_EQ(Split(file, 4096), ContainerSplitWhole);
    const std::uint32_t expected = ~Crc32Update(file.data(), 44, 0xFFFFFFFFu);
    EXPECT_EQ(~textCrcRegister, expected);
    EXPECT_EQ(TextCrc(TextPortion(50)), expected);
    file[60] = 'X';  // in the data portion
    ASSERT_EQ(Split(file, 4096), ContainerSplitWhole);
    EXPECT_EQ(~textCrcRegister, expected);

    auto tiny = TextPortion(1);
    ASSERT_EQ(Split(tiny, 4096), ContainerSplitWhole);
    EXPECT_EQ(~textCrcRegister, ~Crc32Update(tiny.data(), 1, 0xFFFFFFFFu));
}

// The data portion is copied only up to what one member's archive can need;
// past that nothing is written, however large the (sparse) file.
TEST_F(Container, DataPortionBeyondTheArchiveBoundIsRefusedUnwritten) {
    const std::vector<unsigned char> text = TextPortion(100);
    struct Case {
        std::uint64_t dataSize;
        ContainerResult result;
        std::uint64_t archiveSize;
    } cases[] = {
        {zip::kMaxOneMemberArchiveSize, ContainerSplit, zip::kMaxOneMemberArchiveSize},
        {zip::kMaxOneMemberArchiveSize + 1, ContainerDataTooLarge, 0},
        {std::uint64_t{20} << 30, ContainerDataTooLarge, 0},
    };
    for (const Case& c : cases) {
        WriteBytes(dir / "PKG.DIZ", text);
        std::filesystem::resize_file(dir / "PKG.DIZ", text.size() + c.dataSize);
        buffer.assign(61440, 0);
        EXPECT_EQ(ReadPackageContainer(dir / "PKG.DIZ", dir.path(), buffer), c.result) << c.dataSize;
        EXPECT_EQ(std::filesystem::file_size(dir / "MV_TEMP.ZIP"), c.archiveSize) << c.dataSize;
    }
}
