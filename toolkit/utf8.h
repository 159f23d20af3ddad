#pragma once
// UTF-8 as the text viewer reads it: strict decoding (no overlong forms,
// no surrogates, nothing past U+10FFFF) and the test that tells a UTF-8
// file from one in code page 437.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace toolkit {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Utf8Char {
    char32_t code = kReplacement;
    std::size_t length = 1;  // bytes taken; 1 for a byte that starts nothing valid
    bool valid = false;
};

// The character at the start of bytes (which must not be empty).
Utf8Char DecodeUtf8(std::span<const std::uint8_t> bytes);

// True when bytes are valid UTF-8 and hold at least one character beyond
// ASCII. A sample cut from a longer text may end inside a character;
// complete says whether that counts against it.
bool LooksLikeUtf8(std::span<const std::uint8_t> bytes, bool complete);

// Code page 437 text (as typed) in UTF-8, to search UTF-8 text for it.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace toolkit
