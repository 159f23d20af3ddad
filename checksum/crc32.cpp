#include "checksum/crc32.h"

#include <zlib.h>

#ifdef KELVASTO_HAVE_ISAL
#include <isa-l/crc.h>
#endif

// Both libraries preset and complement inside the call; the program's
// register is kept uncomplemented between steps, so each call undoes that.

std::uint32_t Crc32UpdateZlib(const void* bytes, std::size_t count, std::uint32_t crc) {
    if (count == 0) return crc;
    return ~static_cast<std::uint32_t>(::crc32_z(~crc, static_cast<const Bytef*>(bytes), count));
}

#ifdef KELVASTO_HAVE_ISAL

std::uint32_t Crc32Update(const void* bytes, std::size_t count, std::uint32_t crc) {
    if (count == 0) return crc;
    return ~::crc32_gzip_refl(~crc, static_cast<const unsigned char*>(bytes), count);
}

const char* Crc32Kernel() { return "ISA-L"; }

#else

std::uint32_t Crc32Update(const void* bytes, std::size_t count, std::uint32_t crc) {
    return Crc32UpdateZlib(bytes, count, crc);
}

const char* Crc32Kernel() { return "zlib"; }

#endif
