#pragma once
// The product view's parts: the record-dependent shape of its page, the
// list of what each field shows, and the texts built from several values.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "views/info_form.h"

// Decided once, while the page is built.
struct ProductShape {
    bool rsac = false;  // the RSAC section is shown
    int longLines = 0;  // lines of the long description, at most kMaxLongLines

    int FirstLongLine() const { return rsac ? 56 : 48; }
    int LongRow() const { return rsac ? 75 : 66; }  // the "Long Description" heading
};

inline constexpr int kMaxLongLines = 99;
inline constexpr int kLongLineWidth = 65;

ProductShape MeasureProduct();

enum class ProductValue : std::uint8_t {
    Plain,           // first line of code at width
    Date,            // first line of code in the configured date pattern
    Line,            // line `line` of code, at most maxLines lines
    Associations,    // the trade association flags in a row
    CategoryCode,    // product code `index` (1 to 5)
    CategoryLine,    // line `line` of category `index`'s description
    PackageLine,     // the package name with its note
    RsacLevel,       // level name of code's number
    RsacDescriptor,  // entry of descriptor list `index` for code's number
};

// What one field shows: its prompt (none when empty) and where its value
// comes from.
struct ProductSource {
    std::string_view prompt;
    int promptWidth = 0;
    ProductValue value = ProductValue::Plain;
    std::string_view code;
    int width = 0;
    int maxLines = 1;
    int index = 0;
    int line = 1;
    bool blankPromptWhenEmpty = false;  // the prompt pads with blanks when code has no first line
};

// Builds the page in its designed order and the source of every field, by
// field index.
void BuildProductPage(const ProductShape& shape, InfoPage& page, std::vector<ProductSource>& sources);

std::string ProductFieldText(const std::vector<ProductSource>& sources, std::uint16_t field, bool promptWanted);

// The RSAC names. Level numbers past the table read "?"; a descriptor
// number past its list reads "Unknown descriptor N"; 0 or less is blank.
enum RsacList : int { RsacViolence = 0, RsacNudity = 1, RsacSex = 2, RsacLanguage = 3 };
std::string RsacLevelName(long level);
std::string RsacDescriptorText(int list, long number);

// The descriptions of category k (1 to 5) joined with "; ", restarted
// with "..." where the next one would pass 108 characters.
std::string CategoryText(int category);
