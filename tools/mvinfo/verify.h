#pragma once
// --verify: the integrity test against the loaded package's folder, without
// the question whether the whole package lies there.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audit/integrity_check.h"
#include "package/package_state.h"

struct VerifyOutcome {
    IntegrityReport report;
    IntegrityVerdict verdict;
    bool changed() const { return report.result != Unchanged; }
};

VerifyOutcome VerifyPackage(const PackageState& state);

// The PACKING.LOG lines as the log viewer shows them, then the errors and
// the verdict, each after "integrity: ".
std::vector<std::string> VerifyLines(const VerifyOutcome& outcome);

// {"result": ..., "verdict": ..., "log": [...], "errors": [...]}
nlohmann::ordered_json VerifyJson(const VerifyOutcome& outcome);
