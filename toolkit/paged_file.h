#pragma once
// A file read through a small cache of blocks, so that a file of any size
// is viewed within a fixed memory budget: only the blocks near what is on
// the screen are ever held.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/file.h"
#include "host/memory.h"
#include "toolkit/text_source.h"

namespace toolkit {

class PagedFile final : public TextSource {
public:
    // The smallest budget that still pages sensibly.
    static constexpr std::size_t kMinimumBudget = 1024;

    // Takes the cache's memory, at most budget bytes; false when the budget
    // is too small or the memory cannot be had.
    bool Reserve(std::size_t budget);
    // Opens a regular file for viewing; false when it cannot be opened or
    // is not a regular file (a pipe or a device would never end).
    bool Open(std::string_view path);
    void Close();
    bool IsOpen() const { return file_.IsOpen(); }

    std::uint64_t Size() const override { return size_; }
    std::uint8_t ByteAt(std::uint64_t pos) override;
    bool Failed() const override { return failed_; }
    // Straight from the file, past the cache: a long pass must not evict
    // what is on the screen.
    std::size_t Read(std::uint64_t pos, std::span<std::uint8_t> into) override;

    std::size_t CacheBytes() const { return cache_.size(); }
    // Bytes read from disk since the file was opened.
    std::uint64_t BytesRead() const { return bytesRead_; }

private:
    struct Slot {
        std::uint64_t block = 0;
        std::size_t length = 0;
        std::uint64_t lastUse = 0;
        bool valid = false;
    };

    std::size_t Load(std::uint64_t block);

    host::File file_;
    host::FallibleBuffer cache_;
    std::size_t blockSize_ = 0;
    std::vector<Slot> slots_;
    std::uint64_t size_ = 0;
    std::uint64_t clock_ = 0;
    std::uint64_t bytesRead_ = 0;
    std::size_t lastSlot_ = 0;
    bool failed_ = false;
};

}  // namespace toolkit
