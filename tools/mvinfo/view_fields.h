#pragma once
// The fields of the information views as text, produced by the views' own
// page builders and FieldTextFns without a screen: each text cut at its
// field's width as the form cuts it, so it reads as the screen shows it.

#include <string>
#include <vector>

#include "views/info_form.h"

inline constexpr char kDistributorView[] = "Distributor";

struct FieldLine {
    std::string prompt;  // the field's prompt without its fill, or the one it continues, or its section's heading
    std::string value;   // UTF-8, without the blanks that pad it
};

struct ViewFields {
    std::string view;  // "Product", ..., "Distributor 2"
    std::vector<FieldLine> fields;
};

// Every field of a page, in field order.
std::vector<FieldLine> PageFieldLines(const InfoPage& page, const FieldTextFn& text);

// The views of the loaded package, in menu order, the other distributors
// numbered from 1.
std::vector<ViewFields> AllViewFields();
