#pragma once
// The package file container: a text portion ended by the first Ctrl-Z,
// then a ZIP archive. Splitting it counts and CRCs the text and copies the
// archive to MV_TEMP.ZIP in the temporary directory.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

enum ContainerResult : int {
    ContainerSplit = 0,          // split done; text not whole in the buffer
    ContainerSplitWhole = 1,     // split done; the buffer holds the whole text portion
    ContainerCannotOpen = 2,     // "Unable to read MORVANTE file %s"
    ContainerCannotWrite = 3,    // "Unable to write temporary file MV_TEMP.ZIP"
    ContainerNoCtrlZ = 4,        // "%s is not a MORVANTE file, or is corrupted (1)"
    // The data portion is larger than any record archive can be; nothing
    // of it is copied. "Unable to extract data record; file may be corrupted"
    ContainerDataTooLarge = 5,
};

inline constexpr std::size_t kMaxContainerBuffer = 61440;
inline constexpr char kTempArchiveName[] = "MV_TEMP.ZIP";
inline constexpr std::uint8_t kCtrlZ = 26;

// Left by the last split for the record validation: bytes scanned up to and
// including the Ctrl-Z, and the CRC register (not yet complemented).
extern std::uint32_t textByteCount;
extern std::uint32_t textCrcRegister;

// The text CRC of a whole text portion held in memory (Ctrl-Z included),
// over the same ranges the split covers; complemented, as the record stores it.
std::uint32_t TextPortionCrc(std::span<const std::uint8_t> text);

// Reads the package in pieces of buffer.size() bytes (at most 61440) and
// writes tempDir/MV_TEMP.ZIP, the name used exactly.
ContainerResult ReadPackageContainer(std::string_view packagePath, std::string_view tempDir,
                                     std::span<std::uint8_t> buffer);
