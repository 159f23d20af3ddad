#include "zip/zip_writer.h"

#include <limits>

#include "host/file.h"
#include "checksum/crc32.h"
#include "zip/explode.h"
#include "zip/implode.h"
#include "zip/reduce.h"
#include "zip/shrink.h"
#include "zip/zip_format.h"

namespace zip {

MemberMethod StoredMethod() { return {MethodStored, 0}; }
MemberMethod ShrunkMethod() { return {MethodShrunk, 0}; }
MemberMethod ReducedMethod(int factor) {
    if (factor < 1 || factor > 4) return {0xFFFF, 0};  // refused by AddMember
    return {static_cast<std::uint16_t>(MethodShrunk + factor), 0};
}
MemberMethod ImplodedMethod(bool window8K, bool literalTree) {
    return {MethodImploded, static_cast<std::uint16_t>((window8K ? kImplodeWindow8K : 0) |
                                                       (literalTree ? kImplodeLiteralTree : 0))};
}

bool ZipWriter::AddMember(std::string_view name, std::span<const std::uint8_t> data, MemberMethod method,
                          std::uint16_t dosDate, std::uint16_t dosTime) {
    constexpr std::size_t kMax32 = std::numeric_limits<std::uint32_t>::max();
    if (finished_ || name.empty() || name.size() > 0xFFFF || data.size() > kMax32 || count_ == 0xFFFF) return false;
    std::vector<std::uint8_t> packed;
    switch (method.method) {
    case MethodStored: packed.assign(data.begin(), data.end()); break;
    case MethodShrunk: packed = Shrink(data); break;
    case MethodImploded:
        packed = Implode(data, (method.flags & kImplodeWindow8K) != 0, (method.flags & kImplodeLiteralTree) != 0);
        break;
    default:
        if (method.method > MethodReduced4) return false;
        packed = Reduce(data, method.method - MethodShrunk);
        break;
    }
    const std::uint16_t flags = method.method == MethodImploded ? method.flags : 0;
    if (packed.size() > kMax32 || archive_.size() + packed.size() + name.size() + kLocalHeaderSize > kMax32)
        return false;

    const std::uint32_t crc = ~Crc32Update(data.data(), data.size(), 0xFFFFFFFFu);
    const auto offset = static_cast<std::uint32_t>(archive_.size());
    // The fields both headers share, from "version needed" to the name length.
    const auto common = [&](std::vector<std::uint8_t>& out) {
        Put16(out, kVersion10);
        Put16(out, flags);
        Put16(out, method.method);
        Put16(out, dosTime);
        Put16(out, dosDate);
        Put32(out, crc);
        Put32(out, static_cast<std::uint32_t>(packed.size()));
        Put32(out, static_cast<std::uint32_t>(data.size()));
        Put16(out, static_cast<std::uint16_t>(name.size()));
    };
    Put32(archive_, kLocalHeaderSignature);
    common(archive_);
    Put16(archive_, 0);  // extra field
    archive_.insert(archive_.end(), name.begin(), name.end());
    archive_.insert(archive_.end(), packed.begin(), packed.end());

    Put32(directory_, kCentralHeaderSignature);
    Put16(directory_, kVersion10);  // made by: MS-DOS, 1.0
    common(directory_);
    Put16(directory_, 0);  // extra field
    Put16(directory_, 0);  // comment
    Put16(directory_, 0);  // disk
    Put16(directory_, 0);  // internal attributes
    Put32(directory_, 0x20);  // external attributes: DOS archive bit
    Put32(directory_, offset);
    directory_.insert(directory_.end(), name.begin(), name.end());
    ++count_;
    return true;
}

const std::vector<std::uint8_t>& ZipWriter::Finish() {
    if (finished_) return archive_;
    finished_ = true;
    const auto start = static_cast<std::uint32_t>(archive_.size());
    archive_.insert(archive_.end(), directory_.begin(), directory_.end());
    Put32(archive_, kEndRecordSignature);
    Put16(archive_, 0);
    Put16(archive_, 0);
    Put16(archive_, count_);
    Put16(archive_, count_);
    Put32(archive_, static_cast<std::uint32_t>(directory_.size()));
    Put32(archive_, start);
    Put16(archive_, 0);  // comment
    return archive_;
}

bool WriteArchiveFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    host::File file = host::File::CreateSafe(path);
    if (!file.IsOpen()) return false;
    const bool written = file.Write(bytes.data(), bytes.size()) == bytes.size();
    if (!file.Close() || !written) {
        host::DeleteFile(path);
        return false;
    }
    return true;
}

}  // namespace zip
