#pragma once
// The one loaded package of the run, as the shell sees it.

#include <string>

#include "package/package_state.h"

// Frees the package in hand, then loads the named one exactly as at
// start-up: the loading notice, the load's own messages, the menu's package
// items enabled or disabled to match, the title line redrawn. True when a
// package is now loaded.
bool OpenPackage(const std::string& path);

// The package state of the run; empty when nothing is loaded.
PackageState& LoadedPackage();
bool PackageLoaded();

// A FILE_ID.DIZ named as a package is shown as plain text instead; the
// viewer lives above the shell, so the top installs it at start-up.
using FileIdDizViewer = void (*)(const std::string& path);
void SetFileIdDizViewer(FileIdDizViewer viewer);
