#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "checksum/crc32.h"

namespace {

using Step = std::uint32_t (*)(const void*, std::size_t, std::uint32_t);

// The kernel in use and zlib's, both held to the same interface: preset and
// complement are the caller's.
const Step kSteps[] = {Crc32Update, Crc32UpdateZlib};

TEST(Crc32, StandardCheckValueInOneStepOrMany) {
    constexpr std::string_view check = "123456789";
    for (Step step : kSteps) {
        EXPECT_EQ(~step(check.data(), check.size(), 0xFFFFFFFFu), 0xCBF43926u);
        std::uint32_t crc = 0xFFFFFFFFu;
        for (char c : check) crc = step(&c, 1, crc);
        EXPECT_EQ(~crc, 0xCBF43926u);
        EXPECT_EQ(step(nullptr, 0, 0x1234u), 0x1234u);  // no bytes: the register as it was
    }
}

TEST(Crc32, KernelAgreesWithZlibOverLengthsAndOffsetsThatMissTheWideLoops) {
    std::vector<std::uint8_t> bytes(70000);
    std::mt19937 random(13);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    for (std::size_t offset : {0u, 1u, 3u, 7u}) {
        for (std::size_t length : {1u, 15u, 16u, 63u, 64u, 65u, 255u, 4097u, 65536u}) {
            const std::uint32_t seed = 0xFFFFFFFFu ^ static_cast<std::uint32_t>(length);
            EXPECT_EQ(Crc32Update(bytes.data() + offset, length, seed),
                      Crc32UpdateZlib(bytes.data() + offset, length, seed))
                << "offset " << offset << " length " << length;
        }
    }
    // A split anywhere gives the value of the whole.
    const std::uint32_t whole = Crc32Update(bytes.data(), bytes.size(), 0xFFFFFFFFu);
    EXPECT_EQ(Crc32Update(bytes.data() + 33333, bytes.size() - 33333, Crc32Update(bytes.data(), 33333, 0xFFFFFFFFu)),
              whole);
}

}  // namespace
