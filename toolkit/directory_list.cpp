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
constexpr char kCutMark = '\xAF';  // », where a long name is cut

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

}  // namespace

DirectoryList::DirectoryList(Context& context, const Rect& interior, const ColourTable& colours, std::size_t budget)
    : PickList(context, interior, colours, 0,
               [this](int index) {
                   return index >= 0 && static_cast<std::size_t>(index) < entries_.size()
                              ? EntryLine(entries_[static_cast<std::size_t>(index)])
                              : std::string();
               }),
      budget_(budget) {}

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
    for (bool more = search.First(JoinDirectory(directory, "*"), attributes_, file); more;
         more = search.Next(file)) {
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
        if (Fill(JoinDirectory(target, mask_)) != kErrorNone) {
            if (GetErrorHook()) GetErrorHook()(kErrorNotFound, "Unable to read directory");
            continue;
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
    const std::size_t fixed = 1 + kSizeWidth + 1 + dateWidth + 1 + timeWidth;
    const std::size_t nameWidth = room > fixed + 8 ? room - fixed : 8;

    std::string name = HostToCp437(entry.name);
    if (name.size() > nameWidth) {
        name.resize(nameWidth - 1);
        name.push_back(kCutMark);
    }
    std::string line = name;
    line.append(nameWidth - name.size() + 1, ' ');
    const char* kind = entry.IsDrive() ? "<drive>" : entry.IsDirectory() ? "<dir>" : nullptr;
    line += RightAligned(kind != nullptr ? std::string(kind) : SizeText(entry.size), kSizeWidth);
    line += ' ';
    line += RightAligned(FormatDosDate(dateMask_, entry.dosDate), dateWidth);
    line += ' ';
    line += RightAligned(FormatDosTime(timeMask_, entry.dosTime), timeWidth);
    return line;
}

}  // namespace toolkit
