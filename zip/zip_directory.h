#pragma once
// The central directory of an archive and the way to each member's data.
// Every size and offset is checked against the room it claims before it
// is used.

#include <cstdint>
#include <string>
#include <vector>

#include "zip/byte_source.h"
#include "zip/zip_error.h"

namespace zip {

// A directory of 65535 entries with ordinary names is a few MiB.
inline constexpr std::uint64_t kMaxDirectorySize = 16u << 20;

struct ZipEntry {
    std::string name;  // as stored, not yet judged safe
    std::uint16_t versionNeeded = 0;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t dosTime = 0;
    std::uint16_t dosDate = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
    std::uint32_t localHeaderOffset = 0;
};

struct ZipDirectory {
    std::vector<ZipEntry> entries;
    std::uint64_t start = 0;  // the central directory's offset: member data ends before it
};

// Finds the end record (the last one whose directory lies right before
// it; bytes after its comment are tolerated) and reads every central
// directory entry.
ZipError ReadDirectory(ByteSource& source, ZipDirectory& directory);

// Checks the member's local header against its entry and reads its
// compressed data.
ZipError ReadMemberData(ByteSource& source, const ZipDirectory& directory, const ZipEntry& entry,
                        std::vector<std::uint8_t>& data);

}  // namespace zip
