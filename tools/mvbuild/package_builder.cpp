#include "tools/mvbuild/package_builder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "host/file.h"
#include "host/directory.h"
#include "package/container.h"
#include "checksum/crc32.h"
#include "package/data_record.h"
#include "package/package_files.h"
#include "package/packing_line.h"
#include "host/join_path.h"
#include "tools/mvbuild/record_archive.h"
#include "tools/mvbuild/record_store.h"

namespace {

constexpr char kPackingMarker[] = "@@PACKING-LIST@@";

bool ReadWholeFile(const std::string& path, std::string& out) {
    host::File file = host::File::OpenRead(path);
    if (!file.IsOpen()) return false;
    char chunk[8192];
    out.clear();
    while (std::size_t n = file.Read(chunk, sizeof chunk)) out.append(chunk, n);
    return true;
}

std::string Option(const PackageDescription& d, const std::string& name, const std::string& fallback = {}) {
    std::string value = fallback;
    for (const auto& item : d.options)
        if (item.key == name) value = item.value;
    return value;
}

// LF, CR LF or CR line ends in, CR LF out.
std::string ToCrLf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

bool ParseHexWord(const std::string& text, std::uint32_t& value) {
    if (text.empty() || text.size() > 8) return false;
    value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

}  // namespace

std::string PackingLine(const std::string& name, const std::string& ext, std::uint64_t size, std::uint16_t dosDate,
                        std::uint16_t dosTime, std::uint32_t crc) {
    PackageFileEntry entry;
    entry.name = name;
    entry.ext = ext;
    entry.size = static_cast<std::int64_t>(size);
    entry.date = dosDate;
    entry.time = dosTime;
    entry.crc = crc;
    return FormatPackingLine(entry);
}

bool PackingListLines(const std::string& dir, std::vector<std::string>& lines, std::string& error) {
    const host::Directory directory = host::Directory::Open(dir);
    std::vector<PackageFileEntry> entries;
    if (ListPackageFiles(directory, entries) != ListStatus::Listed) {
        error = "cannot list " + dir;
        return false;
    }
    lines.clear();
    for (PackageFileEntry& e : entries) {
        if (e.name == "MORVANTE" && e.ext == "DIZ") continue;
        std::uint32_t crc = 0xFFFFFFFFu;
        if (ComputeFileCrc(directory, e.hostName, crc)) {
            error = "cannot read " + JoinPath(dir, e.hostName);
            return false;
        }
        e.crc = ~crc;
        lines.push_back(FormatPackingLine(e));
    }
    return true;
}

bool BuildPackage(const PackageDescription& d, const BuildSettings& settings, std::vector<std::uint8_t>& out,
                  std::string& error) {
    // The text portion.
    std::string text;
    const std::string textFile = Option(d, "text");
    if (d.hasInlineText) {
        text = d.inlineText;
    } else if (!textFile.empty()) {
        if (!ReadWholeFile(JoinPath(settings.baseDir, textFile), text)) {
            error = "cannot read the text portion " + textFile;
            return false;
        }
    }
    text = ToCrLf(text);
    if (text.find(static_cast<char>(kCtrlZ)) != std::string::npos) {
        error = "the text portion holds a Ctrl-Z byte";
        return false;
    }
    const std::string packingOption = Option(d, "packing-list");
    const std::size_t marker = text.find(kPackingMarker);
    if (!packingOption.empty() || settings.filesDir) {
        if (marker == std::string::npos) {
            error = std::string("@packing-list needs a line ") + kPackingMarker + " in the text";
            return false;
        }
        std::vector<std::string> lines;
        const std::string dir = settings.filesDir ? *settings.filesDir : JoinPath(settings.baseDir, packingOption);
        if (!PackingListLines(dir, lines, error)) return false;
        std::string block;
        for (std::size_t i = 0; i < lines.size(); ++i) block += (i ? "\r\n" : "") + lines[i];
        text.replace(marker, std::string(kPackingMarker).size(), block);
    }

    std::set<std::string> breaks;
    {
        std::istringstream list(Option(d, "break"));
        std::string item;
        while (std::getline(list, item, ',')) {
            item.erase(0, item.find_first_not_of(' '));
            item.erase(item.find_last_not_of(' ') + 1);
            if (item.empty()) continue;
            static const std::set<std::string> known = {"text-crc",    "data-crc",    "no-auth",   "truncate-record",
                                                        "no-ctrl-z",   "bad-archive", "lower-magic"};
            if (!known.count(item)) {
                error = "unknown @break '" + item + "'";
                return false;
            }
            breaks.insert(item);
        }
    }
    if (!breaks.count("no-ctrl-z")) text += static_cast<char>(kCtrlZ);

    // The records.
    DataRecord main{};
    std::vector<ExtensionRecord> extensions;
    std::copy(std::begin(kMagic), std::end(kMagic), main.magic);
    if (breaks.count("lower-magic")) std::copy_n("morvante", 8, main.magic);
    std::copy(std::begin(kSignature), std::end(kSignature), main.signature);
    const std::string version = Option(d, "format-version", "100");
    char* end = nullptr;
    const unsigned long versionValue = std::strtoul(version.c_str(), &end, 10);
    if (version.empty() || *end != '\0' || versionValue > 0xFFFF) {
        error = "@format-version must be a number up to 65535";
        return false;
    }
    WriteWord(main.formatVersion, static_cast<std::uint16_t>(versionValue));

    std::uint32_t auth[3] = {0x4B564C54u, 0x00000001u, 0x00000002u};
    {
        std::istringstream words(Option(d, "auth"));
        std::string word;
        for (int i = 0; i < 3 && words >> word; ++i) {
            if (!ParseHexWord(word, auth[i])) {
                error = "@auth takes up to three hexadecimal words";
                return false;
            }
        }
    }
    if (breaks.count("no-auth")) auth[0] = 0;
    WriteDword(main.authWord1, auth[0]);
    WriteDword(main.authWord2, auth[1]);
    WriteDword(main.authWord3, auth[2]);

    for (const DescriptionItem& item : d.fields) {
        std::string why;
        if (!StoreDescriptionField(main, extensions, item.key, item.value, why)) {
            error = "line " + std::to_string(item.line) + ": " + item.key + ": " + why;
            return false;
        }
    }

    WriteDword(main.textSize, static_cast<std::uint32_t>(text.size()));
    WriteDword(main.textCrc, TextPortionCrc(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
    if (breaks.count("text-crc")) main.textCrc[0] ^= 0x01;
    main.moreFlag = extensions.empty() ? 0 : 1;
    for (std::size_t i = 0; i < extensions.size(); ++i) extensions[i].moreFlag = i + 1 < extensions.size() ? 1 : 0;
    WriteDword(main.dataSize, static_cast<std::uint32_t>(kDataRecordSize + kExtensionRecordSize * extensions.size()));
    std::uint32_t dataCrc = MainRecordCrc(main);
    for (const ExtensionRecord& e : extensions) dataCrc = Crc32Update(e.bytes(), kExtensionRecordSize, dataCrc);
    WriteDword(main.dataCrc, ~dataCrc ^ (breaks.count("data-crc") ? 1u : 0u));

    std::vector<std::uint8_t> member(main.bytes(), main.bytes() + kDataRecordSize);
    for (const ExtensionRecord& e : extensions) member.insert(member.end(), e.bytes(), e.bytes() + kExtensionRecordSize);
    if (breaks.count("truncate-record")) member.resize(member.size() - 100);

    out.assign(text.begin(), text.end());
    if (breaks.count("no-ctrl-z")) return true;
    std::vector<std::uint8_t> archive;
    if (!MakeRecordArchive(member, Option(d, "method", "implode-8k-3"), archive, error)) return false;
    if (breaks.count("bad-archive")) {
        // Damage the compressed member data, past its 30-byte local header
        // and name, so the extraction's CRC check fails.
        for (std::size_t i = 38; i < archive.size() && i < 60; ++i) archive[i] ^= 0x5A;
    }
    out.insert(out.end(), archive.begin(), archive.end());
    return true;
}
