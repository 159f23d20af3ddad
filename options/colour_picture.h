#pragma once
// The colour editor's picture: 48 x 19 cells of sample screen elements,
// each tied to the colour entry of the element it stands for. Entry 31 is
// the desktop background.

#include <array>
#include <string>

inline constexpr int kPictureColumns = 48;
inline constexpr int kPictureRows = 19;
inline constexpr int kBackgroundEntry = 31;

// Each row's text in code page 437.
const std::array<std::string, kPictureRows>& PictureText();
// The entry of a cell (1-based column and row), or -1 outside the picture.
int PictureEntry(int column, int row);
