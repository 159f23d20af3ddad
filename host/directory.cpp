#include "host/directory.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "host/dos_time.h"
#include "host/paths.h"

namespace host {
namespace {

// Whether the user may write the file, from its mode alone: the listing
// makes one system call per entry.
bool WritableByUser(const struct stat& st, const std::vector<gid_t>& groups) {
    const uid_t user = ::geteuid();
    if (user == 0) return (st.st_mode & 0222) != 0;
    if (st.st_uid == user) return (st.st_mode & S_IWUSR) != 0;
    if (std::find(groups.begin(), groups.end(), st.st_gid) != groups.end()) return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

std::vector<gid_t> UserGroups() {
    std::vector<gid_t> groups{::getegid()};
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> more(static_cast<std::size_t>(count));
        const int got = ::getgroups(count, more.data());
        if (got > 0) groups.insert(groups.end(), more.begin(), more.begin() + got);
    }
    return groups;
}

}  // namespace

Directory::~Directory() {
    if (fd_ >= 0) ::close(fd_);
}

Directory::Directory(Directory&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

Directory& Directory::operator=(Directory&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Directory Directory::Open(std::string_view path) {
    const std::string resolved = path.empty() ? std::string(".") : ResolvePath(path);
    int fd;
    do {
        fd = ::open(resolved.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return Directory(fd);
}

bool Directory::List(std::vector<FoundFile>& entries) const {
    entries.clear();
    if (fd_ < 0) return false;
    // The stream gets its own handle, so reading it leaves ours untouched.
    const int streamFd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (streamFd < 0) return false;
    std::unique_ptr<DIR, int (*)(DIR*)> stream(::fdopendir(streamFd), ::closedir);
    if (!stream) {
        ::close(streamFd);
        return false;
    }
    const std::vector<gid_t> groups = UserGroups();
    while (const dirent* e = ::readdir(stream.get())) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(fd_, e->d_name, &st, 0) != 0) continue;  // dangling link, or gone meanwhile
        FoundFile info;
        info.name = std::string(name);
        if (S_ISDIR(st.st_mode))
            info.attributes = kAttrDirectory;
        else if (S_ISREG(st.st_mode))
            info.attributes = kAttrArchive;
        else
            info.attributes = kAttrSystem;
        if (name.front() == '.') info.attributes |= kAttrHidden;
        if (!S_ISDIR(st.st_mode) && !WritableByUser(st, groups)) info.attributes |= kAttrReadOnly;
        info.size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
        const DosDateTime when = ToDosDateTime(st.st_mtime);
        info.dosDate = when.date;
        info.dosTime = when.time;
        entries.push_back(std::move(info));
    }
    std::sort(entries.begin(), entries.end(), [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
    return true;
}

File Directory::OpenRead(std::string_view name) const {
    if (fd_ < 0 || name.empty()) return File();
    const std::string owned(name);
    int fd;
    do {
        fd = ::openat(fd_, owned.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return File();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return File();
    }
    // The integrity test reads each file once from start to end.
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return File(fd);
}

}  // namespace host
