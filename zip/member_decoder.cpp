#include "zip/member_decoder.h"

#include <cstring>
#include <new>

#include "checksum/crc32.h"
#include "zip/explode.h"
#include "zip/unreduce.h"
#include "zip/unshrink.h"
#include "zip/zip_format.h"

namespace zip {
namespace {

ZipError FromStatus(DecodeStatus status) {
    switch (status) {
    case DecodeStatus::Ok: return ZipOk;
    case DecodeStatus::InputEnded: return ZipDataEnded;
    case DecodeStatus::RunsOn: return ZipDataRunsOn;
    case DecodeStatus::BadData: break;
    }
    return ZipBadData;
}

}  // namespace

ZipError CheckMember(const ZipEntry& entry) {
    if (entry.flags & kFlagEncrypted) return ZipEncrypted;
    if (entry.method > MethodImploded) return ZipUnsupportedMethod;
    if (entry.uncompressedSize > kMaxMemberSize || entry.compressedSize > kMaxCompressedSize) return ZipTooLarge;
    if (entry.method == MethodStored && entry.compressedSize != entry.uncompressedSize) return ZipSizeMismatch;
    return ZipOk;
}

ZipError DecodeMember(const ZipEntry& entry, std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out) {
    if (const ZipError e = CheckMember(entry); e != ZipOk) return e;
    if (data.size() != entry.compressedSize) return ZipSizeMismatch;
    try {
        out.resize(entry.uncompressedSize);
    } catch (const std::bad_alloc&) {
        return ZipOutOfMemory;
    }
    DecodeStatus status = DecodeStatus::Ok;
    switch (entry.method) {
    case MethodStored:
        if (!data.empty()) std::memcpy(out.data(), data.data(), data.size());
        break;
    case MethodShrunk:
        status = Unshrink(data, out);
        break;
    case MethodImploded:
        status = Explode(data, (entry.flags & kImplodeWindow8K) != 0, (entry.flags & kImplodeLiteralTree) != 0, out);
        break;
    default:
        status = Unreduce(data, entry.method - MethodShrunk, out);
        break;
    }
    if (const ZipError e = FromStatus(status); e != ZipOk) return e;
    if (~Crc32Update(out.data(), out.size(), 0xFFFFFFFFu) != entry.crc) return ZipCrcMismatch;
    return ZipOk;
}

}  // namespace zip
