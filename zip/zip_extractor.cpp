#include "zip/zip_extractor.h"

#include <new>
#include <vector>

#include "host/file.h"
#include "host/mask.h"
#include "zip/byte_source.h"
#include "zip/member_decoder.h"
#include "zip/member_name.h"
#include "zip/zip_directory.h"
#include "zip/zip_format.h"

namespace zip {

struct ZipExtractor::Archive {
    explicit Archive(std::string_view path) : source(path) {}
    FileSource source;
    ZipDirectory directory;
    ZipError directoryError = ZipOk;  // reported by the extraction
};

ZipExtractor::ZipExtractor() = default;
ZipExtractor::~ZipExtractor() = default;

void ZipExtractor::Initialize() {
    // The CRC-32 tables are built at compile time and the decoders build
    // their tables per member, so there is nothing left to prepare; the
    // call stays for the load procedure's order of work.
}

void ZipExtractor::SetError(ZipError error) {
    if (error_ == ZipOk) error_ = error;
}

ZipError ZipExtractor::TakeError() {
    const ZipError e = error_;
    error_ = ZipOk;
    return e;
}

void ZipExtractor::Close() { archive_.reset(); }

bool ZipExtractor::Open(std::string_view path) {
    Close();
    ZipError e;
    try {
        auto archive = std::make_unique<Archive>(path);
        if (archive->source.IsOpen()) {
            archive->directoryError = ReadDirectory(archive->source, archive->directory);
            archive_ = std::move(archive);
            e = ZipOk;
        } else {
            e = ZipCannotOpen;
        }
    } catch (const std::bad_alloc&) {
        e = ZipOutOfMemory;
    }
    SetError(e);
    return e == ZipOk;
}

bool ZipExtractor::ReadyToExtract() {
    if (!archive_) {
        SetError(ZipNotOpen);
        return false;
    }
    if (archive_->directoryError != ZipOk) {
        SetError(archive_->directoryError);
        return false;
    }
    return true;
}

void ZipExtractor::ExtractMatching(std::string_view mask) {
    if (!ReadyToExtract()) return;
    bool matched = false;
    const auto& entries = archive_->directory.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!host::MatchMask(LastNameComponent(entries[i].name), mask)) continue;
        matched = true;
        ZipError e;
        try {
            e = ExtractMember(i, entries[i].name);
        } catch (const std::bad_alloc&) {
            e = ZipOutOfMemory;
        }
        if (e != ZipOk) {
            SetError(e);
            return;
        }
    }
    if (!matched) SetError(ZipNoMatch);
}

void ZipExtractor::ExtractFirstMatching(std::string_view mask, std::string_view outputName) {
    if (!ReadyToExtract()) return;
    const auto& entries = archive_->directory.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!host::MatchMask(LastNameComponent(entries[i].name), mask)) continue;
        ZipError e;
        try {
            e = ExtractMember(i, outputName);
        } catch (const std::bad_alloc&) {
            e = ZipOutOfMemory;
        }
        SetError(e);
        return;
    }
    SetError(ZipNoMatch);
}

ZipError ZipExtractor::ExtractMember(std::size_t index, std::string_view outputName) {
    const ZipEntry& entry = archive_->directory.entries[index];
    if (!IsPlainFileName(entry.name)) return ZipUnsafeName;
    if ((entry.versionNeeded & 0xFF) > kVersion10) return ZipUnsupportedVersion;
    if (const ZipError e = CheckMember(entry); e != ZipOk) return e;

    std::vector<std::uint8_t> data, bytes;
    if (const ZipError e = ReadMemberData(archive_->source, archive_->directory, entry, data); e != ZipOk) return e;
    if (const ZipError e = DecodeMember(entry, data, bytes); e != ZipOk) return e;

    if (!IsPlainFileName(outputName)) return ZipUnsafeName;
    host::File file = host::File::CreateSafe(outputName, host::NameLookup::Exact);
    if (!file.IsOpen()) return ZipWriteFailed;
    const bool written = file.Write(bytes.data(), bytes.size()) == bytes.size();
    if (!file.Close() || !written) {
        host::DeleteFile(outputName, host::NameLookup::Exact);
        return ZipWriteFailed;
    }
    return ZipOk;
}

}  // namespace zip
