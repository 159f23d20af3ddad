#include "config/config_file.h"

#include <cstring>

#include "host/file.h"
#include "host/join_path.h"

std::string ConfigFilePath(const std::optional<std::string>& configDir, const std::string& programDir) {
    if (configDir) return JoinPath(*configDir, kConfigFileName);
    return programDir + kConfigFileName;
}

bool ReadConfigFile(ConfigRecord& record, const std::string& path) {
    host::File file = host::File::OpenRead(path);
    if (!file.IsOpen()) return true;
    unsigned char bytes[sizeof(ConfigRecord)];
    if (file.Read(bytes, sizeof bytes) != sizeof bytes) return true;
    std::memcpy(&record, bytes, sizeof bytes);
    SetTempDirReference(record);
    return false;
}

bool WriteConfigFile(const ConfigRecord& record, const std::string& path) {
    host::File file = host::File::CreateSafe(path);
    if (!file.IsOpen()) return true;
    const bool whole = file.Write(&record, sizeof record) == sizeof record;
    const bool closed = file.Close();
    return !(whole && closed);
}
