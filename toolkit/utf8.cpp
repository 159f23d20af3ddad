#include "toolkit/utf8.h"

#include "toolkit/cp437.h"

namespace toolkit {

Utf8Char DecodeUtf8(std::span<const std::uint8_t> bytes) {
    Utf8Char result;
    if (bytes.empty()) return result;
    const std::uint8_t lead = bytes[0];
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, least = 0x10000;
    } else {
        return result;
    }
    if (bytes.size() < length) return result;
    for (std::size_t k = 1; k < length; ++k) {
        if ((bytes[k] & 0xC0) != 0x80) return result;
        code = (code << 6) | (bytes[k] & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return result;
    return {code, length, true};
}

bool LooksLikeUtf8(std::span<const std::uint8_t> bytes, bool complete) {
    bool beyondAscii = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const Utf8Char c = DecodeUtf8(bytes.subspan(i));
        if (!c.valid) {
            // A character cut off by the end of a sample is not a fault of
            // the text; anything else is.
            const std::size_t left = bytes.size() - i;
            if (complete || left >= 4) return false;
            std::size_t k = 1;
            while (k < left && (bytes[i + k] & 0xC0) == 0x80) ++k;
            const std::uint8_t lead = bytes[i];
            const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            if (k != left || lead < 0xC2 || lead > 0xF4 || left >= wanted) return false;
            break;
        }
        beyondAscii = true;
        i += c.length;
    }
    return beyondAscii;
}

std::string Cp437ToUtf8(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x80) {
            out.push_back(c);
            continue;
        }
        const char32_t u = Cp437ToUnicode(byte);
        if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (u >> 6)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (u >> 12)));
            out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
        }
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
    return out;
}

}  // namespace toolkit
