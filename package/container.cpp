/*
 * Splits a package into its text portion and the archive after it. ReadPackageContainer reads
 * buffer-sized pieces and counts and CRCs every byte up to and including the first Ctrl-Z. It
 * writes all later bytes to the temporary archive. The byte count and CRC register stay in two
 * globals that ValidateDataRecord compares against the record, so a split has to come before
 * validation. TextPortionCrc computes the same CRC for text already in memory.
 */
#include "package/container.h"

#include <algorithm>

#include "host/file.h"
#include "checksum/crc32.h"
#include "host/join_path.h"
#include "zip/member_decoder.h"

// Reset at the start of every split; the register is never complemented here.
std::uint32_t textByteCount = 0;
std::uint32_t textCrcRegister = 0xFFFFFFFFu;

namespace {

// CRC of bytes [from, to) clipped to the scanned part, so a text portion
// shorter than the holes never reads past its Ctrl-Z.
std::uint32_t CrcRange(const std::uint8_t* data, std::size_t scanned, std::size_t from, std::size_t to,
                       std::uint32_t crc) {
    // Clipping keeps the holes inside the scanned text. With a Ctrl-Z at byte 49 (scanned 50),
    // only bytes 0 to 43 count, because [52, 57) and [65, 50) come out empty.
    to = std::min(to, scanned);
    if (from >= to) return crc;
    return Crc32Update(data + from, to - from, crc);
}

// The first read of a split skips two stretches the CRC leaves out.
std::uint32_t FirstReadCrc(const std::uint8_t* data, std::size_t scanned, std::uint32_t crc) {
    // Bytes 44 to 51 and 57 to 64 of the file are left out. Offsets are from the start of the
    // data, which the first read shares with the file.
    crc = CrcRange(data, scanned, 0, 44, crc);
    crc = CrcRange(data, scanned, 52, 57, crc);
    return CrcRange(data, scanned, 65, scanned, crc);
}

}  // namespace

std::uint32_t TextPortionCrc(std::span<const std::uint8_t> text) {
    // Starts from all ones and complements at the end, the same form in which ValidateDataRecord
    // compares ~textCrcRegister.
    return ~FirstReadCrc(text.data(), text.size(), 0xFFFFFFFFu);
}

ContainerResult ReadPackageContainer(std::string_view packagePath, std::string_view tempDir,
                                     std::span<std::uint8_t> buffer) {
    textCrcRegister = 0xFFFFFFFFu;
    textByteCount = 0;

    host::File package = host::File::OpenRead(packagePath);
    if (!package.IsOpen()) return ContainerCannotOpen;
    const std::int64_t packageSize = package.Size();
    host::File archive = host::File::CreateSafe(JoinPath(tempDir, kTempArchiveName), host::NameLookup::Exact);
    if (!archive.IsOpen()) return ContainerCannotWrite;

    const std::size_t bufferSize = std::min(buffer.size(), kMaxContainerBuffer);
    // An empty buffer ends with ContainerNoCtrlZ without reading anything.
    if (bufferSize == 0) return ContainerNoCtrlZ;
    ContainerResult result = ContainerSplit;
    bool seenCtrlZ = false;
    int reads = 0;
    // A non-zero start just lets the loop make its first read.
    std::size_t got = 1;
    std::uint64_t copied = 0;
    std::uint64_t readBefore = 0;  // bytes of the file before this read
    while (got > 0 && result == ContainerSplit) {
        got = package.Read(buffer.data(), bufferSize);
        ++reads;
        // The file ends before any Ctrl-Z, so it isn't a package.
        if (got == 0 && !seenCtrlZ) {
            result = ContainerNoCtrlZ;
            break;
        }
        // Reaching here with a second read of 0 means a Ctrl-Z was seen and the whole file came in
        // the first read. A 10,000-byte file with a 61440-byte buffer gives 10,000 and then 0.
        if (reads == 2 && got == 0) result = ContainerSplitWhole;
        std::size_t scanned = 0;
        // Taken before scanning, so the read that finds the Ctrl-Z is both scanned and has its
        // rest copied. Later reads skip the scan and are copied whole.
        const bool searching = !seenCtrlZ;
        if (searching) {
            while (scanned < got) {
                const std::uint8_t byte = buffer[scanned++];
                ++textByteCount;
                if (byte == kCtrlZ) {
                    seenCtrlZ = true;
                    break;
                }
            }
            if (scanned > 0) {
                // Only the first read gets the holes; later reads add their text bytes unchanged.
                if (reads == 1) {
                    textCrcRegister = FirstReadCrc(buffer.data(), scanned, textCrcRegister);
                } else {
                    textCrcRegister = Crc32Update(buffer.data(), scanned, textCrcRegister);
                }
            }
        }
        // A data portion beyond what the extraction can use is refused
        // before any of it is written (and while it is, should the file grow).
        if (searching && seenCtrlZ && packageSize >= 0 &&
            static_cast<std::uint64_t>(packageSize) > readBefore + scanned + zip::kMaxOneMemberArchiveSize) {
            result = ContainerDataTooLarge;
            break;
        }
        if (seenCtrlZ && got > scanned) {
            const std::size_t rest = got - scanned;
            copied += rest;
            if (copied > zip::kMaxOneMemberArchiveSize) {
                result = ContainerDataTooLarge;
                break;
            }
            // A short write sets ContainerCannotWrite, and the loop condition ends the split.
            if (archive.Write(buffer.data() + scanned, rest) != rest) result = ContainerCannotWrite;
        }
        readBefore += got;
    }
    // A failed close matters only when the split otherwise succeeded; an earlier error result is
    // kept.
    if (!archive.Close() && (result == ContainerSplit || result == ContainerSplitWhole))
        result = ContainerCannotWrite;
    return result;
}
