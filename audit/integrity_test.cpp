// The package integrity test as the Test menu runs it.
#include <string>

#include "audit/ask_yes_no.h"
#include "audit/package_tests.h"
#include "host/file.h"
#include "host/join_path.h"
#include "shell/help_topics.h"
#include "shell/messages.h"
#include "shell/package_session.h"
#include "shell/program_state.h"
#include "toolkit/host_text.h"
#include "viewers/text_windows.h"

namespace {

constexpr char kLogName[] = "PACKING.LOG";

bool WriteLog(host::File& log, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const bool written = log.Write(text.data(), text.size()) == text.size();
    return log.Close() && written;
}

}  // namespace

IntegrityResult TestPackingList(const PackageState& state, std::string_view logPath) {
    if (!state.frontTextAvailable) {
        ShowError("Limited memory; packing list not available");
        return NotPerformed;
    }
    host::File log = host::File::CreateSafe(logPath);
    if (!log.IsOpen()) {
        ShowError("Unable to open temporary file: " + toolkit::HostToCp437(logPath));
        return NotPerformed;
    }
    IntegrityHooks hooks;
    hooks.progress = [](std::optional<std::string_view> text) {
        if (text)
            ShowProgress(toolkit::HostToCp437(*text));
        else
            ShowProgress(std::nullopt);
    };
    hooks.error = [](std::string_view text) { ShowError(toolkit::HostToCp437(text)); };
    IntegrityReport report = CheckPackageIntegrity(state, state.fileDir, hooks);
    // A log that did not reach the disk would show a wrong account.
    if (!WriteLog(log, report.logLines) && report.result < NotPerformed) {
        ShowError("Unable to write temporary file: " + toolkit::HostToCp437(logPath));
        return NotPerformed;
    }
    return report.result;
}

void RunIntegrityTest() {
    switch (AskYesNo(kTopicQuestionOneDirectory, "Are all the package files in same directory as MORVANTE file?",
                     AnswerNo)) {
        case AnswerNo: ShowError("Packing list test requires entire package in one directory."); return;
        case AnswerEscaped: return;
        case AnswerYes: break;
    }
    const PackageState& state = LoadedPackage();
    const std::string logPath = JoinPath(FieldText(config.tempDir), kLogName);
    const IntegrityResult result = TestPackingList(state, logPath);
    const IntegrityVerdict verdict = JudgeIntegrity(state, result);
    if (verdict.isError)
        ShowError(verdict.text);
    else
        ShowNote(verdict.text);
    if (verdict.showLog) (void)ViewTextFile(logPath, " Package Changes Since Release by Author", " ESC=Quit ", kTopicIndex);
}
