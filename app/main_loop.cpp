// The main loop: run the menu, serve what was picked, until quit.
#include "shell/desktop.h"
#include "app/dispatch.h"
#include "app/main_loop.h"
#include "shell/toolkit_setup.h"

void RunMainLoop() {
    toolkit::Menu& menu = MainMenu();
    do {
        menu.Run();
        if (menu.LastCommand() == toolkit::kCmdSelect) Dispatch(menu.CurrentKey());
        Toolkit().DiscardTypeAhead();
    } while (menu.LastCommand() != toolkit::kCmdQuit);
}
