#include "host/file.h"

#include <cerrno>
#include <fcntl.h>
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

namespace {
int OpenExisting(std::string_view path, int flags) {
    if (path.empty()) return -1;
    const std::string resolved = ResolvePath(path);
    int fd;
    do {
        fd = ::open(resolved.c_str(), flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

File File::OpenRead(std::string_view path) { return File(OpenExisting(path, O_RDONLY)); }

File File::OpenReadWrite(std::string_view path) { return File(OpenExisting(path, O_RDWR)); }

File File::CreateSafe(std::string_view path) {
    if (path.empty()) return File();
    const std::string resolved = ResolvePath(path);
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

bool DeleteFile(std::string_view path) {
    if (path.empty()) return false;
    const std::string resolved = ResolvePath(path);
    struct stat st {};
    if (::lstat(resolved.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(resolved.c_str()) == 0;
}

}  // namespace host
