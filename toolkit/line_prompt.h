#pragma once
// A one-line prompt: a small framed window in which the user types a text
// (Backspace takes the last character back). Enter gives the text, ESC or
// the right button gives none.

#include <optional>
#include <string>

#include "toolkit/window.h"

namespace toolkit {

// Asks on a one-row window with the given interior and title; the typed
// text is at most the interior's width less two.
std::optional<std::string> AskLine(Context& context, const Rect& interior, const ColourTable& colours,
                                   const std::string& title, const std::string& initial);

}  // namespace toolkit
