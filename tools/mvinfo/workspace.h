#pragma once
// mvinfo's own temporary directory: every load writes MV_TEMP.ZIP and
// TOLVERAN there and the integrity test its PACKING.LOG, so runs side by
// side (xargs -P) never meet over those names. It is removed when the run
// ends, by a signal too.

#include <string>

class Workspace {
public:
    // Makes a fresh directory under base; Ready() tells whether it worked.
    explicit Workspace(const std::string& base);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    bool Ready() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
