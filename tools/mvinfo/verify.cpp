#include "tools/mvinfo/verify.h"

#include "tools/mvinfo/output_text.h"

namespace {

constexpr char kVerdictPrefix[] = "integrity: ";

const char* ResultName(IntegrityResult result) {
    switch (result) {
        case Unchanged: return "unchanged";
        case FilesAdded: return "files added";
        case FilesChanged: return "files changed";
        case FilesRemoved: return "files removed";
        case NotPerformed: break;
    }
    return "not performed";
}

}  // namespace

VerifyOutcome VerifyPackage(const PackageState& state) {
    VerifyOutcome outcome;
    // No hooks: the errors are kept in the report, and progress is the
    // run's own line.
    outcome.report = CheckPackageIntegrity(state, state.fileDir);
    outcome.verdict = JudgeIntegrity(state, outcome.report.result);
    return outcome;
}

std::vector<std::string> VerifyLines(const VerifyOutcome& outcome) {
    std::vector<std::string> lines;
    // The log holds packing-list text, which is code page 437, and is
    // shown as such by the program's file viewer.
    for (const std::string& line : outcome.report.logLines) lines.push_back(Cp437ToUtf8(line));
    for (const std::string& error : outcome.report.errors) lines.push_back(kVerdictPrefix + OneLine(error));
    lines.push_back(kVerdictPrefix + outcome.verdict.text);
    return lines;
}

nlohmann::ordered_json VerifyJson(const VerifyOutcome& outcome) {
    nlohmann::ordered_json json;
    json["result"] = ResultName(outcome.report.result);
    json["verdict"] = outcome.verdict.text;
    nlohmann::ordered_json log = nlohmann::ordered_json::array();
    for (const std::string& line : outcome.report.logLines) log.push_back(Cp437ToUtf8(line));
    json["log"] = std::move(log);
    json["errors"] = outcome.report.errors;
    return json;
}
