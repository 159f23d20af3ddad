// CRC-32 over one large buffer in memory, beside its anchors: a plain loop
// that only reads the same bytes, and zlib's CRC. The buffer size in MiB
// comes from KV_CRC_BENCH_MIB (default 1024).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "checksum/crc32.h"

namespace {

std::size_t BufferBytes() {
    const char* mib = std::getenv("KV_CRC_BENCH_MIB");
    const long value = mib ? std::atol(mib) : 1024;
    return static_cast<std::size_t>(value > 0 ? value : 1024) << 20;
}

const std::vector<std::uint64_t>& Buffer() {
    static const std::vector<std::uint64_t> buffer = [] {
        std::vector<std::uint64_t> words(BufferBytes() / sizeof(std::uint64_t));
        std::uint64_t x = 0x9E3779B97F4A7C15u;
        for (auto& w : words) w = x = x * 6364136223846793005u + 1442695040888963407u;
        return words;
    }();
    return buffer;
}

void SetBytes(benchmark::State& run) {
    run.SetBytesProcessed(static_cast<std::int64_t>(run.iterations()) *
                          static_cast<std::int64_t>(Buffer().size() * sizeof(std::uint64_t)));
}

// The anchor: every byte read once, four independent chains so the loop is
// bound by memory, not by one dependency.
void MemoryRead(benchmark::State& run) {
    const std::vector<std::uint64_t>& words = Buffer();
    for (auto _ : run) {
        std::uint64_t a = 0, b = 0, c = 0, d = 0;
        for (std::size_t i = 0; i + 4 <= words.size(); i += 4) {
            a ^= words[i], b ^= words[i + 1], c ^= words[i + 2], d ^= words[i + 3];
        }
        benchmark::DoNotOptimize(a ^ b ^ c ^ d);
    }
    SetBytes(run);
}

void Crc32InUse(benchmark::State& run) {
    const std::vector<std::uint64_t>& words = Buffer();
    run.SetLabel(::Crc32Kernel());
    for (auto _ : run)
        benchmark::DoNotOptimize(Crc32Update(words.data(), words.size() * sizeof(std::uint64_t), 0xFFFFFFFFu));
    SetBytes(run);
}

void Crc32Zlib(benchmark::State& run) {
    const std::vector<std::uint64_t>& words = Buffer();
    for (auto _ : run)
        benchmark::DoNotOptimize(Crc32UpdateZlib(words.data(), words.size() * sizeof(std::uint64_t), 0xFFFFFFFFu));
    SetBytes(run);
}

BENCHMARK(MemoryRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Crc32InUse)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Crc32Zlib)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
