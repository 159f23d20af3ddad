#pragma once
// The packages a command line names: files as given, folders searched
// (with -r) for *.DIZ files in any case, every sub-folder included.

#include <string>
#include <vector>

struct PackagePaths {
    std::vector<std::string> packages;  // in argument order; a folder's in name order
    std::vector<std::string> errors;    // one clear line per argument that names no package
};

PackagePaths FindPackagePaths(const std::vector<std::string>& arguments, bool recursive);
