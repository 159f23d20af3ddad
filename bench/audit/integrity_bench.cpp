// The whole integrity test (listing, CRC of every file, comparison) over a
// package directory whose files sit in the page cache, beside cat of the
// same files to /dev/null. KV_INTEGRITY_BENCH_MB sets the directory's size
// (default 1000 MB, in files of 8 MB and a tail of small ones);
// KV_INTEGRITY_BENCH_DIR where it is made (default: the temporary folder).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audit/integrity_check.h"
#include "host/memory.h"
#include "package/front_text.h"

namespace {

constexpr std::size_t kBigFile = 8u << 20;
constexpr int kSmallFiles = 64;
constexpr std::size_t kSmallFile = 20000;

struct Package {
    std::string dir;
    std::int64_t bytes = 0;
    PackageState state;

    Package() {
        const char* mb = std::getenv("KV_INTEGRITY_BENCH_MB");
        const long total = (mb && std::atol(mb) > 0 ? std::atol(mb) : 1000) * 1000000L;
        const char* where = std::getenv("KV_INTEGRITY_BENCH_DIR");
        std::string pattern =
            ((where ? std::filesystem::path(where) : std::filesystem::temp_directory_path()) / "kvbench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        dir = pattern;
        std::vector<char> block(kBigFile);
        std::uint64_t x = 88172645463325252u;
        for (std::size_t i = 0; i + 8 <= block.size(); i += 8) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            std::memcpy(&block[i], &x, 8);
        }
        for (int i = 0; bytes + static_cast<long>(kBigFile) <= total - kSmallFiles * static_cast<long>(kSmallFile); ++i) {
            block[0] = static_cast<char>(i);
            Write("PART" + std::to_string(i) + ".DAT", block.data(), kBigFile);
        }
        for (int i = 0; i < kSmallFiles; ++i) Write("NOTE" + std::to_string(i) + ".TXT", block.data() + i, kSmallFile);
        // The text portion: a packing list that names none of the files.
        static const char text[] = "===== Packing List =====\r\n        Filename\r\n\r\n===== Warranty =====\r\n\x1A";
        InitPackageState(state);
        state.textMemory = host::TryAllocate(sizeof text - 1);
        std::memcpy(state.textMemory.data(), text, sizeof text - 1);
        state.textBuffer = state.textMemory.data();
        state.textBufferSize = sizeof text - 1;
        state.frontTextAvailable = true;
        IndexFrontText(state);
    }
    ~Package() {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const char* data, std::size_t size) {
        std::ofstream(dir + "/" + name, std::ios::binary).write(data, static_cast<std::streamsize>(size));
        bytes += static_cast<std::int64_t>(size);
    }
};

Package& ThePackage() {
    static Package package;
    return package;
}

void IntegrityTest(benchmark::State& run) {
    Package& package = ThePackage();
    if (package.dir.empty()) return run.SkipWithError("no directory");
    for (auto _ : run) {
        const IntegrityReport report = CheckPackageIntegrity(package.state, package.dir);
        if (report.result != FilesAdded) return run.SkipWithError("the test did not run through");
        benchmark::DoNotOptimize(report.logLines.data());
    }
    run.SetBytesProcessed(run.iterations() * package.bytes);
}

void CatToDevNull(benchmark::State& run) {
    Package& package = ThePackage();
    if (package.dir.empty()) return run.SkipWithError("no directory");
    const std::string command = "cat '" + package.dir + "'/* > /dev/null";
    for (auto _ : run)
        if (std::system(command.c_str()) != 0) return run.SkipWithError("cat failed");
    run.SetBytesProcessed(run.iterations() * package.bytes);
}

// cat runs in a child process, so both are timed by the clock on the wall;
// the pairs alternate so a busy machine weighs on both alike.
BENCHMARK(CatToDevNull)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(IntegrityTest)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(CatToDevNull)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(IntegrityTest)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
