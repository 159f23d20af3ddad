#pragma once
// A folder of the process's own inside a temporary directory that others
// may share: made with mkdtemp (mode 0700), so no other program can read,
// plant or block the files in it, and removed with everything in it on
// every way out, SIGINT, SIGTERM and SIGHUP included.

#include <string>
#include <string_view>

namespace host {

class PrivateFolder {
public:
    // Makes a fresh folder in parent; IsOpen() says whether that worked.
    explicit PrivateFolder(std::string_view parent);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool IsOpen() const { return !path_.empty(); }
    // The folder's path, without a trailing separator.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int slot_ = -1;  // where the signal handler finds it
};

}  // namespace host
