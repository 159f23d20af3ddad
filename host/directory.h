#pragma once
// An open directory: its entries listed through the one handle (one
// fstatat each, no path walked per entry) and its files opened by their
// names on disk, so a name that differs only in case from another still
// reaches its own file.

#include <string_view>
#include <vector>

#include "host/file.h"
#include "host/find.h"

namespace host {

class Directory {
public:
    Directory() = default;
    ~Directory();
    Directory(Directory&& other) noexcept;
    Directory& operator=(Directory&& other) noexcept;
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;

    // The path is resolved ignoring case, as every file operation is.
    static Directory Open(std::string_view path);
    bool IsOpen() const { return fd_ >= 0; }

    // Every entry but "." and "..", with DOS attributes, in byte order of
    // the names; symbolic links are followed and dangling ones left out.
    // False when the directory cannot be read.
    bool List(std::vector<FoundFile>& entries) const;

    // Opens an entry by its exact name, for reading only; never a directory.
    File OpenRead(std::string_view name) const;

private:
    explicit Directory(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace host
