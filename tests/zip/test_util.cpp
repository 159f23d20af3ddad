#include "test_util.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include <stdlib.h>

#include "checksum/crc32.h"

namespace ziptest {

Bytes LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void SaveFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path TestData(const std::string& name) {
    return std::filesystem::path(KELVASTO_TESTDATA) / "zip" / name;
}

std::uint32_t Crc(const Bytes& bytes) { return ~Crc32Update(bytes.data(), bytes.size(), 0xFFFFFFFFu); }

Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes out(size);
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
    return out;
}

Bytes SampleText(std::size_t size, std::uint32_t seed) {
    static const char* const kWords[] = {"the ",   "package ", "author ", "register ", "shareware ", "disk ",
                                         "vendor ", "order ",  "price ",  "support ",  "version ",   "\r\n",
                                         "\x90",    "MORVANTE ", "of ",   "and "};
    std::mt19937 rng(seed);
    Bytes out;
    out.reserve(size + 16);
    while (out.size() < size) {
        const std::string w = kWords[rng() % std::size(kWords)];
        out.insert(out.end(), w.begin(), w.end());
    }
    out.resize(size);
    return out;
}

void Put16At(Bytes& b, std::size_t at, std::uint16_t v) {
    b.at(at) = static_cast<std::uint8_t>(v);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

void Put32At(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16At(b, at, static_cast<std::uint16_t>(v));
    Put16At(b, at + 2, static_cast<std::uint16_t>(v >> 16));
}

std::size_t EndRecordOffset(const Bytes& archive) { return archive.size() - 22; }

std::size_t DirectoryOffset(const Bytes& archive) {
    const std::size_t end = EndRecordOffset(archive);
    return archive[end + 16] | (archive[end + 17] << 8) | (archive[end + 18] << 16) |
           (static_cast<std::size_t>(archive[end + 19]) << 24);
}

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvzipXXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (!host::ChangeDirectory(path_.string())) throw std::runtime_error("cannot enter scratch directory");
}

ScratchDirectory::~ScratchDirectory() {
    // The guard puts the old directory back after this body runs; leave
    // the scratch one first so it can go.
    std::error_code ignored;
    host::ChangeDirectory(guard_.Saved());
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ziptest
