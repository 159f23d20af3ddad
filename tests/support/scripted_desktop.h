#pragma once
// The desktop over a scripted console (keys in, cells out), brought up as
// start-up does. Only for tests that link the application library.

#include <memory>

#include "app/shell_hooks.h"
#include "shell/desktop.h"
#include "shell/stages.h"
#include "shell/toolkit_setup.h"
#include "toolkit/scripted_console.h"

namespace testsupport {

// The console the desktop draws on, or nothing when it cannot be built.
inline toolkit::ScriptedConsole* StartScriptedDesktop(int width = 80, int height = 25, bool mono = false) {
    auto owned = std::make_unique<toolkit::ScriptedConsole>(width, height, mono);
    toolkit::ScriptedConsole* console = owned.get();
    InstallShellHooks();
    if (!InitToolkitOn(std::move(owned)) || !BuildDesktop()) return nullptr;
    ShowDesktop();
    return console;
}

}  // namespace testsupport
