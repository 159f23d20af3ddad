#pragma once
// One file of a package directory and its line in the packing list, the
// fixed-column line that mvbuild writes and the integrity test compares:
//   "%13s.%-3s%9ld%13s  %02d:%02d%c   %08lX"
// name, extension, size, date, 12-hour time with a/p, CRC-32.

#include <cstdint>
#include <string>

struct PackageFileEntry {
    std::string hostName;     // the name as on disk, for opening the file
    std::string name;         // upper case, before the first "."; long names whole
    std::string ext;          // upper case, after the first "."; empty without one
    std::uint8_t attributes = 0;
    std::uint16_t date = 0;   // DOS date: day 0-4, month 5-8, year-1980 9-15
    std::uint16_t time = 0;   // DOS time: minute 5-10, hour 11-15
    std::int64_t size = 0;
    std::uint32_t crc = 0;    // 0 until computed
    bool matched = false;     // a packing-list line names this file
};

// Sets name and ext from a host name: upper-cased, split at its first ".".
void SplitPackageFileName(PackageFileEntry& entry);

// "7-Dec-1994"; a month outside 1 to 12 reads "???".
std::string FormatPackingDate(std::uint16_t date);

// The packing-list line: 58 characters for an 8.3 name and a size of up to
// nine digits, longer for longer ones.
std::string FormatPackingLine(const PackageFileEntry& entry);

// The line from the "." before the extension on: what follows the name in
// both the packing-list line and the integrity log's "Added" line.
std::string FormatPackingTail(const PackageFileEntry& entry);

// How many leading characters of the entry's line name the file (17 for an
// 8.3 name): a packing-list line belongs to the entry when these agree.
std::size_t PackingNameWidth(const PackageFileEntry& entry);
