#pragma once
// Text as mvinfo writes it: record texts are code page 437 and come out as
// the UTF-8 of the characters the screens show; every line stays one line.

#include <string>
#include <string_view>

// Each byte as the Unicode character the terminal shows for it, in UTF-8
// (control bytes become the PC's glyphs, as on screen).
std::string Cp437ToUtf8(std::string_view text);

// Host text (paths, the load's messages) for a one-line field: control
// characters become '?', so a name cannot start a line of its own.
std::string OneLine(std::string_view text);
