#pragma once
// Words for the product category codes, from CATEGORY.INF beside the
// program. Codes are AABBCCDD: AA000000 a top category, AABB0000 one of its
// subcategories, and so on; a product gets the descriptions of every level
// its code belongs to, in file order.

#include <cstdint>
#include <span>
#include <string_view>

#include "package/package_state.h"

inline constexpr char kCategoryFileName[] = "CATEGORY.INF";
inline constexpr std::string_view kNoCategoryFileText =
    "(text descriptions unavailable; no CATEGORY.INF file with KELVASTO.EXE)";
inline constexpr std::string_view kCategoryMemoryMessage = "Out of memory reading categories";
inline constexpr std::size_t kMaxCategoryLine = 254;
// The program's own memory bound for the descriptions of one package: a
// sound file gives each product code a handful of levels, while allocation
// on this host would never fail however large a hostile file grows. Past
// it the reading stops as it does when memory runs out.
inline constexpr std::size_t kMaxCategoryNodes = 4096;

enum CategoryResult : int {
    CategoriesLoaded = 0,
    CategoriesNoFile = 1,       // the one explanatory node is in the list of pc1
    CategoriesOutOfMemory = 2,  // the caller shows kCategoryMemoryMessage; the lists keep what was read
};

// Empties the five category lists and fills them for state.productCodes
// from CATEGORY.INF in programDirectory (the executable's directory).
CategoryResult LoadCategories(PackageState& state, std::string_view programDirectory);

// The same from the text of a category file already in memory.
CategoryResult LoadCategoriesFromText(PackageState& state, std::span<const std::uint8_t> text);

// Whether a line's code names a level of the product code: the code's value
// (leading blanks and a sign allowed, up to the first non-digit, no digits
// read as 0) is 0, or equals the product code with its last six, four, two
// or no digits set to zero.
bool CategoryMatches(std::string_view codeText, std::int32_t productCode);
