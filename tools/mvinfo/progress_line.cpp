#include "tools/mvinfo/progress_line.h"

#include "toolkit/host_text.h"
#include "tools/mvinfo/output_text.h"

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr std::size_t kLineWidth = 79;  // never wraps on an 80-column terminal
constexpr char kEraseLine[] = "\r\x1b[K";

}  // namespace

void ProgressLine::Show(std::size_t done, std::size_t total, const std::string& path) {
    if (!enabled_) return;
    const auto now = std::chrono::steady_clock::now();
    if (drawn_ && now - last_ < kRedrawInterval) return;
    drawn_ = true;
    last_ = now;
    const std::string count = "mvinfo: " + std::to_string(done) + "/" + std::to_string(total) + " ";
    const std::size_t room = kLineWidth > count.size() ? kLineWidth - count.size() : 0;
    // Shortened by characters, so a multi-byte name is never cut inside one.
    err_ << kEraseLine << count << OneLine(Cp437ToUtf8(toolkit::ShortenWithDots(toolkit::HostToCp437(path), room)))
         << std::flush;
    shown_ = true;
}

void ProgressLine::Hide() {
    if (!shown_) return;
    err_ << kEraseLine << std::flush;
    shown_ = false;
}
