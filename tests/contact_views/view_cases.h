#pragma once
// What the tests common to the prices, ordering and support views need of
// each: the view, a rich record, its field table and where its page ends.

#include <string>
#include <vector>

#include "field_table.h"

namespace testsupport {

struct ContactViewCase {
    const char* name;
    void (*view)();
    std::string rich;  // a description for mvbuild
    std::vector<FieldRow> fields;
    int pageHeight;
    int lastBoxRow;  // the bottom row of the page's last box
    const char* failure;
};

ContactViewCase PricesCase();
ContactViewCase OrderingCase();
ContactViewCase SupportCase();

}  // namespace testsupport
