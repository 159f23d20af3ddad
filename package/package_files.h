#pragma once
// The files of a package directory as the packing list names them, and
// their CRC-32: shared by the integrity test and mvbuild, so the list the
// author builds and the one the test checks cannot drift apart.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/directory.h"
#include "package/packing_line.h"

enum class ListStatus { Listed, Unreadable, OutOfMemory };

// The ordinary files of the directory (not hidden, system or directories),
// sorted by extension, then name, both byte by byte; equal ones keep the
// directory's byte order of host names. On OutOfMemory the entries listed
// so far are kept.
ListStatus ListPackageFiles(const host::Directory& directory, std::vector<PackageFileEntry>& entries);

// The read buffer starts at this size and halves, down to the smallest,
// while memory refuses it.
inline constexpr std::size_t kCrcBufferSize = 32768;
inline constexpr std::size_t kSmallestCrcBuffer = 256;

// Runs Crc32Update over the whole file; the caller presets crc to
// 0xFFFFFFFF and complements it afterwards. True (failed) when no buffer
// can be had, the file cannot be opened, or a read fails on the way; crc is
// then unchanged.
bool ComputeFileCrc(const host::Directory& directory, std::string_view hostName, std::uint32_t& crc);
bool ComputeFileCrc(std::string_view path, std::uint32_t& crc);
