#pragma once
// Files as the program sees them: opened by a DOS-style name that is
// resolved ignoring case, closed by their owner's destructor.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens an existing file for reading only.
    static File OpenRead(std::string_view path);
    // Opens an existing file for reading and writing.
    static File OpenReadWrite(std::string_view path);
    // Creates a file for writing in a directory others may share: a stale
    // file of that name is deleted first, then the file is created
    // exclusively, never through a symbolic link, mode 0600.
    static File CreateSafe(std::string_view path);

    bool IsOpen() const { return fd_ >= 0; }
    // Bytes read; 0 at the end of the file and on an error.
    std::size_t Read(void* buffer, std::size_t count);
    // Bytes written; fewer than count on an error.
    std::size_t Write(const void* buffer, std::size_t count);
    bool Seek(std::uint64_t offset);
    // Size in bytes, or -1 when it cannot be had.
    std::int64_t Size() const;
    // Returns false when closing reported an error (a late write failure).
    bool Close();
    // True once a read has failed, as opposed to reaching the end.
    bool ReadFailed() const { return readFailed_; }

private:
    friend class Directory;
    explicit File(int fd) : fd_(fd) {}
    int fd_ = -1;
    bool readFailed_ = false;
};

// Deletes a file; false when it did not exist or could not be deleted.
bool DeleteFile(std::string_view path);

}  // namespace host
