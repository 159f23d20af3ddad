#pragma once

#include <string_view>

namespace host {

// Creates the directory and any missing parents, readable by the user
// alone; true when the directory exists afterwards.
bool MakeDirectories(std::string_view path);

}  // namespace host
