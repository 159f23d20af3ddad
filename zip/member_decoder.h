#pragma once
// Turns one member's compressed data into its bytes: picks the decoder by
// method, bounds the size, and checks the CRC-32.

#include <cstdint>
#include <span>
#include <vector>

#include "zip/zip_directory.h"
#include "zip/zip_error.h"
#include "zip/zip_format.h"

namespace zip {

// The data record with every extension record a package could carry is
// far below this; a member that claims more is refused instead of filling
// memory and disk.
inline constexpr std::uint32_t kMaxMemberSize = 16u << 20;
// Room for the worst expansion any of the methods can show on that size.
inline constexpr std::uint32_t kMaxCompressedSize = 3 * kMaxMemberSize;
// The most an archive can need to deliver one member: its local header
// with the longest name and extra field, its data at the bound above, the
// directory at its bound, the end record with the longest comment (about
// 64 MiB). A record archive holds one member; more bytes are never needed.
inline constexpr std::uint64_t kMaxOneMemberArchiveSize =
    kLocalHeaderSize + 2 * std::uint64_t{0xFFFF} + kMaxCompressedSize + kMaxDirectorySize + kEndRecordSize +
    kMaxCommentSize;

// Whether the member can be decoded at all: not encrypted, a method from
// 0 to 6, sizes within bounds. The version needed is the caller's policy.
ZipError CheckMember(const ZipEntry& entry);

// Decodes data into out (resized to the member's size; its bytes count only
// on success) and checks the CRC. A buffer used again is not cleared first.
ZipError DecodeMember(const ZipEntry& entry, std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out);

}  // namespace zip
