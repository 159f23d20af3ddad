#include "host/file.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/paths.h"

namespace host {

File::~File() { Close(); }

File::File(File&& other) noexcept : fd_(other.fd_), readFailed_(other.readFailed_) { other.fd_ = -1; }

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        readFailed_ = other.readFailed_;
        other.fd_ = -1;
    }
    return *this;
}

std::string LookUpPath(std::string_view path, NameLookup lookup) {
    if (lookup == NameLookup::IgnoringCase) return ResolvePath(path);
    const std::string dir = DirectoryPart(path);
    return (dir.empty() ? std::string() : ResolvePath(dir)) + NamePart(path);
}

namespace {

// Only regular files are read: a pipe would wait for a writer for good and
// a device can read without end. The open itself must not block either,
// so it is non-blocking and the check is made on what was opened.
int OpenExisting(std::string_view path, int flags, NameLookup lookup) {
    if (path.empty()) return -1;
    const std::string resolved = LookUpPath(path, lookup);
    struct stat st {};
    if (::stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    int fd;
    do {
        fd = ::open(resolved.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0 ||
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

File File::OpenRead(std::string_view path, NameLookup lookup) { return File(OpenExisting(path, O_RDONLY, lookup)); }

File File::OpenReadWrite(std::string_view path, NameLookup lookup) {
    return File(OpenExisting(path, O_RDWR, lookup));
}

File File::CreateSafe(std::string_view path, NameLookup lookup) {
    if (path.empty()) return File();
    const std::string resolved = LookUpPath(path, lookup);
    // unlink removes a symbolic link itself, never its target.
    if (::unlink(resolved.c_str()) != 0 && errno != ENOENT) return File();
    int fd;
    do {
        fd = ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return File(fd);
}

std::size_t File::Read(void* buffer, std::size_t count) {
    if (fd_ < 0) return 0;
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_, out + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            readFailed_ = true;
            return 0;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::size_t File::Write(const void* buffer, std::size_t count) {
    if (fd_ < 0) return 0;
    const auto* in = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, in + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool File::Seek(std::uint64_t offset) {
    if (fd_ < 0) return false;
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

std::int64_t File::Size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool File::Close() {
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
}

bool DeleteFile(std::string_view path, NameLookup lookup) {
    if (path.empty()) return false;
    const std::string resolved = LookUpPath(path, lookup);
    struct stat st {};
    if (::lstat(resolved.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(resolved.c_str()) == 0;
}

bool ReplaceFile(std::string_view path, std::span<const std::uint8_t> bytes, NameLookup lookup) {
    if (path.empty()) return false;
    const std::string target = LookUpPath(path, lookup);
    // The new file lies beside the old one, so the rename stays on one file
    // system and is atomic; mkstemp makes it exclusively, mode 0600.
    std::string scratch = DirectoryPart(target) + "." + NamePart(target) + ".XXXXXX";
    const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (fd < 0) return false;
    File file(fd);
    bool ok = file.Write(bytes.data(), bytes.size()) == bytes.size();
    ok = ok && ::fsync(fd) == 0;
    ok = file.Close() && ok;
    ok = ok && ::rename(scratch.c_str(), target.c_str()) == 0;
    if (!ok) (void)::unlink(scratch.c_str());
    return ok;
}

}  // namespace host
