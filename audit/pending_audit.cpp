// Stand-ins for the package tests until they land.
#include "shell/messages.h"
#include "audit/package_tests.h"

void RunIntegrityTest() { ShowNote("The package integrity test is not available yet"); }
void RunDistributionTest(CommandCode) { ShowNote("The distribution policy test is not available yet"); }
