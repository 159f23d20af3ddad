/*
 * Owns the program's single toolkit context through a file-level pointer. InitToolkitOn builds it
 * over any console and registers ShowHelp as the F1 hook of seven component kinds; InitToolkit
 * does the same over the real terminal, and CloseToolkit releases it. Toolkit dereferences the
 * pointer unchecked, so it needs a successful init first, which ToolkitReady reports.
 */
#include "shell/toolkit_setup.h"

#include "shell/program_state.h"
#include "shell/show_help.h"
#include "shell/messages.h"
#include "shell/stages.h"
#include "toolkit/terminal_console.h"

namespace {

std::unique_ptr<toolkit::Context> context;

}  // namespace

toolkit::Context& Toolkit() { return *context; }
bool ToolkitReady() { return context != nullptr; }

bool InitToolkitOn(std::unique_ptr<toolkit::Console> console) {
    if (!console) return false;
    context = std::make_unique<toolkit::Context>(std::move(console));
    for (int kind : {toolkit::kKindMenu, toolkit::kKindPickList, toolkit::kKindEntryScreen, toolkit::kKindSelector,
                     toolkit::kKindTextBrowser, toolkit::kKindMemoViewer, toolkit::kKindForm})
        context->SetHelpHook(kind, ShowHelp);
    return true;
}

bool InitToolkit() {
    std::string failure;
    // When the terminal cannot be opened, Open fills failure, which is reported before the stage
    // returns false.
    std::unique_ptr<toolkit::TerminalConsole> terminal = toolkit::TerminalConsole::Open(failure);
    if (!terminal) {
        ReportStartupError(failure);
        return false;
    }
    return InitToolkitOn(std::move(terminal));
}

void CloseToolkit() { context.reset(); }

toolkit::ColourTable ColourTableOf(const ConfigRecord& record) {
    toolkit::ColourTable table;
    for (int i = 0; i < toolkit::kColourTableSize; ++i) {
        const ColourPair& pair = record.colours[i];
        table[static_cast<std::size_t>(i)] = {pair.colour, pair.mono};
    }
    return table;
}

toolkit::ColourTable ConfigColours() { return ColourTableOf(config); }
