// Any bytes as a package file: split it, then read whatever follows the
// Ctrl-Z as the record member.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/file.h"
#include "package/container.h"
#include "package/data_record.h"
#include "host/join_path.h"

namespace {

const std::string& WorkDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvfuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern;
    }();
    return dir;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    host::File file = host::File::CreateSafe(path);
    file.Write(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = WorkDir();
    // The first byte picks a buffer size, so small reads and holes get hit.
    const std::size_t bufferSize = size == 0 ? 64 : 16 + data[0] * 40;
    WriteFile(JoinPath(dir, "PKG.DIZ"), data, size);
    std::vector<std::uint8_t> buffer(bufferSize);
    const ContainerResult split = ReadPackageContainer(JoinPath(dir, "PKG.DIZ"), dir, buffer);
    if (split != ContainerSplit && split != ContainerSplitWhole) return 0;

    // The split's archive becomes the member file as it is.
    std::filesystem::rename(JoinPath(dir, kTempArchiveName), JoinPath(dir, kRecordMemberName));
    DataRecord main{};
    RecordResult result = ReadDataRecord(dir, std::span(main.bytes(), kDataRecordSize), true);
    ExtensionRecord extension{};
    for (int guard = 0; result == RecordMoreFollows && guard < 10000; ++guard)
        result = ReadDataRecord("", std::span(extension.bytes(), kExtensionRecordSize), false);
    CloseDataRecordFile();
    return 0;
}
