#pragma once
// The user's settings. The record's 165 bytes are also, byte for byte, the
// contents of KELVASTO.CFG.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct ColourPair {
    std::uint8_t colour;  // attribute on colour screens
    std::uint8_t mono;    // attribute on monochrome screens
};

inline constexpr int kColourCount = 31;

struct ConfigRecord {
    ColourPair colours[kColourCount];
    char dateFormat[12];
    char timeFormat[9];
    std::uint8_t allowEmsSwap;
    std::uint8_t allowXmsSwap;
    char tempDir[80];
};

static_assert(sizeof(ConfigRecord) == 165);
static_assert(offsetof(ConfigRecord, colours) == 0);
static_assert(offsetof(ConfigRecord, dateFormat) == 62);
static_assert(offsetof(ConfigRecord, timeFormat) == 74);
static_assert(offsetof(ConfigRecord, allowEmsSwap) == 83);
static_assert(offsetof(ConfigRecord, allowXmsSwap) == 84);
static_assert(offsetof(ConfigRecord, tempDir) == 85);

// Colour entries the program's own screens name.
enum ColourEntry : int {
    ColourNormal = 0,
    ColourFrame = 2,
    ColourTitle = 3,
    ColourShadow = 4,
    ColourPrompt = 6,
    ColourProtectedPrompt = 8,
    ColourField = 9,
    ColourError = 10,
    ColourProtectedField = 11,
    ColourScrollTrack = 12,
    ColourScrollSlider = 13,
    ColourScrollArrows = 14,
    ColourMenuCurrent = 20,
    ColourMenuDisabled = 21,
    ColourMenuHotKey = 22,
    ColourHelpText = 24,
    ColourHelpHighlight1 = 25,
    ColourHelpHighlight2 = 26,
    ColourHelpHighlight3 = 27,
    ColourHelpReference = 28,
    ColourHelpReferenceSelected = 29,
    ColourMousePointer = 30,
};

extern const ColourPair kDefaultColours[kColourCount];

// The text of a fixed-width field up to its NUL, never past its width: a
// file may hold any bytes there.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
    std::size_t n = 0;
    while (n < N && field[n] != '\0') ++n;
    return std::string_view(field, n);
}

// Fills the record with the defaults; always succeeds.
bool SetConfigDefaults(ConfigRecord& record);

// The temporary directory: the record's tempDir that the defaults, a read
// of the file or the options dialog last pointed at. A default from TEMP,
// TMP or TMPDIR longer than the field is used whole while the field still
// holds its first 79 bytes; only KELVASTO.CFG is bound by the field.
void SetTempDirReference(const ConfigRecord& record);
std::string TempDirectory();

// Copies text into a fixed-width field, cut to width - 1, NUL-padded.
template <std::size_t N>
void SetFieldText(char (&field)[N], std::string_view text) {
    std::size_t n = 0;
    for (; n < N - 1 && n < text.size(); ++n) field[n] = text[n];
    for (; n < N; ++n) field[n] = '\0';
}
