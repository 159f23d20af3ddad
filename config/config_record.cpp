#include "config/config_record.h"

#include "host/environment.h"

const ColourPair kDefaultColours[kColourCount] = {
    {0x30, 0x07}, {0x1E, 0x0F}, {0x30, 0x07}, {0x3F, 0x70}, {0x08, 0x0F}, {0x4F, 0x70}, {0x30, 0x07},
    {0x3F, 0x07}, {0x38, 0x07}, {0x3F, 0x07}, {0x4F, 0x0F}, {0x7F, 0x07}, {0x07, 0x07}, {0x0E, 0x0F},
    {0x0E, 0x70}, {0x3E, 0x0F}, {0x5F, 0x70}, {0x31, 0x0F}, {0x31, 0x0F}, {0x31, 0x0F}, {0x4F, 0x70},
    {0x37, 0x07}, {0x3E, 0x0F}, {0x3F, 0x0F}, {0x4F, 0x70}, {0x3F, 0x0F}, {0x4F, 0x0F}, {0x3E, 0x70},
    {0x4F, 0x09}, {0x5F, 0x70}, {0x4F, 0x70},
};

namespace {

const ConfigRecord* tempDirRecord = nullptr;
constexpr std::size_t kMaxTempDirLength = sizeof(ConfigRecord::tempDir) - 1;
// A default longer than the field: the field holds its first 79 bytes, and
// while it still does, the whole value is the one used.
std::string wholeDefaultTempDir;

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The host's stand-in for DOS's "C:\".
std::string DefaultTempDir() {
    for (const char* name : {"TEMP", "TMP", "TMPDIR"}) {
        if (auto value = host::GetEnvironment(name)) return TrimBlanks(*value);
    }
    return "/tmp";
}

}  // namespace

bool SetConfigDefaults(ConfigRecord& record) {
    for (int i = 0; i < kColourCount; ++i) record.colours[i] = kDefaultColours[i];
    SetFieldText(record.dateFormat, "MM/dd/yyyy");
    SetFieldText(record.timeFormat, "Hh:mmt");
    record.allowEmsSwap = 1;
    record.allowXmsSwap = 0;
    const std::string tempDir = DefaultTempDir();
    SetFieldText(record.tempDir, tempDir);
    wholeDefaultTempDir = tempDir.size() > kMaxTempDirLength ? tempDir : std::string();
    SetTempDirReference(record);
    return true;
}

void SetTempDirReference(const ConfigRecord& record) { tempDirRecord = &record; }

std::string TempDirectory() {
    if (!tempDirRecord) return {};
    const std::string_view field = FieldText(tempDirRecord->tempDir);
    if (!wholeDefaultTempDir.empty() && field == std::string_view(wholeDefaultTempDir).substr(0, kMaxTempDirLength))
        return wholeDefaultTempDir;
    return std::string(field);
}
