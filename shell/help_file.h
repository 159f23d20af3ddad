#pragma once
// KELVASTO.HLP: header, topic names, topic index, topic directory and the
// nibble-compressed topic texts. Every offset and length in the file is
// checked against the file and the buffers before it is used, so a damaged
// file gives a result code, never a read or write out of bounds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/file.h"
#include "host/memory.h"

inline constexpr std::size_t kHelpHeaderSize = 34;
inline constexpr char kHelpSignature[4] = {'O', 'P', 'H', '1'};
inline constexpr std::uint16_t kHelpNoName = 0xFFFF;
inline constexpr std::uint32_t kHelpAbsentTopic = 0xFFFFFFFF;
inline constexpr int kHelpLiteralCode = 15;

// Bytes of a decoded topic text.
inline constexpr std::uint8_t kHelpEndOfTopic = 0;
inline constexpr std::uint8_t kHelpReference = 4;
inline constexpr std::uint8_t kHelpReferenceText = 5;
inline constexpr std::uint8_t kHelpLineEnd = 13;
inline constexpr std::uint8_t kHelpLineEndAlt = 12;

struct HelpHeader {
    std::uint16_t topicCount = 0;    // N
    std::uint16_t bufferSize = 0;    // topic text buffer
    std::uint16_t indexCount = 0;    // M
    std::uint16_t nameTableSize = 0; // S
    std::uint8_t indexWidth = 0;     // widest name in the index
    std::uint8_t defaultHeight = 0;
    std::uint16_t widestLine = 0;
    std::uint8_t table[16] = {};     // characters of the codes 0 to 14
};

// Parses the 34 header bytes; false when the signature is not "OPH1".
bool ParseHelpHeader(std::span<const std::uint8_t> bytes, HelpHeader& header);

// A name entry of the name table at `offset`: the complemented length byte
// (low seven bits the length, top bit the search mark) and as many
// complemented characters. None when the entry does not lie whole inside
// the table.
struct HelpName {
    std::string text;
    bool searchable = false;
};
std::optional<HelpName> ReadHelpName(std::span<const std::uint8_t> nameTable, std::size_t offset);

// Decodes a topic in place: its `length` compressed bytes lie at the end of
// `buffer`, the text is written from the start of `buffer`. Returns the
// number of bytes written (the spare half of an odd last byte included), or
// none when a write would overtake the compressed bytes not yet read.
std::optional<std::size_t> DecodeTopicInPlace(std::span<std::uint8_t> buffer, std::size_t length,
                                              const std::uint8_t (&table)[16]);

enum class HelpOpenResult {
    Opened,
    Missing,       // the file cannot be opened
    BadSignature,  // not "OPH1", or shorter than a signature
    OutOfMemory,   // the tables or the topic buffer cannot be had
    Damaged,       // header or tables cut short
};

enum class HelpTopicResult {
    Loaded,
    NoSuchTopic,  // 0, or above the number of topics
    Absent,       // the directory marks it as not in the file
    Damaged,      // its bytes lie outside the file or cannot be read
    TooLong,      // its text does not fit the topic buffer
};

class HelpFile {
public:
    HelpOpenResult Open(std::string_view path);
    void Close();
    bool IsOpen() const { return file_.IsOpen(); }

    const HelpHeader& Header() const { return header_; }
    std::uint16_t TopicCount() const { return header_.topicCount; }

    // The name of a topic; none for a topic without a name, out of range,
    // or whose entry is damaged.
    std::optional<HelpName> TopicName(unsigned topic) const;

    std::uint16_t IndexCount() const { return header_.indexCount; }
    std::uint16_t IndexTopic(std::size_t position) const;

    // Loads and decodes a topic. On success `text` holds the topic's text up
    // to (not including) its end byte; it stays valid until the next load
    // or Close.
    HelpTopicResult LoadTopic(unsigned topic, std::span<const std::uint8_t>& text);

private:
    std::uint16_t Word(std::size_t tableOffset) const;

    host::File file_;
    std::int64_t fileSize_ = 0;
    HelpHeader header_;
    host::FallibleBuffer tables_;  // name offsets, names, index, directory
    host::FallibleBuffer topicBuffer_;
    std::size_t nameTableAt_ = 0;
    std::size_t indexAt_ = 0;
    std::size_t directoryAt_ = 0;
};
