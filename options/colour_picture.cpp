/*
 * Keeps the colour editor's picture as a pair of strings per row, the text in UTF-8 and one entry
 * code per cell. PictureText converts the text to code page 437 once and hands out that cached
 * copy on every later call. PictureEntry bounds-checks a 1-based cell and decodes its code
 * character into an entry number. The two strings of a row must line up cell for cell,
 * kPictureColumns each.
 */
#include "options/colour_picture.h"

#include "toolkit/host_text.h"

namespace {

// The picture as it shows, and for each cell the entry it stands for:
// 0 to 9 for entries 0 to 9, a to v for entries 10 to 31.
struct PictureRow {
    const char* text;  // UTF-8; each character is one cell
    // Exactly kPictureColumns characters, one per cell. PictureEntry indexes it without a length
    // check.
    const char* entries;
};

// Rows run top to bottom; row r of the picture is element r - 1.
constexpr PictureRow kPicture[kPictureRows] = {
    {"╔════════════════ Edit Colors ═════════════════╗",
     "222222222222222223333333333333222222222222222222"},
    {"║  ≡   Selected   Other   Other          Help  ↑",
     "200m00kkkkkkkkkk00m00000000000m0000000000m00000e"},
    {"║░░░░░┌────────────┐░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
     "2vvvvv22222222222222vvvvvvvvvvvvvvvvvvvvvvvvvvvc"},
    {"║░░░░░│ Protected ╒═════ Help Window ═════╕░░░░░",
     "2vvvvv2lllllllllll2222223333333333333222222vvvvc"},
    {"║░░░░░│ Selected  │ Help text may contain ↑░░░░░",
     "2vvvvv2kkkkkkkkkkk200000000000000000000000e44vvc"},
    {"║░░░░░│ Other     │ specialA, specialB,   ▓░░░░░",
     "2vvvvv20m00000000020pppppppp00qqqqqqqq0000d44vvc"},
    {"║░░░░░│ Other     │ and specialC text, as ░░░░░░",
     "2vvvvv200000m00000200000rrrrrrrr0000000000c44vvc"},
    {"║░┌ Data Entry ───│ well as selected and  ░░░░░░",
     "2v23333333333332222000000000tttttttt000000c44vvc"},
    {"║░│               │ unselected cross-     ░░░░░░",
     "2v200000000000000020ssssssssss000000000000c44vvc"},
    {"║░│ Field Protect │ reference pointers.   ░░░░░▓",
     "2v20888880bbbbbbb0200000000000000000000000c44vvd"},
    {"║░│               │ All other text simply ↓░░░░░",
     "2v2000000000000000200000000000000000000000e44vvc"},
    {"║░│ Field Editable╘═══      PgDn for more ╛░░░░░",
     "2v2066666099999999222233333333333333333333244vvc"},
    {"║░│                                   │░░░░░░░░░",
     "2v2000000000000000004444444444444444444444444vvc"},
    {"║░│ Field Selected                    │░░░░░░░░░",
     "2v206666609999999900000000000000000000244vvvvvvc"},
    {"║░│                                   │░░░░░░░░░",
     "2v200000000000000000000000000000000000244vvvvvvc"},
    {"║░│                                   │░░░░░░░░░",
     "2v200000000000000000000000000000000000244vvvvvvc"},
    {"║░└───────────────────────────────────┘░░░░░░░░░",
     "2v222222222222222222222222222222222222244vvvvvvc"},
    {"║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░↓",
     "2vvv4444444444444444444444444444444444444vvvvvve"},
    {"╚════ Select any cell to change its color ═════╝",
     "222223333333333333333333333333333333333333222222"},
};

}  // namespace

// The conversion runs in a function-local static initializer, so it happens on the first call
// only. Every call returns a reference to the same array.
const std::array<std::string, kPictureRows>& PictureText() {
    static const std::array<std::string, kPictureRows> rows = [] {
        std::array<std::string, kPictureRows> converted;
        for (int row = 0; row < kPictureRows; ++row) converted[static_cast<std::size_t>(row)] = toolkit::HostToCp437(kPicture[row].text);
        return converted;
    }();
    return rows;
}

int PictureEntry(int column, int row) {
    // The -1 lets callers such as the editor's moveTo reject moves and clicks off the picture.
    if (column < 1 || column > kPictureColumns || row < 1 || row > kPictureRows) return -1;
    const char c = kPicture[row - 1].entries[column - 1];
    // Digits give 0 to 9 and letters count on from 'a' as 10: 'k' gives 20, and 'v' gives 31, the
    // background entry.
    return c <= '9' ? c - '0' : c - 'a' + 10;
}
