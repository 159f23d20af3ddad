#pragma once
// The contact sections that the ordering, support and distributor views
// share: an address of six lines beside a box of telephones, a bulletin
// board, and the electronic addresses of the author's ordering ("oe...")
// or support ("se...") area.

#include <span>
#include <string>
#include <string_view>

#include "views/info_form.h"

// The telephones beside an address, in the order they stand.
struct Telephones {
    std::span<const std::string_view> prompts;
    std::span<const std::string_view> codes;
    int promptWidth;
};

inline constexpr int kAddressLines = 6;

// "Address" and "Telephone" with their boxes under labelRow, and their
// fields: each address line up to the telephones' count followed by its
// telephone, then the remaining address lines. 6 + telephones fields.
void AddAddressAndTelephones(InfoPage& page, int labelRow, const Telephones& phones, unsigned topic);
// Slot s of those fields (from 0): an address line of addressCode at
// width 30, or a telephone at width 19.
std::string AddressAndTelephoneText(int slot, bool promptWanted, std::string_view addressCode,
                                    const Telephones& phones);

// A bulletin board's label, box and three fields on rows 12 to 17.
void AddBulletinBoard(InfoPage& page, std::string_view title, int promptWidth);
// Slot 0 to 2: name, telephone, user name of the area's board.
std::string BulletinBoardText(int slot, bool promptWanted, char area, int promptWidth);

// The standard and other electronic addresses on rows 19 to 37: 12 fields.
void AddElectronicAddresses(InfoPage& page);
// Slot 0 to 11 of those fields for the area ('o' or 's'). When
// blankInternetDots, the InterNet prompt is padded with blanks instead of
// dots while there is no InterNet address.
std::string ElectronicAddressText(int slot, bool promptWanted, char area, bool blankInternetDots);
