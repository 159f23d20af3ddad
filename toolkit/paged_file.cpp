#include "toolkit/paged_file.h"

#include "host/find.h"

namespace toolkit {

bool PagedFile::Reserve(std::size_t budget) {
    cache_.reset();
    slots_.clear();
    if (budget < kMinimumBudget) return false;
    // At least four blocks, so a screen spread over a block boundary and a
    // look-back for a line start do not evict each other.
    blockSize_ = 4096;
    while (blockSize_ > 256 && budget / blockSize_ < 4) blockSize_ /= 2;
    const std::size_t count = budget / blockSize_;
    cache_ = host::TryAllocate(count * blockSize_);
    if (!cache_) return false;
    slots_.assign(count, Slot{});
    return true;
}

bool PagedFile::Open(std::string_view path) {
    Close();
    if (!cache_) return false;
    host::FoundFile info;
    if (!host::GetFileInfo(path, info)) return false;
    if (info.attributes & (host::kAttrDirectory | host::kAttrSystem)) return false;
    file_ = host::File::OpenRead(path);
    if (!file_.IsOpen()) return false;
    const std::int64_t size = file_.Size();
    if (size < 0) {
        Close();
        return false;
    }
    size_ = static_cast<std::uint64_t>(size);
    return true;
}

void PagedFile::Close() {
    file_ = host::File();
    for (Slot& slot : slots_) slot = Slot{};
    size_ = 0;
    clock_ = 0;
    bytesRead_ = 0;
    lastSlot_ = 0;
    failed_ = false;
}

std::size_t PagedFile::Load(std::uint64_t block) {
    std::size_t victim = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].valid) {
            victim = i;
            break;
        }
        if (slots_[i].lastUse < slots_[victim].lastUse) victim = i;
    }
    Slot& slot = slots_[victim];
    slot.valid = false;
    const std::uint64_t offset = block * blockSize_;
    std::size_t want = blockSize_;
    if (size_ - offset < want) want = static_cast<std::size_t>(size_ - offset);
    std::uint8_t* data = cache_.data() + victim * blockSize_;
    std::size_t got = 0;
    if (file_.Seek(offset)) {
        while (got < want) {
            const std::size_t n = file_.Read(data + got, want - got);
            if (n == 0) break;
            got += n;
        }
    }
    bytesRead_ += got;
    // A file that shrank or failed under us: what is missing reads as 0.
    if (got < want) {
        failed_ = true;
        for (std::size_t i = got; i < want; ++i) data[i] = 0;
    }
    slot.block = block;
    slot.length = want;
    slot.valid = true;
    return victim;
}

std::size_t PagedFile::Read(std::uint64_t pos, std::span<std::uint8_t> into) {
    if (pos >= size_ || !file_.IsOpen() || !file_.Seek(pos)) return 0;
    std::size_t want = into.size();
    if (size_ - pos < want) want = static_cast<std::size_t>(size_ - pos);
    std::size_t got = 0;
    while (got < want) {
        const std::size_t n = file_.Read(into.data() + got, want - got);
        if (n == 0) break;
        got += n;
    }
    bytesRead_ += got;
    return got;
}

std::uint8_t PagedFile::ByteAt(std::uint64_t pos) {
    if (pos >= size_ || slots_.empty()) return 0;
    const std::uint64_t block = pos / blockSize_;
    std::size_t index = lastSlot_;
    if (!(slots_[index].valid && slots_[index].block == block)) {
        index = slots_.size();
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].valid && slots_[i].block == block) {
                index = i;
                break;
            }
        if (index == slots_.size()) index = Load(block);
        slots_[index].lastUse = ++clock_;
        lastSlot_ = index;
    }
    return cache_.data()[index * blockSize_ + static_cast<std::size_t>(pos - block * blockSize_)];
}

}  // namespace toolkit
