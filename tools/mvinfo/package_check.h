#pragma once
// One package loaded exactly as the program loads it, with the messages
// the program would show in boxes kept as text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "package/package_state.h"

inline constexpr char kOkStatus[] = "ok";
inline constexpr char kFileIdDizStatus[] = "FILE_ID.DIZ (not a MORVANTE file)";

struct CategoryReport {
    std::string code;  // the eight digits the product view shows
    std::vector<std::string> descriptions;
};

// Loads into the one package state of the run (the shell's, which the
// views read); loading another package frees the one before, as the
// program does. One check at a time.
class PackageCheck {
public:
    explicit PackageCheck(std::string programDir);
    ~PackageCheck();
    PackageCheck(const PackageCheck&) = delete;
    PackageCheck& operator=(const PackageCheck&) = delete;

    // True when the package is loaded (warnings included).
    bool Load(const std::string& path);

    bool Loaded() const { return loaded_; }
    const std::vector<std::string>& Messages() const { return messages_; }
    // "ok", or the load's messages joined by "; ".
    std::string Status() const;

    PackageState& State();

    // The first line of a record value at full width, as code page 437
    // bytes; empty when absent.
    std::string Value(std::string_view code);
    // The product's categories, those with a code.
    std::vector<CategoryReport> Categories();

private:
    std::string programDir_;
    bool loaded_ = false;
    std::vector<std::string> messages_;
};
