#pragma once

#include <cstddef>
#include <cstdint>

// One step of ZIP's CRC-32 (reflected 0xEDB88320). Callers preset the
// register to 0xFFFFFFFF and complement the final value.
std::uint32_t Crc32Update(const void* bytes, std::size_t count, std::uint32_t crc);

// The same step by zlib alone, whichever kernel Crc32Update uses; kept for
// the comparison in tests and benchmarks.
std::uint32_t Crc32UpdateZlib(const void* bytes, std::size_t count, std::uint32_t crc);

// The name of the kernel behind Crc32Update: "ISA-L" or "zlib".
const char* Crc32Kernel();
