#pragma once
// The text file viewer and the directory search: modal windows over files
// on disk.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Directory search modes.
inline constexpr int kSearchFiles = 1;  // Enter views a file; the list stays
inline constexpr int kSearchLoad = 4;   // Enter picks a file and ends the list

inline constexpr std::size_t kMessageLimit = 70;

// The memory the file viewer and the directory list may use: the free
// memory less 10,000 bytes when little is free, else 65,521 bytes.
std::size_t ViewerMemoryBudget();

// Shows a text file; false when it was shown, true when it could not be
// (the reason was shown in an error box).
bool ViewTextFile(std::string_view path, std::string_view title, std::optional<std::string_view> bottom,
                  unsigned helpTopic);

// Lists the directory of searchPath ("dir/mask", or a bare mask for the
// current directory). In mode 4, true when a file was picked; its full path
// is then in result. Mode 1 always returns false.
bool SearchDirectory(int mode, std::string_view searchPath, std::string& result, unsigned helpTopic);

// The directory the last directory list was in when it closed; empty
// before the first.
const std::string& LastListedDirectory();

// A FILE_ID.DIZ is not a package: it is shown as plain text instead.
void ShowFileIdDiz(const std::string& path);
