#pragma once
// What the title line reads from the loaded package (package_session.cpp).

#include <optional>
#include <string>
#include <string_view>

// A field of the loaded package's record as one line of at most width
// characters; nothing when the field is empty or no package is loaded.
std::optional<std::string> FetchTitleField(std::string_view code, int width);
// The loaded package's file name.
std::string LoadedFileName();
