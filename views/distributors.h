#pragma once
// The other distributors of a package: numbered from 1 in the order of
// its extension records, each read through codes that begin with "r" and
// its number.

#include <string>

// One distributor's region, address, telephones, support role and, when
// its record says so, its prices and accepted payments.
void ViewDistributor(int distributor);

// Line i (from 1) of the distributor list: the first address line in 30
// columns between blanks, then the region.
std::string DistributorItemText(int line);
