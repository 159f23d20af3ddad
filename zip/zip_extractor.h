#pragma once
// The ZIP extraction component: open an archive by name, extract the
// members whose names match a DOS mask into the current directory, and
// report the first error as a code (zip_error.h).
//
// Members must be stored, shrunk, reduced or imploded, need version 1.0 to
// extract and be unencrypted; each is decoded in memory (at most
// kMaxMemberSize bytes), checked against its sizes and CRC-32, and only
// then written, with host::File::CreateSafe. A member whose name holds a
// path is never written.

#include <memory>
#include <string_view>

#include "zip/zip_error.h"

namespace zip {

class ZipExtractor {
public:
    ZipExtractor();
    ~ZipExtractor();
    ZipExtractor(const ZipExtractor&) = delete;
    ZipExtractor& operator=(const ZipExtractor&) = delete;

    // One-time set-up of the component's shared tables; harmless to repeat.
    static void Initialize();

    // Opens an archive and reads its directory; false (with the error
    // indicator set) only when the file cannot be opened. A file that is no
    // sound archive opens, and its fault is the error of the extraction, so
    // the caller can tell a damaged archive from a missing one. An archive
    // already open is closed.
    bool Open(std::string_view path);
    // The error indicator: an error is waiting to be taken.
    bool Failed() const { return error_ != ZipOk; }
    // Extracts every member matching the mask ("TOLVERAN.", "*.*") into the
    // current directory; stops at the first error. No match is an error.
    void ExtractMatching(std::string_view mask);
    // Extracts only the first member (in central directory order) whose
    // name matches the mask, written as outputName: an archive that names
    // one member many times costs one extraction, and the file made has
    // the one name its reader opens ("TOLVERAN." or "tolveran" is still
    // the member TOLVERAN, as on DOS). No match is an error.
    void ExtractFirstMatching(std::string_view mask, std::string_view outputName);
    // Returns the first error since the last call and clears it.
    ZipError TakeError();
    void Close();

private:
    struct Archive;
    void SetError(ZipError error);
    ZipError ExtractMember(std::size_t index, std::string_view outputName);
    bool ReadyToExtract();

    std::unique_ptr<Archive> archive_;
    ZipError error_ = ZipOk;
};

}  // namespace zip
