#pragma once
// A directory list: the entries of one directory that a mask selects, each
// with its size (or "<dir>"), date and time, sorted by the caller's order
// and passed through the caller's filter. Enter on a directory changes into
// it and refills the list; Enter on a file ends the run with kCmdSelect.
// The list follows directories itself: the process's current directory is
// never changed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/directory_entry.h"
#include "toolkit/pick_list.h"

namespace toolkit {

class DirectoryList final : public PickList {
public:
    using Order = std::function<bool(const DirEntry& a, const DirEntry& b)>;
    using Filter = std::function<bool(const DirEntry& entry)>;  // true keeps it

    static constexpr std::size_t kHeaderWidth = 28;
    // What one entry costs of the memory budget besides its name.
    static constexpr std::size_t kEntryCost = 24;

    DirectoryList(Context& context, const Rect& interior, const ColourTable& colours, std::size_t budget);

    void SetOrder(Order order) { order_ = std::move(order); }
    // A filter of the caller's, applied after the standard one (which
    // leaves out ".", volume labels and ".." at the root).
    void SetFilter(Filter filter) { filter_ = std::move(filter); }
    void SetSearchAttributes(std::uint8_t attributes) { attributes_ = attributes; }
    void SetMasks(std::string_view dateMask, std::string_view timeMask);
    // Shows the search path in the top border.
    void SetHeader(bool shown) { header_ = shown; }

    // Reads the directory of a search path ("dir/mask" or a bare mask for
    // the current directory). 0 on success, else a toolkit error number;
    // the list is unchanged on failure.
    int Fill(std::string_view searchPath);

    // Runs until a file is picked (kCmdSelect), ESC (kCmdQuit), or an error
    // (kCmdError: a directory chosen in the list could not be read; its
    // number is LastError(), and the caller reports it).
    int Run();
    int LastError() const { return lastError_; }

    const std::string& Directory() const { return directory_; }
    const std::string& Mask() const { return mask_; }
    std::string SearchPath() const;
    const std::vector<DirEntry>& Entries() const { return entries_; }
    // The current entry and its full path, after a select.
    const DirEntry* CurrentEntry() const;
    std::string CurrentPath() const;
    // Entries the budget had no room for at the last fill.
    std::size_t Dropped() const { return dropped_; }

    // The row an entry shows: name, size or "<dir>", date and time. Names
    // take the room the other columns leave; when the longest name does
    // not fit, the time and then the date make way, and a name still too
    // long keeps its start and its end around "...".
    std::string EntryLine(const DirEntry& entry) const;

private:
    std::size_t budget_;
    Order order_;
    Filter filter_;
    std::uint8_t attributes_ = 0x37;
    std::string dateMask_ = "MM/dd/yyyy";
    std::string timeMask_ = "Hh:mmt";
    bool header_ = false;
    std::string directory_;
    std::string mask_;
    std::vector<DirEntry> entries_;
    std::size_t dropped_ = 0;
    std::size_t longestName_ = 0;
    std::size_t widestSize_ = 0;
    int lastError_ = 0;
};

}  // namespace toolkit
