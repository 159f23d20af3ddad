#include "app/shell_hooks.h"

#include "shell/package_session.h"
#include "viewers/text_windows.h"

void InstallShellHooks() { SetFileIdDizViewer(ShowFileIdDiz); }
