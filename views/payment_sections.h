#pragma once
// The price, credit-card and payment sections that the prices, ordering
// and distributor views share: their prompts, their codes and where their
// fields stand. The ordering view reads the cards and payments of the
// author ("o" and the suffix), the distributor view those of one
// distributor (its prefix and the suffix).

#include <array>
#include <string>
#include <string_view>

#include "views/info_form.h"

struct PriceLine {
    std::string_view prompt;
    std::string_view code;    // the author's price
    std::string_view suffix;  // a distributor's price, after its prefix
};

struct FlagLine {
    std::string_view prompt;
    std::string_view suffix;
};

struct PaymentGroup {
    std::string_view heading;
    int first;  // index in kPaymentLines
    int count;
};

inline constexpr int kPriceLineCount = 10;
inline constexpr int kCardLineCount = 6;
inline constexpr int kPaymentLineCount = 20;
inline constexpr int kPaymentGroupCount = 7;

extern const std::array<PriceLine, kPriceLineCount> kPriceLines;
extern const std::array<FlagLine, kCardLineCount> kCardLines;
extern const std::array<FlagLine, kPaymentLineCount> kPaymentLines;
extern const std::array<PaymentGroup, kPaymentGroupCount> kPaymentGroups;

// The ten price fields: three on the rows from firstRow, then the label
// "Shipping:" and seven more on the rows below.
void AddPriceFields(InfoPage& page, int firstRow);
// The six card fields on the rows from firstRow.
void AddCardFields(InfoPage& page, int firstRow);
// The payment groups [firstGroup, endGroup), each a sub-heading and its
// flag fields, from row on; returns the row after the last one.
int AddPaymentGroups(InfoPage& page, int row, int firstGroup, int endGroup);

// Texts of price line, card line and payment line entries, read with code.
std::string PriceText(int entry, bool promptWanted, std::string_view code);
std::string CardText(int entry, bool promptWanted, std::string_view code);
std::string PaymentText(int entry, bool promptWanted, std::string_view code);
