#include "package/packing_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "host/mask.h"

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::size_t kNameColumns = 13;
constexpr std::size_t kExtColumns = 3;

}  // namespace

void SplitPackageFileName(PackageFileEntry& entry) {
    const std::string upper = host::UpperCaseName(entry.hostName);
    const std::size_t dot = upper.find('.');
    entry.name = upper.substr(0, dot);
    entry.ext = dot == std::string::npos ? std::string() : upper.substr(dot + 1);
}

std::string FormatPackingDate(std::uint16_t date) {
    const unsigned month = (date >> 5) & 0x0F;
    const std::string_view monthText = month >= 1 && month <= 12 ? kMonths[month - 1] : "???";
    char text[32];
    std::snprintf(text, sizeof text, "%u-%.*s-%u", date & 0x1Fu, static_cast<int>(monthText.size()), monthText.data(),
                  1980u + (date >> 9));
    return text;
}

std::string FormatPackingTail(const PackageFileEntry& entry) {
    const unsigned hour = entry.time >> 11;
    const unsigned minute = (entry.time >> 5) & 0x3F;
    const char suffix = hour < 12 ? 'a' : 'p';
    const unsigned shownHour = hour > 12 ? hour - 12 : (hour == 0 ? 12 : hour);
    const std::string date = FormatPackingDate(entry.date);
    std::string ext = entry.ext;
    if (ext.size() < kExtColumns) ext.resize(kExtColumns, ' ');
    char rest[96];
    std::snprintf(rest, sizeof rest, "%9lld%13s  %02u:%02u%c   %08lX", static_cast<long long>(entry.size), date.c_str(),
                  shownHour, minute, suffix, static_cast<unsigned long>(entry.crc));
    return "." + ext + rest;
}

std::string FormatPackingLine(const PackageFileEntry& entry) {
    std::string line;
    if (entry.name.size() < kNameColumns) line.assign(kNameColumns - entry.name.size(), ' ');
    return line + entry.name + FormatPackingTail(entry);
}

std::size_t PackingNameWidth(const PackageFileEntry& entry) {
    return std::max(kNameColumns, entry.name.size()) + 1 + std::max(kExtColumns, entry.ext.size());
}
