#pragma once
// A package directory on disk and a package state whose text portion holds
// a packing list, for the integrity test without the shell.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <string>
#include <vector>

#include "audit/integrity_check.h"
#include "package/field_store.h"
#include "package/package_state.h"
#include "support/package_fixture.h"
#include "support/temp_dir.h"

namespace testsupport {

// A local time, so the DOS date and time do not depend on the time zone.
inline std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
    t.tm_hour = hour, t.tm_min = minute, t.tm_isdst = -1;
    return std::mktime(&t);
}

inline void SetModified(const std::string& path, std::time_t when) {
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

class PackageDirectory {
public:
    PackageDirectory() { ::InitPackageState(state); }

    // A file with fixed contents and time.
    void File(const std::string& name, std::string_view contents, std::time_t when) {
        WriteText(dir / name, contents);
        SetModified(dir / name, when);
    }

    // The text portion as the load leaves it in memory: the text, its
    // Ctrl-Z, indexed.
    void Text(const std::string& text) {
        state.fileDir = dir.path();
        ASSERT_TRUE(HoldFrontText(state, text + '\x1A'));
    }

    // The text with a packing list made of the given lines.
    void PackingList(const std::vector<std::string>& lines) {
        std::string text =
            "===== Product Information =====\r\nA program.\r\n"
            "===== Packing List =====\r\nThe files of the package:\r\n\r\n"
            "        Filename    Size         Date      Time      CRC\r\n"
            "        ========    ====         ====      ====      ===\r\n";
        for (const std::string& line : lines) text += line + "\r\n";
        text += "\r\n===== Installation =====\r\n       LATER.TXT        9   7-Dec-1994  01:05p   CBF43926\r\n";
        Text(text);
    }

    void Store(std::string_view code, std::string_view value) {
        if (!state.record) {
            ASSERT_TRUE(AllocateRecord(state));
        }
        ASSERT_EQ(StoreField(*state.record, nullptr, code, value), StoreDone) << code;
    }
    void Flag(std::string_view code) { Store(code, "yes"); }

    IntegrityReport Check() { return CheckPackageIntegrity(state, dir.path()); }

    TempDir dir;
    PackageState state;
};

}  // namespace testsupport
