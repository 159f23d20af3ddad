#include "package/categories.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "host/file.h"
#include "host/join_path.h"

namespace {

constexpr char kCtrlZChar = 26;
constexpr std::size_t kReadChunk = 4096;

bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

bool AddNode(CategoryList& list, std::string_view text) {
    host::FallibleBuffer memory = host::TryAllocate(kCategoryTextSize);
    if (!memory) return false;
    const std::size_t n = std::min(text.size(), kCategoryTextSize - 1);
    std::memcpy(memory.data(), text.data(), n);
    list.push_back(CategoryNode{std::move(memory)});
    return true;
}

// Splits a category file into lines ended by CR LF, LF or CR, in pieces of
// at most kMaxCategoryLine characters, and gives each line to the state's
// lists. The file ends at a Ctrl-Z, as a text file does.
class CategoryReader {
public:
    explicit CategoryReader(PackageState& state) : state_(state) { line_.reserve(kMaxCategoryLine); }

    // False once the reading has to stop (end of file mark or no memory).
    bool Feed(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t byte : bytes) {
            const char c = static_cast<char>(byte);
            if (c == kCtrlZChar) {
                ended_ = true;
                return Finish();
            }
            if (c == '\n' && afterCr_) {
                afterCr_ = false;
                continue;
            }
            afterCr_ = c == '\r';
            if (c == '\r' || c == '\n') {
                if (!EndLine()) return false;
                continue;
            }
            line_.push_back(c);
            if (line_.size() == kMaxCategoryLine && !EndLine()) return false;
        }
        return true;
    }

    bool Finish() {
        if (line_.empty()) return !outOfMemory_;
        return EndLine();
    }

    bool Ended() const { return ended_; }
    bool OutOfMemory() const { return outOfMemory_; }

private:
    bool EndLine() {
        const bool ok = TakeLine(line_);
        line_.clear();
        if (!ok) outOfMemory_ = true;
        return ok;
    }

    bool TakeLine(std::string_view line) {
        // A NUL ends the line's text, as it ends a string read from a text file.
        line = line.substr(0, line.find('\0'));
        std::size_t start = 0;
        while (start < line.size() && IsSpaceOrTab(line[start])) ++start;
        if (start == line.size()) return true;
        std::size_t end = start;
        while (end < line.size() && !IsSpaceOrTab(line[end])) ++end;
        const std::string_view token = line.substr(start, end - start);
        if (token[0] == ';' || token == "00000000") return true;
        if (end == line.size()) return true;  // a code without description
        // The one separator goes; further blanks belong to the description.
        const std::string_view description = line.substr(end + 1);
        if (description.empty()) return true;
        for (std::size_t i = 0; i < kProductCodeCount; ++i) {
            if (!CategoryMatches(token, state_.productCodes[i])) continue;
            if (nodes_ == kMaxCategoryNodes || !AddNode(state_.categoryLists[i], description)) return false;
            ++nodes_;
        }
        return true;
    }

    PackageState& state_;
    std::size_t nodes_ = 0;
    std::string line_;
    bool afterCr_ = false;
    bool ended_ = false;
    bool outOfMemory_ = false;
};

void ClearLists(PackageState& state) {
    for (CategoryList& list : state.categoryLists) list.clear();
}

}  // namespace

bool CategoryMatches(std::string_view codeText, std::int32_t productCode) {
    std::size_t i = 0;
    while (i < codeText.size() && (codeText[i] == ' ' || (codeText[i] >= '\t' && codeText[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < codeText.size() && (codeText[i] == '+' || codeText[i] == '-')) negative = codeText[i++] == '-';
    // Saturates rather than wraps, so an overlong number never aliases a real code.
    std::int64_t value = 0;
    for (; i < codeText.size() && codeText[i] >= '0' && codeText[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (codeText[i] - '0'), std::int64_t{1} << 40);
    if (negative) value = -value;
    value = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    const std::int32_t c = static_cast<std::int32_t>(value);
    return c == 0 || c == productCode / 1000000 * 1000000 || c == productCode / 10000 * 10000 ||
           c == productCode / 100 * 100 || c == productCode;
}

CategoryResult LoadCategoriesFromText(PackageState& state, std::span<const std::uint8_t> text) {
    ClearLists(state);
    CategoryReader reader(state);
    if (reader.Feed(text) && !reader.Ended()) reader.Finish();
    return reader.OutOfMemory() ? CategoriesOutOfMemory : CategoriesLoaded;
}

CategoryResult LoadCategories(PackageState& state, std::string_view programDirectory) {
    ClearLists(state);
    // A directory of "./" is the current one: the bare name finds the same file.
    if (programDirectory == "./") programDirectory = {};
    host::File file = host::File::OpenRead(JoinPath(programDirectory, kCategoryFileName), host::NameLookup::Exact);
    if (!file.IsOpen()) {
        if (!AddNode(state.categoryLists[0], kNoCategoryFileText)) return CategoriesOutOfMemory;
        return CategoriesNoFile;
    }
    CategoryReader reader(state);
    std::uint8_t chunk[kReadChunk];
    bool going = true;
    while (going) {
        const std::size_t n = file.Read(chunk, sizeof chunk);
        if (n == 0) break;
        going = reader.Feed(std::span(chunk, n)) && !reader.Ended();
    }
    if (going) reader.Finish();
    return reader.OutOfMemory() ? CategoriesOutOfMemory : CategoriesLoaded;
}
