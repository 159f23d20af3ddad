#include "config/config_file.h"

#include <cstring>
#include <span>

#include "host/file.h"
#include "host/join_path.h"

std::string ConfigFilePath(const std::optional<std::string>& configDir, const std::string& programDir) {
    if (configDir) return JoinPath(*configDir, kConfigFileName);
    return programDir + kConfigFileName;
}

// KELVASTO.CFG is the program's own name: found exactly, never by listing
// the folder.
bool ReadConfigFile(ConfigRecord& record, const std::string& path) {
    host::File file = host::File::OpenRead(path, host::NameLookup::Exact);
    if (!file.IsOpen()) return true;
    unsigned char bytes[sizeof(ConfigRecord)];
    if (file.Read(bytes, sizeof bytes) != sizeof bytes) return true;
    std::memcpy(&record, bytes, sizeof bytes);
    SetTempDirReference(record);
    return false;
}

// Written beside the old file and renamed over it, so a write that fails
// leaves the settings the user had.
bool WriteConfigFile(const ConfigRecord& record, const std::string& path) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    return !host::ReplaceFile(path, std::span(bytes, sizeof record), host::NameLookup::Exact);
}
