#include "host/make_directories.h"

#include <cerrno>
#include <string>

#include <sys/stat.h>

#include "host/paths.h"

namespace host {

bool MakeDirectories(std::string_view path) {
    if (path.empty()) return false;
    std::string prefix;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t next = path.find(kPathSeparator, pos);
        if (next == std::string_view::npos) next = path.size();
        prefix.assign(path.substr(0, next));
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        pos = next + 1;
    }
    struct stat info {};
    return ::stat(std::string(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace host
