#include "viewers/directory_order.h"

std::string_view NameExtension(std::string_view name) {
    const std::size_t dot = name.find('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// string_view compares characters as unsigned bytes, which is byte order.
bool DirectoryEntryBefore(const toolkit::DirEntry& a, const toolkit::DirEntry& b) {
    if (a.IsDrive() != b.IsDrive()) return a.IsDrive();
    if (a.IsDirectory() != b.IsDirectory()) return a.IsDirectory();
    // The way up stands first, where the eye looks for it.
    const bool aUp = a.name == "..";
    const bool bUp = b.name == "..";
    if (aUp != bUp) return aUp;
    const std::string_view ea = NameExtension(a.name);
    const std::string_view eb = NameExtension(b.name);
    if (ea != eb) return ea < eb;
    return std::string_view(a.name) < std::string_view(b.name);
}
