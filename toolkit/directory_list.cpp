#include "toolkit/directory_list.h"

#include <algorithm>

#include "host/find.h"
#include "host/mask.h"
#include "host/paths.h"
#include "toolkit/date_time_mask.h"
#include "toolkit/host_text.h"
#include "toolkit/window.h"

namespace toolkit {
namespace {

constexpr std::size_t kSizeWidth = 10;
constexpr std::size_t kKindWidth = 5;  // "<dir>"

std::string JoinDirectory(const std::string& dir, std::string_view name) {
    std::string path = dir;
    if (path.empty() || path.back() != host::kPathSeparator) path.push_back(host::kPathSeparator);
    path += name;
    return path;
}

std::string RightAligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string SizeText(std::uint64_t size) {
    std::string text = std::to_string(size);
    if (text.size() <= kSizeWidth) return text;
    const char* units = "KMGTPE";
    for (int unit = 0; unit < 6; ++unit) {
        size /= 1024;
        text = std::to_string(size) + units[unit];
        if (text.size() <= kSizeWidth) break;
    }
    return text;
}

// A name of at most width characters: a longer one keeps both ends, where
// names that share a start (versions, extensions) differ.
std::string ShortenInMiddle(const std::string& name, std::size_t width) {
    if (name.size() <= width) return name;
    if (width < 7) return name.substr(0, width);
    const std::size_t tail = (width - 3) / 2;
    const std::size_t head = width - 3 - tail;
    return name.substr(0, head) + "..." + name.substr(name.size() - tail);
}

}  // namespace

DirectoryList::DirectoryList(Context& context, const Rect& interior, const ColourTable& colours, std::size_t budget)
    : PickList(context, interior, colours, 0,
               [this](int index) {
                   return index >= 0 && static_cast<std::size_t>(index) < entries_.size()
                              ? EntryLine(entries_[static_cast<std::size_t>(index)])
                              : std::string();
               }),
      budget_(budget) {
    SetLetterJump(true);
}

void DirectoryList::SetMasks(std::string_view dateMask, std::string_view timeMask) {
    dateMask_ = std::string(dateMask);
    timeMask_ = std::string(timeMask);
}

std::string DirectoryList::SearchPath() const { return JoinDirectory(directory_, mask_); }

int DirectoryList::Fill(std::string_view searchPath) {
    const std::string dirPart = host::DirectoryPart(searchPath);
    std::string mask = host::NamePart(searchPath);
    if (mask.empty()) mask = "*.*";
    const std::string directory = dirPart.empty() ? host::CurrentDirectory() : host::FullPath(dirPart);
    if (directory.empty() || !host::DirectoryExists(directory)) return kErrorNotFound;

    std::vector<DirEntry> found;
    host::FileSearch search;
    host::FoundFile file;
    // Directories are listed whatever the mask, so the user can move
    // between them; the mask selects files.
    bool more = search.First(JoinDirectory(directory, "*"), attributes_, file);
    // A directory search always finds "." and ".." (or, at the root, the
    // root's own entries): finding nothing means the directory could not
    // be read.
    if (!more && (attributes_ & host::kAttrDirectory) != 0) return kErrorAccessDenied;
    for (; more; more = search.Next(file)) {
        DirEntry entry{file.attributes, file.size, file.dosDate, file.dosTime, file.name};
        // The standard filter; the host lists ".." only below the root.
        if (entry.name == "." || (entry.attributes & host::kAttrVolume) != 0) continue;
        if (!entry.IsDirectory() && !host::MatchMask(entry.name, mask)) continue;
        if (filter_ && !filter_(entry)) continue;
        found.push_back(std::move(entry));
    }
    if (order_) std::stable_sort(found.begin(), found.end(), order_);

    // Keep what the budget holds, in the list's order.
    std::size_t used = 0;
    std::size_t kept = 0;
    for (; kept < found.size(); ++kept) {
        const std::size_t cost = kEntryCost + found[kept].name.size();
        if (used + cost > budget_) break;
        used += cost;
    }
    dropped_ = found.size() - kept;
    found.resize(kept);

    directory_ = directory;
    mask_ = mask;
    entries_ = std::move(found);
    longestName_ = 0;
    widestSize_ = kKindWidth;
    for (const DirEntry& entry : entries_) {
        longestName_ = std::max(longestName_, HostToCp437(entry.name).size());
        if (!entry.IsDirectory() && !entry.IsDrive()) widestSize_ = std::max(widestSize_, SizeText(entry.size).size());
    }
    SetCount(static_cast<int>(entries_.size()));
    SetCurrent(0);
    if (header_) {
        // Appended in place: g++ 12 at -O3 warns falsely on " " + text + " ".
        std::string title = " ";
        title += ShortenWithDots(HostToCp437(SearchPath()), kHeaderWidth);
        title += ' ';
        SetTitle(title);
    }
    if (dropped_ > 0 && GetErrorHook())
        GetErrorHook()(kErrorNoMemory, "Directory too large: " + std::to_string(dropped_) + " entries not listed");
    return kErrorNone;
}

const DirEntry* DirectoryList::CurrentEntry() const {
    const int index = Current();
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return nullptr;
    return &entries_[static_cast<std::size_t>(index)];
}

std::string DirectoryList::CurrentPath() const {
    const DirEntry* entry = CurrentEntry();
    return entry == nullptr ? std::string() : host::FullPath(JoinDirectory(directory_, entry->name));
}

int DirectoryList::Run() {
    for (;;) {
        const int command = PickList::Run();
        if (command != kCmdSelect) return command;
        const DirEntry* entry = CurrentEntry();
        if (entry == nullptr) continue;
        if (!entry->IsDirectory()) return kCmdSelect;
        const std::string target = host::FullPath(JoinDirectory(directory_, entry->name));
        const std::string cameFrom = entry->name == ".." ? host::NamePart(directory_) : std::string();
        if (const int error = Fill(JoinDirectory(target, mask_)); error != kErrorNone) {
            lastError_ = error;
            SetLastCommand(kCmdError);
            return kCmdError;
        }
        // Going up, the directory just left stays under the cursor.
        for (std::size_t i = 0; i < entries_.size() && !cameFrom.empty(); ++i)
            if (entries_[i].name == cameFrom) SetCurrent(static_cast<int>(i));
    }
}

std::string DirectoryList::EntryLine(const DirEntry& entry) const {
    const std::size_t dateWidth = DateMaskWidth(dateMask_);
    const std::size_t timeWidth = TimeMaskWidth(timeMask_);
    // The row runs from the list's second column to its right edge.
    const std::size_t room = Interior().Width() > 1 ? static_cast<std::size_t>(Interior().Width() - 1) : 1;
    const std::size_t sizeWidth = std::max(widestSize_, kKindWidth);
    const std::size_t withTime = 1 + sizeWidth + 1 + dateWidth + 1 + timeWidth;
    const std::size_t withDate = 1 + sizeWidth + 1 + dateWidth;
    const std::size_t bare = 1 + sizeWidth;
    bool showDate = true;
    bool showTime = true;
    if (longestName_ + withTime > room) {
        showTime = false;
        if (longestName_ + withDate > room) showDate = false;
    }
    const std::size_t others = showTime ? withTime : showDate ? withDate : bare;
    const std::size_t nameWidth = room > others + 8 ? room - others : 8;

    const std::string name = ShortenInMiddle(HostToCp437(entry.name), nameWidth);
    std::string line = name;
    line.append(nameWidth - name.size() + 1, ' ');
    const char* kind = entry.IsDrive() ? "<drive>" : entry.IsDirectory() ? "<dir>" : nullptr;
    line += RightAligned(kind != nullptr ? std::string(kind) : SizeText(entry.size), sizeWidth);
    if (showDate) line += ' ' + RightAligned(FormatDosDate(dateMask_, entry.dosDate), dateWidth);
    if (showTime) line += ' ' + RightAligned(FormatDosTime(timeMask_, entry.dosTime), timeWidth);
    return line;
}

}  // namespace toolkit
