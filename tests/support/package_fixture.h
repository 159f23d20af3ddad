#pragma once
// Small packages made in memory: a text portion, its Ctrl-Z, a data portion.

#include <cstdint>
#include <string>
#include <vector>

#include <cstring>
#include <string_view>

#include "checksum/crc32.h"
#include "host/memory.h"
#include "package/data_record.h"
#include "package/front_text.h"
#include "package/package_state.h"

namespace testsupport {

inline std::vector<unsigned char> TextPortion(std::size_t length, unsigned char fill = 'T') {
    std::vector<unsigned char> text(length, fill);
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<unsigned char>('A' + i % 26);
    if (length > 0) text[length - 1] = 26;
    return text;
}

// The text CRC with the two holes at 44-51 and 57-64.
inline std::uint32_t TextCrc(const std::vector<unsigned char>& text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!((i >= 44 && i <= 51) || (i >= 57 && i <= 64))) crc = Crc32Update(&text[i], 1, crc);
    return ~crc;
}

// A main record that passes every check against the given text portion.
inline DataRecord ValidMainRecord(const std::vector<unsigned char>& text, std::uint16_t version = 100) {
    DataRecord record{};
    std::copy(std::begin(kMagic), std::end(kMagic), record.magic);
    std::copy(std::begin(kSignature), std::end(kSignature), record.signature);
    WriteWord(record.formatVersion, version);
    WriteDword(record.textSize, static_cast<std::uint32_t>(text.size()));
    WriteDword(record.textCrc, TextCrc(text));
    WriteDword(record.authWord1, 0x12345678);
    WriteDword(record.authWord2, 0x9ABCDEF0);
    return record;
}

// Sets the data CRC over the main record (placeholders in place) and the
// extension records in order.
inline void SealRecords(DataRecord& main, const std::vector<ExtensionRecord>& extensions) {
    std::uint32_t crc = MainRecordCrc(main);
    for (const ExtensionRecord& e : extensions) crc = Crc32Update(e.bytes(), kExtensionRecordSize, crc);
    WriteDword(main.dataCrc, ~crc);
}

inline std::vector<unsigned char> RecordFile(const DataRecord& main, const std::vector<ExtensionRecord>& extensions) {
    std::vector<unsigned char> bytes(main.bytes(), main.bytes() + kDataRecordSize);
    for (const ExtensionRecord& e : extensions) bytes.insert(bytes.end(), e.bytes(), e.bytes() + kExtensionRecordSize);
    return bytes;
}

// Holds a text portion (through its Ctrl-Z) in the state as the load
// leaves it in memory, indexed; false when the memory cannot be had.
inline bool HoldFrontText(PackageState& state, std::string_view text) {
    state.textMemory = host::TryAllocate(text.size());
    if (!state.textMemory) return false;
    std::memcpy(state.textMemory.data(), text.data(), text.size());
    state.textBuffer = state.textMemory.data();
    state.textBufferSize = static_cast<std::uint16_t>(text.size());
    state.frontTextAvailable = true;
    IndexFrontText(state);
    return true;
}

}  // namespace testsupport
