#pragma once

// Hands the shell the services it needs from the commands above it.
void InstallShellHooks();
