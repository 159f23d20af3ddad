#pragma once
// "mvinfo: 120/10000 PATH" on standard error while many packages are
// checked, redrawn at most ten times a second, and only on a terminal.

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

class ProgressLine {
public:
    // enabled: standard error is a terminal and there is more than one
    // package to check.
    ProgressLine(std::ostream& err, bool enabled) : err_(err), enabled_(enabled) {}
    ~ProgressLine() { Hide(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Before package number done + 1 of total.
    void Show(std::size_t done, std::size_t total, const std::string& path);
    // Takes the line away, so that other output starts on a clean line.
    void Hide();

private:
    std::ostream& err_;
    bool enabled_;
    bool shown_ = false;
    bool drawn_ = false;  // once at least
    std::chrono::steady_clock::time_point last_{};
};
