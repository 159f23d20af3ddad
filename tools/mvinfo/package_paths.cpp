#include "tools/mvinfo/package_paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "host/find.h"
#include "host/mask.h"
#include "host/paths.h"

namespace {

namespace fs = std::filesystem;

// A FILE_ID.DIZ lies in nearly every package folder and is no package.
bool IsPackageName(const std::string& name) {
    return host::MatchMask(name, "*.DIZ") && !host::SameName(name, "FILE_ID.DIZ");
}

// Every package below folder, sorted. Symbolic links to folders are not
// followed, so a link back up cannot make the walk endless.
bool SearchFolder(const std::string& folder, std::vector<std::string>& found, std::string& error) {
    std::error_code ec;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, ec);
    std::vector<std::string> packages;
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        const fs::directory_entry& entry = *walk;
        std::error_code statError;
        if (!entry.is_regular_file(statError)) continue;
        std::string path = entry.path().string();
        if (IsPackageName(host::NamePart(path))) packages.push_back(std::move(path));
    }
    if (ec) {
        error = folder + ": " + ec.message();
        return false;
    }
    std::sort(packages.begin(), packages.end());
    found.insert(found.end(), packages.begin(), packages.end());
    if (packages.empty()) error = folder + ": no *.DIZ packages in this folder";
    return !packages.empty();
}

}  // namespace

PackagePaths FindPackagePaths(const std::vector<std::string>& arguments, bool recursive) {
    PackagePaths result;
    for (const std::string& argument : arguments) {
        host::FoundFile info;
        // Names are found ignoring case, as everywhere in the program.
        if (argument.empty() || !host::GetFileInfo(argument, info)) {
            result.errors.push_back(argument + ": no such file or folder");
        } else if (info.attributes & host::kAttrSystem) {
            // A pipe or a device could be read for ever.
            result.errors.push_back(argument + ": not a regular file");
        } else if ((info.attributes & host::kAttrDirectory) == 0) {
            result.packages.push_back(argument);
        } else if (!recursive) {
            result.errors.push_back(argument + ": is a folder (give -r to search it for packages)");
        } else {
            std::string error;
            if (!SearchFolder(host::ResolvePath(argument), result.packages, error)) result.errors.push_back(error);
        }
    }
    return result;
}
