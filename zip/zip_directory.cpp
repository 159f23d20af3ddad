#include "zip/zip_directory.h"

#include <algorithm>
#include <new>

#include "zip/member_decoder.h"
#include "zip/zip_format.h"

namespace zip {

ZipError ReadDirectory(ByteSource& source, ZipDirectory& directory) {
    directory = {};
    const std::uint64_t size = source.Size();
    if (size < kEndRecordSize) return ZipNotAnArchive;
    const std::size_t tailSize = static_cast<std::size_t>(std::min<std::uint64_t>(size, kEndRecordSize + kMaxCommentSize));
    std::vector<std::uint8_t> tail(tailSize);
    if (!source.ReadAt(size - tailSize, tail)) return ZipCannotOpen;

    // The last end record that fits in the file and points at a directory
    // right before itself; bytes after its comment are tolerated.
    bool found = false, sawRecord = false;
    std::uint16_t entryCount = 0;
    std::uint32_t directorySize = 0, directoryStart = 0;
    for (std::size_t at = tailSize - kEndRecordSize + 1; !found && at-- > 0;) {
        if (Get32(tail, at) != kEndRecordSignature || at + kEndRecordSize + Get16(tail, at + 20) > tailSize) continue;
        sawRecord = true;
        entryCount = Get16(tail, at + 10);
        directorySize = Get32(tail, at + 12);
        directoryStart = Get32(tail, at + 16);
        const bool oneDisk = Get16(tail, at + 4) == 0 && Get16(tail, at + 6) == 0 && Get16(tail, at + 8) == entryCount;
        found = oneDisk && std::uint64_t{directoryStart} + directorySize == size - tailSize + at;
    }
    if (!found) return sawRecord ? ZipBadDirectory : ZipNotAnArchive;
    if (directorySize > kMaxDirectorySize) return ZipBadDirectory;
    if (std::uint64_t{entryCount} * kCentralHeaderSize > directorySize) return ZipBadDirectory;

    std::vector<std::uint8_t> bytes(directorySize);
    if (!source.ReadAt(directoryStart, bytes)) return ZipCannotOpen;
    directory.entries.reserve(entryCount);
    std::size_t pos = 0;
    for (unsigned i = 0; i < entryCount; ++i) {
        if (bytes.size() - pos < kCentralHeaderSize || Get32(bytes, pos) != kCentralHeaderSignature)
            return ZipBadDirectory;
        const std::span<const std::uint8_t> h(bytes.data() + pos, kCentralHeaderSize);
        const std::size_t nameLength = Get16(h, 28);
        const std::size_t variable = nameLength + Get16(h, 30) + Get16(h, 32);
        if (bytes.size() - pos - kCentralHeaderSize < variable) return ZipBadDirectory;
        if (Get16(h, 34) != 0) return ZipBadDirectory;  // starts on another disk
        ZipEntry e;
        e.versionNeeded = Get16(h, 6);
        e.flags = Get16(h, 8);
        e.method = Get16(h, 10);
        e.dosTime = Get16(h, 12);
        e.dosDate = Get16(h, 14);
        e.crc = Get32(h, 16);
        e.compressedSize = Get32(h, 20);
        e.uncompressedSize = Get32(h, 24);
        e.localHeaderOffset = Get32(h, 42);
        const auto* name = reinterpret_cast<const char*>(bytes.data() + pos + kCentralHeaderSize);
        e.name.assign(name, nameLength);
        directory.entries.push_back(std::move(e));
        pos += kCentralHeaderSize + variable;
    }
    if (pos != bytes.size()) return ZipBadDirectory;
    directory.start = directoryStart;
    return ZipOk;
}

ZipError ReadMemberData(ByteSource& source, const ZipDirectory& directory, const ZipEntry& entry,
                        std::vector<std::uint8_t>& data) {
    data.clear();
    const std::uint64_t headerAt = entry.localHeaderOffset;
    if (headerAt + kLocalHeaderSize > directory.start) return ZipBadDirectory;
    std::uint8_t fixed[kLocalHeaderSize];
    if (!source.ReadAt(headerAt, fixed)) return ZipCannotOpen;
    const std::span<const std::uint8_t> h(fixed);
    if (Get32(h, 0) != kLocalHeaderSignature) return ZipBadLocalHeader;
    const std::size_t nameLength = Get16(h, 26);
    const std::uint64_t dataAt = headerAt + kLocalHeaderSize + nameLength + Get16(h, 28);
    if (dataAt > directory.start) return ZipBadLocalHeader;
    std::string name(nameLength, '\0');
    if (!source.ReadAt(headerAt + kLocalHeaderSize,
                       std::span(reinterpret_cast<std::uint8_t*>(name.data()), name.size())))
        return ZipCannotOpen;
    // PKZIP repeats the directory's facts in the local header; a member
    // whose two copies differ is not trusted.
    if (name != entry.name || Get16(h, 4) != entry.versionNeeded || (Get16(h, 6) & 0x07) != (entry.flags & 0x07) ||
        Get16(h, 8) != entry.method || Get32(h, 14) != entry.crc || Get32(h, 18) != entry.compressedSize ||
        Get32(h, 22) != entry.uncompressedSize)
        return ZipBadLocalHeader;
    if (dataAt + entry.compressedSize > directory.start) return ZipBadDirectory;
    if (entry.compressedSize > kMaxCompressedSize) return ZipTooLarge;
    try {
        data.resize(entry.compressedSize);
    } catch (const std::bad_alloc&) {
        return ZipOutOfMemory;
    }
    if (!source.ReadAt(dataAt, data)) return ZipCannotOpen;
    return ZipOk;
}

}  // namespace zip
