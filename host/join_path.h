#pragma once

#include <string>
#include <string_view>

// dir, a separator unless dir already ends in one, then name; an empty dir
// gives name alone.
std::string JoinPath(std::string_view dir, std::string_view name);
