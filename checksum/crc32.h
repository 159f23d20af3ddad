#pragma once

#include <cstddef>
#include <cstdint>

// One step of ZIP's CRC-32 (reflected 0xEDB88320). Callers preset the
// register to 0xFFFFFFFF and complement the final value.
std::uint32_t Crc32Update(const void* bytes, std::size_t count, std::uint32_t crc);
