#pragma once
// Loading a package file into the PackageState, with every failure reported
// in fixed words.

#include <functional>
#include <string>
#include <string_view>

#include "package/package_state.h"

// How the load reaches the user; the shell fills these with its message
// boxes, the help window and the file viewer.
struct LoadServices {
    std::string programDir;  // where CATEGORY.INF lies
    // The package as messages and the loaded file name show it (the command
    // line's name upper-cased); empty: the path as given. The file itself is
    // always opened by the path as given.
    std::string shownPath;
    std::function<void(const std::string&)> showError;
    // The text of a message whose "%s" stands for a path; the shell fits the
    // path into its box. Unset: the path in place, whole.
    std::function<std::string(std::string_view pattern, std::string_view path)> formatPathMessage;
    std::function<void(int topic)> showHelpTopic;
    std::function<void(const std::string& path)> viewFileIdDiz;
};

inline constexpr int kHelpTopicValidationWarning = 172;

// True when no package was loaded (any failure, and a FILE_ID.DIZ, which is
// shown as text instead); the caller then frees and resets the state.
bool LoadPackage(PackageState& state, std::string_view packagePath, const LoadServices& services);
