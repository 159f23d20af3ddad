#pragma once
// The front text sections by name, and one section's text as the section
// viewer shows it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "package/package_state.h"

inline constexpr char kSectionNotPresent[] = "Requested section is not present in file";

// "header", "product", "readme", "packing", "install", "other", "warranty",
// "license" (any case) to the section kind 1 to 8, and back.
std::optional<int> SectionKindByName(std::string_view name);
std::string_view SectionName(int kind);

// The names of the sections the package has, in the order of the text.
std::vector<std::string> PresentSectionNames(const PackageState& state);

// The section's lines as the viewer's rows show them: tabs expanded, each
// byte as its code page 437 character in UTF-8, a line longer than the
// viewer's limit in pieces. Nothing when the section is absent.
std::optional<std::vector<std::string>> SectionLines(const PackageState& state, int kind);
