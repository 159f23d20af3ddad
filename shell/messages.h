#pragma once
// How every part of the program talks to the user: the error and note
// boxes, the work-in-progress notice, the status-line hint, the yes/no
// confirmation, and help on a topic. Before the desktop is shown,
// messages go to standard error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Message classes below this are errors, from it on notes.
inline constexpr std::uint16_t kNoteClass = 20000;
inline constexpr std::uint16_t kErrorClass = 10000;

// The message box on row 17: waits for a key or a click.
void ShowMessage(std::uint16_t messageClass, std::string_view text);
inline void ShowError(std::string_view text) { ShowMessage(kErrorClass, text); }
inline void ShowNote(std::string_view text) { ShowMessage(kNoteClass, text); }

// The text of a message whose "%s" stands for a host path. In the message
// box the path shows through code page 437 and, when the whole would not
// fit, loses its middle to "..." so that the sentence keeps its end.
std::string PathMessage(std::string_view pattern, std::string_view path);

// A blank and the text on the status line, padded to its width.
void ShowStatusText(std::string_view text);

// Shows or updates the " Work in Progress " notice; nothing removes it.
void ShowProgress(std::optional<std::string_view> text);

// " OK to <phrase>? " with No and Yes; true only for Yes.
bool AskConfirmation(std::string_view phrase);

// The help window on a topic, called by the program itself.
void ShowHelpTopic(unsigned topic);

// Before the desktop exists, start-up failures go to standard error.
void ReportStartupError(std::string_view text);
