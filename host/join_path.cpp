#include "host/join_path.h"

#include "host/paths.h"

std::string JoinPath(std::string_view dir, std::string_view name) {
    std::string out(dir);
    if (!out.empty() && out.back() != host::kPathSeparator) out += host::kPathSeparator;
    out += name;
    return out;
}
