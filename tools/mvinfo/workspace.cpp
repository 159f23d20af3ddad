#include "tools/mvinfo/workspace.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "host/join_path.h"
#include "package/container.h"
#include "package/data_record.h"

namespace {

constexpr std::array<const char*, 3> kTempNames = {kTempArchiveName, kRecordMemberName, "PACKING.LOG"};
constexpr std::size_t kMaxPath = 4096;
constexpr std::array<int, 4> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Fixed storage, so the signal handler needs no allocation.
char directoryPath[kMaxPath];
char filePaths[kTempNames.size()][kMaxPath];
struct sigaction previous[kSignals.size()];

void RemoveAll() {
    for (const char* file : filePaths)
        if (file[0] != '\0') ::unlink(file);
    if (directoryPath[0] != '\0') ::rmdir(directoryPath);
}

// Clears up, then dies of the signal as it would have, with the previous
// handler back in place.
void OnSignal(int signal) {
    RemoveAll();
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (kSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
    ::raise(signal);
}

bool Store(char* target, const std::string& text) {
    if (text.size() >= kMaxPath) return false;
    std::memcpy(target, text.c_str(), text.size() + 1);
    return true;
}

}  // namespace

Workspace::Workspace(const std::string& base) {
    std::string pattern = JoinPath(base, "mvinfo-XXXXXX");
    if (pattern.size() >= kMaxPath || ::mkdtemp(pattern.data()) == nullptr) return;
    Store(directoryPath, pattern);
    for (std::size_t i = 0; i < kTempNames.size(); ++i) Store(filePaths[i], JoinPath(pattern, kTempNames[i]));
    path_ = pattern;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // A signal the caller ignores (nohup, a shell that ignores SIGPIPE)
    // stays ignored.
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
    }
}

Workspace::~Workspace() {
    if (!Ready()) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
    RemoveAll();
    directoryPath[0] = '\0';
    for (char* file : filePaths) file[0] = '\0';
}
