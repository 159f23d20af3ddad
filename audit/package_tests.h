#pragma once
// The two package tests of the Test menu.

#include <string_view>

#include "audit/integrity_check.h"
#include "package/package_state.h"
#include "shell/command_codes.h"

void RunIntegrityTest();                       // 41
void RunDistributionTest(CommandCode source);  // 50 to 62

// The integrity test's work with its boxes: the progress notice, the
// error boxes, and PACKING.LOG written at logPath (created afresh, safely,
// before the directory is listed, so a log inside the package directory
// is one of its files).
IntegrityResult TestPackingList(const PackageState& state, std::string_view logPath);

// The distribution test on a given package (RunDistributionTest passes the
// loaded one, or none).
void TestDistributionPolicy(PackageState* state, CommandCode source);
