#include "package/package_files.h"

#include <algorithm>
#include <new>

#include "checksum/crc32.h"
#include "host/memory.h"

namespace {

bool IsOrdinaryFile(const host::FoundFile& file) {
    return (file.attributes & (host::kAttrDirectory | host::kAttrHidden | host::kAttrSystem)) == 0;
}

bool CrcOfFile(host::File file, std::uint32_t& crc) {
    host::FallibleBuffer buffer;
    for (std::size_t size = kCrcBufferSize; !buffer && size >= kSmallestCrcBuffer; size /= 2)
        buffer = host::TryAllocate(size);
    if (!buffer || !file.IsOpen()) return true;
    std::uint32_t value = crc;
    while (const std::size_t got = file.Read(buffer.data(), buffer.size())) value = Crc32Update(buffer.data(), got, value);
    // A file that cannot be read to its end has no CRC worth comparing.
    if (file.ReadFailed()) return true;
    crc = value;
    return false;
}

}  // namespace

ListStatus ListPackageFiles(const host::Directory& directory, std::vector<PackageFileEntry>& entries) {
    entries.clear();
    std::vector<host::FoundFile> found;
    try {
        if (!directory.List(found)) return ListStatus::Unreadable;
        for (host::FoundFile& file : found) {
            if (!IsOrdinaryFile(file)) continue;
            // The allocation limit tests set stands for the memory an entry takes.
            if (host::FreeMemory() < sizeof(PackageFileEntry)) return ListStatus::OutOfMemory;
            PackageFileEntry entry;
            entry.hostName = std::move(file.name);
            SplitPackageFileName(entry);
            entry.attributes = file.attributes;
            entry.date = file.dosDate;
            entry.time = file.dosTime;
            entry.size = static_cast<std::int64_t>(file.size);
            // Behind the last entry that is not greater: equal ones keep their listing order.
            const auto at = std::upper_bound(entries.begin(), entries.end(), entry,
                                             [](const PackageFileEntry& a, const PackageFileEntry& b) {
                                                 return a.ext != b.ext ? a.ext < b.ext : a.name < b.name;
                                             });
            entries.insert(at, std::move(entry));
        }
    } catch (const std::bad_alloc&) {
        return ListStatus::OutOfMemory;
    }
    return ListStatus::Listed;
}

bool ComputeFileCrc(const host::Directory& directory, std::string_view hostName, std::uint32_t& crc) {
    return CrcOfFile(directory.OpenRead(hostName), crc);
}

bool ComputeFileCrc(std::string_view path, std::uint32_t& crc) { return CrcOfFile(host::File::OpenRead(path), crc); }
