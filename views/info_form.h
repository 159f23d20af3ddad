#pragma once
// What every information view shares: the read-only scrolling form it is
// built on, and the helpers its field texts are made with. A view builds
// its page (labels, boxes, fields in its fixed order), then hands it with
// its FieldTextFn to RunInfoForm.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/form_page.h"

using toolkit::FormBox;
using toolkit::FormField;
using toolkit::FormLabel;
using InfoPage = toolkit::FormPage;

// The text of a field: its prompt when promptWanted, else its value. Asked
// anew each time the field is drawn; the form cuts it at the field's width.
// An index past the view's last field gives an empty text.
using FieldTextFn = std::function<std::string(std::uint16_t field, bool promptWanted)>;

inline constexpr int kInfoFormRight = 75;         // inner right column of most views
inline constexpr int kProductFormRight = 76;      // the product view's
inline constexpr std::int32_t kInfoScrollMax = 100;

// How a view's window looks and what it says when it cannot be made.
struct InfoFormLook {
    std::string_view title;           // e.g. " View Ordering Contact Information "
    std::string_view failureMessage;  // e.g. "Not enough memory to view Ordering information"
    int rightColumn = kInfoFormRight;
    std::int32_t scrollMax = kInfoScrollMax;  // the scroll bar's range is 1 to this
};

// Builds the window over the page and runs it until the user leaves; when
// the window or the page cannot be made (a failed page included), shows
// the failure message instead. Restores the screen it covered.
void RunInfoForm(const InfoFormLook& look, const InfoPage& page, const FieldTextFn& fieldText);

// text left-justified, filled with fill up to width; a text as long as the
// width or longer is returned whole. No text counts as empty.
std::string PadText(std::optional<std::string_view> text, char fill, int width);

// Line k (from 1) of a value of the loaded package, fetched at width with
// at most maxLines lines (0: no limit); nothing when it has fewer lines.
std::optional<std::string> FetchLine(std::string_view code, int width, int maxLines, int line);

// "Yes" when the code's flag is set; otherwise "No" when noWhenFalse, else
// three blanks.
std::string FlagText(std::string_view code, bool noWhenFalse = false);

// Shorthands for the usual field texts.
// A prompt: the label padded with '.' to the prompt width.
inline std::string PromptText(std::string_view label, int width) { return PadText(label, '.', width); }
// A plain value: the first line of the code at the value width, padded with
// blanks; format is the date pattern for dates.
std::string PlainValue(std::string_view code, int width, std::string_view format = {});
// Line k of a multi-line value, padded with blanks to width.
std::string LineValue(std::string_view code, int width, int maxLines, int line);
