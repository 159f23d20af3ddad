// Opening a 50 MB text file in the file viewer and jumping to its end: both
// must cost the same small amount whatever the file's size, since the
// viewer pages the file from disk within its memory budget. Searching the
// whole file for a text it lacks is set beside a plain pass that only reads
// it: the search should run near that speed, at least 1 GB/s, through a
// fixed buffer.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "toolkit/context.h"
#include "toolkit/paged_file.h"
#include "toolkit/scripted_console.h"
#include "toolkit/text_lines.h"
#include "toolkit/text_search.h"
#include "toolkit/text_viewer.h"

namespace {

constexpr std::size_t kBudget = 65521;
constexpr int kRows = 17;

class BigFile {
public:
    BigFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
        path_ = dir_ + "/BIG.TXT";
        std::ofstream out(path_, std::ios::binary);
        std::string line;
        for (std::size_t n = 0; n < 50u * 1024 * 1024;) {
            line = "Line " + std::to_string(n) + "\tof a large text file, with a tab and some words\r\n";
            out << line;
            n += line.size();
        }
    }
    ~BigFile() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string dir_;
    std::string path_;
};

const BigFile& File50MB() {
    static const BigFile file;
    return file;
}

// Draws a page as the viewer does: each row's cells from the top line on.
std::size_t DrawPage(toolkit::TextSource& text, std::uint64_t top) {
    std::size_t cells = 0;
    std::uint64_t line = top;
    for (int row = 0; row < kRows && line < text.Size(); ++row) {
        std::uint64_t width = 0;
        cells += toolkit::LineCells(text, line, 0, 73, width).size();
        line = toolkit::NextLineStart(text, line);
    }
    return cells;
}

void BM_OpenAndShowFirstPage(benchmark::State& state) {
    const std::string& path = File50MB().Path();
    for (auto _ : state) {
        toolkit::PagedFile file;
        if (!file.Reserve(kBudget) || !file.Open(path)) state.SkipWithError("cannot open");
        benchmark::DoNotOptimize(DrawPage(file, 0));
    }
}
BENCHMARK(BM_OpenAndShowFirstPage)->Unit(benchmark::kMicrosecond);

void BM_OpenAndJumpToEnd(benchmark::State& state) {
    const std::string& path = File50MB().Path();
    std::uint64_t read = 0;
    for (auto _ : state) {
        toolkit::PagedFile file;
        if (!file.Reserve(kBudget) || !file.Open(path)) state.SkipWithError("cannot open");
        std::uint64_t top = toolkit::LastLineStart(file);
        for (int i = 1; i < kRows && top > 0; ++i) top = toolkit::PreviousLineStart(file, top);
        benchmark::DoNotOptimize(DrawPage(file, top));
        read = file.BytesRead();
    }
    state.counters["bytes_read"] = static_cast<double>(read);
}
BENCHMARK(BM_OpenAndJumpToEnd)->Unit(benchmark::kMicrosecond);

// The browser window itself, drawn on a screen: open and show the first
// page, then End and show the last.
void BM_BrowserOpenThenEnd(benchmark::State& state) {
    const std::string& path = File50MB().Path();
    toolkit::Context context(std::make_unique<toolkit::ScriptedConsole>(80, 25));
    toolkit::ColourTable colours{};
    for (auto _ : state) {
        toolkit::FileBrowser browser(context, {3, 6, 75, 21}, colours);
        if (!browser.Reserve(kBudget) || !browser.OpenFile(path)) state.SkipWithError("cannot open");
        browser.Draw();
        browser.GoLast();
        browser.Draw();
        benchmark::DoNotOptimize(context.GetScreen().At(3, 21).ch);
    }
}
BENCHMARK(BM_BrowserOpenThenEnd)->Unit(benchmark::kMicrosecond);

// Reads the whole file once, in the search's own piece size, and looks at
// nothing: the floor for any pass over it.
void BM_PlainPass(benchmark::State& state) {
    const std::string& path = File50MB().Path();
    toolkit::PagedFile file;
    if (!file.Reserve(kBudget) || !file.Open(path)) state.SkipWithError("cannot open");
    std::vector<std::uint8_t> buffer(256 * 1024);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (std::uint64_t pos = 0; pos < file.Size();) {
            const std::size_t n = file.Read(pos, buffer);
            if (n == 0) break;
            sum += buffer[n - 1];
            pos += n;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.Size()));
}
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);

// The viewer's search for a text that is not there: every byte is looked at.
void BM_SearchWholeFile(benchmark::State& state) {
    const std::string& path = File50MB().Path();
    toolkit::PagedFile file;
    if (!file.Reserve(kBudget) || !file.Open(path)) state.SkipWithError("cannot open");
    const char* needle = state.range(0) == 0 ? "no such words" : "quartz";
    for (auto _ : state) {
        if (toolkit::FindText(file, 0, needle)) state.SkipWithError("found what is not there");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.Size()));
    state.SetLabel(needle);
}
BENCHMARK(BM_SearchWholeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The line number on the frame after End: the file's lines counted once.
void BM_CountLinesWholeFile(benchmark::State& state) {
    const std::string& path = File50MB().Path();
    toolkit::PagedFile file;
    if (!file.Reserve(kBudget) || !file.Open(path)) state.SkipWithError("cannot open");
    for (auto _ : state) benchmark::DoNotOptimize(toolkit::CountLineEnds(file, 0, file.Size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.Size()));
}
BENCHMARK(BM_CountLinesWholeFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
