#include "host/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "host/paths.h"

namespace host {
namespace {

// Folders alive now, for the signal handler; a lock-free pointer is all a
// handler may safely read.
constexpr int kSlots = 4;
std::atomic<const char*> liveFolders[kSlots];

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[std::size(kCleanupSignals)];
bool handlersInstalled = false;

// A record of the kernel's directory listing (linux_dirent64).
struct DirectoryEntry {
    std::uint64_t inode;
    std::int64_t offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

// Removes the folder's entries and the folder. Only calls that are safe in
// a signal handler: the entries are read with the raw system call, not
// through opendir, which allocates.
void RemoveFolderTree(const char* path) {
    const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir >= 0) {
#ifdef SYS_getdents64
        alignas(8) char buffer[4096];
        for (;;) {
            const long n = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer);
            if (n <= 0) break;
            for (long at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const DirectoryEntry*>(buffer + at);
                const char* name = buffer + at + offsetof(DirectoryEntry, name);
                if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) (void)::unlinkat(dir, name, 0);
                at += entry->length;
            }
        }
#else
        if (DIR* listing = ::fdopendir(::dup(dir))) {
            while (const dirent* e = ::readdir(listing))
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    (void)::unlinkat(dir, e->d_name, 0);
            ::closedir(listing);
        }
#endif
        ::close(dir);
    }
    (void)::rmdir(path);
}

int SignalIndex(int signal) {
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i)
        if (kCleanupSignals[i] == signal) return static_cast<int>(i);
    return -1;
}

// Removes the live folders, then hands the signal on as if this handler
// had never been there: to the terminal's own handler, which restores the
// screen and re-raises, or to the default action.
extern "C" void RemoveFoldersOnSignal(int signal) {
    const int saved = errno;
    for (auto& slot : liveFolders)
        if (const char* path = slot.exchange(nullptr)) RemoveFolderTree(path);
    const int index = SignalIndex(signal);
    if (index < 0) return;
    // The signal is blocked while this runs, so a re-raise (here or in the
    // terminal's handler) arrives as soon as this returns, under whatever
    // action is in place by then.
    const struct sigaction& previous = previousActions[index];
    ::sigaction(signal, &previous, nullptr);
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction != nullptr) previous.sa_sigaction(signal, nullptr, nullptr);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
    } else {
        ::raise(signal);
    }
    errno = saved;
}

// Once per run, on the first folder: by then the terminal's handlers are
// in place, and these run before them. Signals the user's shell ignored
// stay ignored.
void InstallHandlersOnce() {
    if (handlersInstalled) return;
    handlersInstalled = true;
    struct sigaction cleanupAction {};
    cleanupAction.sa_handler = RemoveFoldersOnSignal;
    sigemptyset(&cleanupAction.sa_mask);
    for (int signal : kCleanupSignals) sigaddset(&cleanupAction.sa_mask, signal);
    cleanupAction.sa_flags = 0;
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i) {
        ::sigaction(kCleanupSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler == SIG_IGN && !(previousActions[i].sa_flags & SA_SIGINFO)) continue;
        ::sigaction(kCleanupSignals[i], &cleanupAction, nullptr);
    }
}

}  // namespace

PrivateFolder::PrivateFolder(std::string_view parent) {
    InstallHandlersOnce();
    std::string pattern = ResolvePath(parent);
    if (pattern.empty()) return;
    // Absolute, so the signal handler finds it whatever the current directory.
    if (pattern.front() != kPathSeparator) pattern = CurrentDirectory() + kPathSeparator + pattern;
    if (pattern.back() != kPathSeparator) pattern += kPathSeparator;
    pattern += "kelvasto.XXXXXX";
    // No signal between making the folder and making it known to the handler.
    sigset_t blocked, previous;
    sigemptyset(&blocked);
    for (int signal : kCleanupSignals) sigaddset(&blocked, signal);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    if (::mkdtemp(pattern.data()) != nullptr) {
        path_ = std::move(pattern);
        for (int i = 0; i < kSlots; ++i) {
            const char* expected = nullptr;
            if (liveFolders[i].compare_exchange_strong(expected, path_.c_str())) {
                slot_ = i;
                break;
            }
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

PrivateFolder::~PrivateFolder() {
    if (path_.empty()) return;
    // Removed while the handler can still see it, so a signal on the way
    // finishes the job instead of leaving half of it.
    RemoveFolderTree(path_.c_str());
    if (slot_ >= 0) liveFolders[slot_].store(nullptr);
}

}  // namespace host
