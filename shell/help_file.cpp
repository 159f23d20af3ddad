#include "shell/help_file.h"

#include <algorithm>
#include <cstring>

namespace {
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
}  // namespace

bool ParseHelpHeader(std::span<const std::uint8_t> bytes, HelpHeader& header) {
    if (bytes.size() < sizeof kHelpSignature || std::memcmp(bytes.data(), kHelpSignature, sizeof kHelpSignature) != 0)
        return false;
    if (bytes.size() < kHelpHeaderSize) return true;  // the caller sees the short read
    const std::uint8_t* p = bytes.data();
    header.topicCount = Le16(p + 4);
    header.bufferSize = Le16(p + 6);
    header.indexCount = Le16(p + 8);
    header.nameTableSize = Le16(p + 10);
    header.indexWidth = p[13];
    header.defaultHeight = p[14];
    header.widestLine = Le16(p + 16);
    std::memcpy(header.table, p + 18, sizeof header.table);
    return true;
}

std::optional<HelpName> ReadHelpName(std::span<const std::uint8_t> nameTable, std::size_t offset) {
    if (offset >= nameTable.size()) return std::nullopt;
    const auto lengthByte = static_cast<std::uint8_t>(~nameTable[offset]);
    const std::size_t length = lengthByte & 0x7F;
    if (length > nameTable.size() - offset - 1) return std::nullopt;
    HelpName name;
    name.searchable = (nameTable[offset] & 0x80) != 0;
    name.text.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        name.text.push_back(static_cast<char>(static_cast<std::uint8_t>(~nameTable[offset + 1 + i])));
    return name;
}

std::optional<std::size_t> DecodeTopicInPlace(std::span<std::uint8_t> buffer, std::size_t length,
                                              const std::uint8_t (&table)[16]) {
    if (length > buffer.size()) return std::nullopt;
    std::size_t next = buffer.size() - length;  // first compressed byte not yet read
    std::size_t out = 0;
    int state = 0;  // 0: a code; 1: low half of a literal; 2: its high half
    std::uint8_t literal = 0;
    while (next < buffer.size()) {
        const std::uint8_t byte = buffer[next++];
        for (const int code : {byte & 0x0F, byte >> 4}) {
            std::uint8_t value;
            if (state == 0) {
                if (code == kHelpLiteralCode) {
                    state = 1;
                    continue;
                }
                value = table[code];
            } else if (state == 1) {
                literal = static_cast<std::uint8_t>(code);
                state = 2;
                continue;
            } else {
                value = static_cast<std::uint8_t>(literal | (code << 4));
                state = 0;
            }
            // Everything before `next` has been read; writing there is safe.
            if (out >= next) return std::nullopt;
            buffer[out++] = value;
        }
    }
    return out;
}

HelpOpenResult HelpFile::Open(std::string_view path) {
    Close();
    // KELVASTO.HLP is installed under that name: no folder is listed for it.
    file_ = host::File::OpenRead(path, host::NameLookup::Exact);
    if (!file_.IsOpen()) return HelpOpenResult::Missing;
    fileSize_ = file_.Size();

    std::uint8_t raw[kHelpHeaderSize] = {};
    const std::size_t got = file_.Read(raw, sizeof raw);
    HelpHeader header;
    if (!ParseHelpHeader(std::span<const std::uint8_t>(raw, got), header)) {
        Close();
        return HelpOpenResult::BadSignature;
    }
    if (got < kHelpHeaderSize) {
        Close();
        return HelpOpenResult::Damaged;
    }
    header_ = header;

    const std::size_t n = header_.topicCount;
    nameTableAt_ = 2 * n;
    indexAt_ = nameTableAt_ + header_.nameTableSize;
    directoryAt_ = indexAt_ + 2 * static_cast<std::size_t>(header_.indexCount);
    const std::size_t tablesSize = directoryAt_ + 6 * n;
    tables_ = host::TryAllocate(tablesSize);
    topicBuffer_ = host::TryAllocate(header_.bufferSize);
    if (!tables_ || !topicBuffer_) {
        Close();
        return HelpOpenResult::OutOfMemory;
    }
    if (file_.Read(tables_.data(), tablesSize) != tablesSize) {
        Close();
        return HelpOpenResult::Damaged;
    }
    return HelpOpenResult::Opened;
}

void HelpFile::Close() {
    file_ = host::File();
    tables_.reset();
    topicBuffer_.reset();
    header_ = HelpHeader();
    fileSize_ = 0;
}

std::uint16_t HelpFile::Word(std::size_t tableOffset) const { return Le16(tables_.data() + tableOffset); }

std::optional<HelpName> HelpFile::TopicName(unsigned topic) const {
    if (!IsOpen() || topic == 0 || topic > header_.topicCount) return std::nullopt;
    const std::uint16_t offset = Word(2 * (static_cast<std::size_t>(topic) - 1));
    if (offset == kHelpNoName) return std::nullopt;
    return ReadHelpName(std::span<const std::uint8_t>(tables_.data() + nameTableAt_, header_.nameTableSize), offset);
}

std::uint16_t HelpFile::IndexTopic(std::size_t position) const {
    if (!IsOpen() || position >= header_.indexCount) return 0;
    return Word(indexAt_ + 2 * position);
}

HelpTopicResult HelpFile::LoadTopic(unsigned topic, std::span<const std::uint8_t>& text) {
    text = {};
    if (!IsOpen() || topic == 0 || topic > header_.topicCount) return HelpTopicResult::NoSuchTopic;
    const std::uint8_t* entry = tables_.data() + directoryAt_ + 6 * (static_cast<std::size_t>(topic) - 1);
    const std::uint32_t offset = Le32(entry);
    const std::uint16_t length = Le16(entry + 4);
    if (offset == kHelpAbsentTopic) return HelpTopicResult::Absent;
    if (length > topicBuffer_.size()) return HelpTopicResult::TooLong;
    if (fileSize_ >= 0 && static_cast<std::uint64_t>(offset) + length > static_cast<std::uint64_t>(fileSize_))
        return HelpTopicResult::Damaged;

    const std::span<std::uint8_t> buffer(topicBuffer_.data(), topicBuffer_.size());
    std::uint8_t* compressed = buffer.data() + buffer.size() - length;
    if (!file_.Seek(offset) || file_.Read(compressed, length) != length) return HelpTopicResult::Damaged;
    const std::optional<std::size_t> decoded = DecodeTopicInPlace(buffer, length, header_.table);
    if (!decoded) return HelpTopicResult::TooLong;
    // The end byte, skipping the two number bytes of each cross-reference,
    // which may be 0.
    std::size_t end = 0;
    while (end < *decoded && buffer[end] != kHelpEndOfTopic)
        end += buffer[end] == kHelpReference ? 3 : 1;
    text = std::span<const std::uint8_t>(buffer.data(), std::min(end, *decoded));
    return HelpTopicResult::Loaded;
}
