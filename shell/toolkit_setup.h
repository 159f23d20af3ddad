#pragma once
// The program's one toolkit context, and the colour table the toolkit is
// handed from the configuration.

#include <memory>

#include "config/config_record.h"
#include "toolkit/colours.h"
#include "toolkit/console.h"
#include "toolkit/context.h"

// The context; only valid between InitToolkit and CloseToolkit.
toolkit::Context& Toolkit();
bool ToolkitReady();

// Sets the toolkit up on a given console (tests pass a scripted one) and
// installs ShowHelp as the F1 hook of the components that take it.
bool InitToolkitOn(std::unique_ptr<toolkit::Console> console);
// Gives the terminal back; safe to call more than once.
void CloseToolkit();

toolkit::ColourTable ColourTableOf(const ConfigRecord& record);
// The configuration's colour table as the toolkit takes it.
toolkit::ColourTable ConfigColours();
