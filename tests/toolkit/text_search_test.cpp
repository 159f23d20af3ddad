#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/memory_text.h"
#include "toolkit/text_search.h"
#include "toolkit/utf8.h"

using namespace toolkit;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A text source that reads in small, uneven pieces, as a slow file may.
class Trickle final : public TextSource {
public:
    explicit Trickle(std::string text) : text_(std::move(text)) {}
    std::uint64_t Size() const override { return text_.size(); }
    std::uint8_t ByteAt(std::uint64_t pos) override { return static_cast<std::uint8_t>(text_[pos]); }
    std::size_t Read(std::uint64_t pos, std::span<std::uint8_t> into) override {
        std::size_t n = 0;
        for (; n < into.size() && n < 7 && pos + n < text_.size(); ++n) into[n] = ByteAt(pos + n);
        return n;
    }

private:
    std::string text_;
};

}  // namespace

TEST(FindText, IgnoresCaseAndStartsWhereAsked) {
    const std::vector<std::uint8_t> bytes = Bytes("Alpha beta GAMMA gamma Beta");
    MemoryText text(bytes);
    const struct {
        const char* needle;
        std::uint64_t from;
        std::optional<std::uint64_t> at;
    } cases[] = {
        {"gamma", 0, 11}, {"Gamma", 12, 17}, {"BETA", 0, 6},  {"beta", 7, 23}, {"ta", 25, 25}, {"ta", 26, std::nullopt},
        {"delta", 0, std::nullopt}, {"", 0, std::nullopt}, {"Alpha beta GAMMA gamma Beta!", 0, std::nullopt},
        {"a b", 0, 4}, {"Beta", 27, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FindText(text, c.from, c.needle), c.at) << c.needle << " from " << c.from;
}

TEST(FindText, FindsAMatchAcrossEveryReadBoundary) {
    // Far past the search's own buffer, and through a source that reads a
    // few bytes at a time.
    std::string big(600 * 1024, 'x');
    for (const std::size_t at : {std::size_t{256 * 1024 - 3}, std::size_t{512 * 1024 + 1}}) {
        std::string text = big;
        text.replace(at, 6, "NeEdLe");
        const std::vector<std::uint8_t> bytes = Bytes(text);
        MemoryText memory(bytes);
        EXPECT_EQ(FindText(memory, 0, "needle"), at);
        EXPECT_EQ(FindText(memory, at + 1, "needle"), std::nullopt);
    }
    Trickle trickle("abcdefghijklmnopqrstuvwxyz needle");
    EXPECT_EQ(FindText(trickle, 0, "NEEDLE"), 27u);
    EXPECT_EQ(FindText(trickle, 0, "z n"), 25u);
}

TEST(CountLineEnds, CountsEachKindOfLineEndOnce) {
    const std::vector<std::uint8_t> bytes = Bytes("a\r\nb\nc\rd\r\n\r\ne");
    MemoryText text(bytes);
    EXPECT_EQ(CountLineEnds(text, 0, bytes.size()), 5u);
    EXPECT_EQ(CountLineEnds(text, 0, 3), 1u);  // "a\r\n"
    EXPECT_EQ(CountLineEnds(text, 0, 2), 0u);  // a CR that a LF follows is not an end of its own
    EXPECT_EQ(CountLineEnds(text, 3, 8), 2u);  // "b\nc\rd"
    // A CR LF split by the search's buffer is still one line end.
    std::string big(256 * 1024 - 1, 'x');
    big += "\r\n\r\n";
    const std::vector<std::uint8_t> large = Bytes(big);
    MemoryText largeText(large);
    EXPECT_EQ(CountLineEnds(largeText, 0, large.size()), 2u);
}

TEST(Utf8, TellsUtf8TextFromOtherBytes) {
    const struct {
        const char* bytes;
        bool complete;
        bool utf8;
    } cases[] = {
        {"plain ASCII only", true, false},                 // nothing beyond ASCII: code page 437 as designed
        {"caf\xC3\xA9", true, true},                        // two-byte character
        {"\xE2\x94\x80 box \xF0\x9F\x98\x80", true, true},   // three and four bytes
        {"caf\xE9", true, false},                           // Latin-1 or code page 437 byte
        {"\xC9\xCD\xCD\xBB", true, false},                  // code page 437 frame
        {"\xC0\xAF", true, false},                          // overlong
        {"\xED\xA0\x80", true, false},                      // surrogate
        {"\xF4\x90\x80\x80", true, false},                  // past U+10FFFF
        {"ok \xC3\xA9 cut \xE2\x94", false, true},          // a sample cut inside a character
        {"ok \xC3\xA9 cut \xE2\x94", true, false},          // the same at the file's real end
        {"\xE2\x94 cut short", false, false},               // a broken character inside the sample
    };
    for (const auto& c : cases) {
        const std::string text(c.bytes);
        const std::vector<std::uint8_t> bytes = Bytes(text);
        EXPECT_EQ(LooksLikeUtf8(bytes, c.complete), c.utf8) << text;
    }
}

TEST(Utf8, TypedCodePage437TextSearchesUtf8) {
    EXPECT_EQ(Cp437ToUtf8("caf\x82"), "caf\xC3\xA9");  // 0x82 is é
    EXPECT_EQ(Cp437ToUtf8("\xC4"), "\xE2\x94\x80");    // ─
    EXPECT_EQ(Cp437ToUtf8("plain"), "plain");
}
