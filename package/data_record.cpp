/*
 * Reads the data record chain from the extracted member in the temporary directory, one record per
 * call into the caller's buffer. The first call is for the main record, then come extension
 * records. A file-scope state carries the open file, a chained CRC and a byte total between calls.
 * A record whose last byte isn't zero says another follows. After the last one the file is closed
 * and ValidateDataRecord checks the header, version, text count and CRC left by the container
 * split, the data CRC and the first author word.
 */
#include "package/data_record.h"

#include <cstring>

#include "host/file.h"
#include "package/container.h"
#include "checksum/crc32.h"
#include "host/join_path.h"

namespace {

// The chain in progress.
struct RecordChain {
    // Points into the buffer given with the main record. ValidateDataRecord reads through it at
    // the chain's end, so that buffer must stay alive and unchanged until then.
    const DataRecord* main = nullptr;
    host::File file;
    std::uint32_t crcRegister = 0xFFFFFFFFu;
    std::uint32_t byteTotal = 0;
} chain;

// A stretch of the main record that the CRC takes as these fixed bytes instead of as stored.
struct Placeholder {
    std::size_t offset;
    std::uint8_t bytes[4];
};

constexpr Placeholder kPlaceholders[] = {
    {25, {0x9C, 0x23, 0x00, 0x00}},
    {29, {0x06, 0x03, 0x04, 0x05}},
    {37, {0x07, 0x04, 0x05, 0x06}},
    {41, {0xB1, 0x05, 0xB0, 0x05}},
};

// The version is bounded only from below here; the upper bounds are checked by the callers.
bool HeaderLooksRight(const DataRecord& record) {
    return std::memcmp(record.magic, kMagic, sizeof kMagic) == 0 &&
           std::memcmp(record.signature, kSignature, sizeof kSignature) == 0 &&
           ReadWord(record.formatVersion) >= kMinFormatVersion;
}

// Closing the file on every failure makes any later extension call return RecordCorrupt.
RecordResult Finish(RecordResult result) {
    chain.file.Close();
    return result;
}

}  // namespace

// Stored bytes 0 to 24, 33 to 36 and 45 onward are used, with the fixed bytes in 25 to 32 and 37
// to 44. The register is returned uncomplemented, ready for extension records to be chained onto
// it.
std::uint32_t MainRecordCrc(const DataRecord& main) {
    // CRC the stretches between the placeholders as stored, the
    // placeholders in their place, without touching the record.
    const std::uint8_t* bytes = main.bytes();
    std::uint32_t crc = 0xFFFFFFFFu;
    std::size_t at = 0;
    for (const Placeholder& hole : kPlaceholders) {
        crc = Crc32Update(bytes + at, hole.offset - at, crc);
        crc = Crc32Update(hole.bytes, sizeof hole.bytes, crc);
        at = hole.offset + sizeof hole.bytes;
    }
    return Crc32Update(bytes + at, kDataRecordSize - at, crc);
}

RecordResult ReadDataRecord(std::string_view tempDir, std::span<std::uint8_t> record, bool isMain) {
    std::size_t size = kExtensionRecordSize;
    if (isMain) {
        // A main record always restarts the chain and drops any chain still open.
        chain.file.Close();
        if (record.size() < kDataRecordSize) return RecordCannotOpen;
        chain.main = reinterpret_cast<const DataRecord*>(record.data());
        chain.file = host::File::OpenRead(JoinPath(tempDir, kRecordMemberName), host::NameLookup::Exact);
        if (!chain.file.IsOpen()) return RecordCannotOpen;
        size = kDataRecordSize;
    } else if (!chain.main || !chain.file.IsOpen() || record.size() < kExtensionRecordSize) {
        return Finish(RecordCorrupt);
    }

    const std::size_t got = chain.file.Read(record.data(), size);
    const bool shortRead = got != size;
    // The header checks below must not see bytes of an earlier record.
    std::memset(record.data() + got, 0, size - got);
    if (isMain) {
        const DataRecord& main = *chain.main;
        // The header and version are checked before the short-read check. A truncated main record
        // with a good header and a later version therefore reports RecordLaterVersion.
        if (!HeaderLooksRight(main)) return Finish(RecordCorrupt);
        if (ReadWord(main.formatVersion) > kMaxReadableVersion) return Finish(RecordLaterVersion);
    }
    if (shortRead) return Finish(RecordCorrupt);

    if (isMain) {
        // The main record restarts the register and byte total; extensions extend both.
        chain.crcRegister = MainRecordCrc(*chain.main);
        chain.byteTotal = kDataRecordSize;
    } else {
        chain.crcRegister = Crc32Update(record.data(), size, chain.crcRegister);
        chain.byteTotal += kExtensionRecordSize;
    }
    // The file stays open for the next extension call.
    if (record[size - 1] != 0) return RecordMoreFollows;
    chain.file.Close();
    return ValidateDataRecord(*chain.main);
}

void CloseDataRecordFile() { chain.file.Close(); }

// Compares in a fixed order and returns the first mismatch. It relies on the globals from the last
// split and on chain.crcRegister from the last record read, so it must follow both.
RecordResult ValidateDataRecord(const DataRecord& main) {
    if (!HeaderLooksRight(main)) return RecordCorrupt;
    if (ReadWord(main.formatVersion) > kMaxFormatVersion) return RecordLaterVersion;
    if (ReadDword(main.textSize) != textByteCount || ReadDword(main.textCrc) != ~textCrcRegister)
        return RecordTextMismatch;
    if (ReadDword(main.dataCrc) != ~chain.crcRegister) return RecordDataMismatch;
    // Checked only after every CRC matches, so a zero author word is never reported for a damaged
    // record.
    if (ReadDword(main.authWord1) == 0) return RecordNoAuthorKeys;
    return RecordValid;
}
