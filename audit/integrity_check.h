#pragma once
// The package integrity test without a screen: the files of the package
// directory against the packing list of the text portion. The command
// (audit/package_tests.h) shows its progress and errors in boxes and
// writes the log; a command-line tool can print them instead.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "package/package_state.h"

// Rises during a run; a stage never lowers it.
enum IntegrityResult : int {
    Unchanged = 0,
    FilesAdded = 1,
    FilesChanged = 2,
    FilesRemoved = 3,
    NotPerformed = 4,
};

struct IntegrityReport {
    IntegrityResult result = Unchanged;
    std::vector<std::string> logLines;  // PACKING.LOG in order, without line ends
    std::vector<std::string> errors;    // what went wrong, in order
};

struct IntegrityHooks {
    // "Calculating CRC for NAME.EXT" before each file; none after the pass.
    std::function<void(std::optional<std::string_view> text)> progress;
    // Each error as it happens (it is also kept in the report).
    std::function<void(std::string_view text)> error;
};

// Compares the files of packageDir with the packing list of the package's
// text portion.
IntegrityReport CheckPackageIntegrity(const PackageState& state, std::string_view packageDir,
                                      const IntegrityHooks& hooks = {});

struct IntegrityVerdict {
    bool isError = false;  // shown as an error box rather than a note
    std::string text;
    bool showLog = false;  // the log is worth showing
};

// The verdict on a result, weighed against the author's terms in the
// record ("gmp": no change at all; "gmf": no file removed or changed).
IntegrityVerdict JudgeIntegrity(const PackageState& state, IntegrityResult result);
