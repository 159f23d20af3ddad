/*
 * Checks the packing-list integrity test. CheckPackageIntegrity compares the file lines of the
 * text's Packing List section with lines built from the package directory, and reports a result,
 * log lines and errors. TestPackingList writes those lines to a log file, JudgeIntegrity weighs a
 * result against the record's flags, and ComputeFileCrc checksums one file. Each test starts from
 * three files with fixed contents and local times, so the lines built for them equal kReadme,
 * kProg and kData.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audit/package_tests.h"
#include "integrity_fixture.h"
#include "package/package_files.h"

namespace {

using Lines = std::vector<std::string>;

// The base package: three files whose lines below are what the author's
// packing list holds for them.
const std::string kReadme = "       README.TXT        9   7-Dec-1994  01:05p   CBF43926";
const std::string kProg = "         PROG.COM        3   1-Jan-2000  12:30a   352441C2";
const std::string kData = "         DATA.           1  31-Dec-1999  11:59p   E8B7BE43";
// GONE.EXE is never created, so listing it always gives a Removed line.
const std::string kGone = "         GONE.EXE      100   1-Jan-1995  10:00a   12345678";

class IntegrityCheck : public ::testing::Test {
protected:
    // prog.com is created in lower case yet matches kProg, because names built from the directory
    // are upper-cased; DATA, having no extension, prints as "DATA.".
    void SetUp() override {
        package.File("README.TXT", "123456789", testsupport::LocalTime(1994, 12, 7, 13, 5));
        package.File("prog.com", "abc", testsupport::LocalTime(2000, 1, 1, 0, 30));
        package.File("DATA", "a", testsupport::LocalTime(1999, 12, 31, 23, 59));
    }
    // Lifts any allocation limit a test set, so it cannot spill into later tests.
    void TearDown() override { host::SetAllocationLimit(std::nullopt); }

    // Extra files share README.TXT's time; created empty, they show size 0 and CRC 00000000.
    void Extra(const std::string& name, std::string_view contents = "") {
        package.File(name, contents, testsupport::LocalTime(1994, 12, 7, 13, 5));
    }

    testsupport::PackageDirectory package;
};

struct Case {
    const char* what;
    std::vector<std::string> extraFiles;  // empty, dated 7-Dec-1994 13:05
    Lines packingList;
    IntegrityResult result;
    Lines log;
};

// The comparison is on the exact text of each line's first 58 columns, so case and spacing count.
// A line is a file line only if it is long enough and has a dot in column 14. Added files are
// ordered by extension and then name (NOEXT, Z.COM, A.DOC, B.DOC). MORVANTE.DIZ is skipped when
// unlisted and compared with CRC 00000000 when listed. Removed outranks Changed and Added in the
// result.
TEST_F(IntegrityCheck, PackingListAgainstTheDirectory) {
    const Case cases[] = {
        {"the list names exactly the files, among free text and rulers",
         {},
         {kReadme, "", "  a ruler ------", kProg, kData},
         Unchanged,
         {}},
        {"added files come in extension, then name order",
         {"b.doc", "A.DOC", "Z.COM", "NOEXT"},
         {kReadme, kProg, kData},
         FilesAdded,
         {"   Added:         NOEXT.           0   7-Dec-1994  01:05p   00000000",
          "   Added:             Z.COM        0   7-Dec-1994  01:05p   00000000",
          "   Added:             A.DOC        0   7-Dec-1994  01:05p   00000000",
          "   Added:             B.DOC        0   7-Dec-1994  01:05p   00000000"}},
        {"the package file gets neither a CRC nor an Added line",
         {"morvante.diz"},
         {kReadme, kProg, kData},
         Unchanged,
         {}},
        {"a listed package file is compared with CRC 00000000",
         {"MORVANTE.DIZ"},
         {kReadme, kProg, kData, "     MORVANTE.DIZ        0   7-Dec-1994  01:05p   FFFFFFFF"},
         FilesChanged,
         {"   Changed:    MORVANTE.DIZ        0   7-Dec-1994  01:05p   FFFFFFFF",
          "        to:    MORVANTE.DIZ        0   7-Dec-1994  01:05p   00000000"}},
        {"a lower-case line is removed, its file added",
         {},
         {"       readme.txt        9   7-Dec-1994  01:05p   CBF43926", kProg, kData},
         FilesRemoved,
         {"   Removed:      readme.txt        9   7-Dec-1994  01:05p   CBF43926",
          "   Added:        README.TXT        9   7-Dec-1994  01:05p   CBF43926"}},
        {"a spacing difference is a change",
         {},
         {"       README.TXT 9          7-Dec-1994  01:05p   CBF43926", kProg, kData},
         FilesChanged,
         {"   Changed:      README.TXT 9          7-Dec-1994  01:05p   CBF43926",
          "        to:      README.TXT        9   7-Dec-1994  01:05p   CBF43926"}},
        {"short lines and lines without the dot in column 14 are not file lines",
         {},
         {"README.TXT", "       README_TXT        9   7-Dec-1994  01:05p   CBF43926", kProg, kData},
         FilesAdded,
         {"   Added:        README.TXT        9   7-Dec-1994  01:05p   CBF43926"}},
        {"text after column 58 is not compared",
         {},
         {kReadme + "   (the manual)", kProg, kData},
         Unchanged,
         {}},
        {"a file listed twice is compared twice",
         {},
         {kReadme, kProg, kData, "       README.TXT        9   7-Dec-1994  01:05p   00000000"},
         FilesChanged,
         {"   Changed:      README.TXT        9   7-Dec-1994  01:05p   00000000",
          "        to:      README.TXT        9   7-Dec-1994  01:05p   CBF43926"}},
        {"the worst finding decides; the log keeps packing-list order, then the added files",
         {"NEW.TXT"},
         {kGone, "       README.TXT        9   7-Dec-1994  01:05p   00000001", kProg, kData},
         FilesRemoved,
         {"   Removed:        GONE.EXE      100   1-Jan-1995  10:00a   12345678",
          "   Changed:      README.TXT        9   7-Dec-1994  01:05p   00000001",
          "        to:      README.TXT        9   7-Dec-1994  01:05p   CBF43926",
          "   Added:           NEW.TXT        0   7-Dec-1994  01:05p   00000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : c.extraFiles) Extra(name);
        package.PackingList(c.packingList);
        const IntegrityReport report = package.Check();
        EXPECT_EQ(report.result, c.result);
        EXPECT_EQ(report.logLines, c.log);
        EXPECT_TRUE(report.errors.empty());
        // The case's extra files are removed so they cannot leak into the next case; the packing
        // list itself is replaced at the top of each case.
        for (const std::string& name : c.extraFiles) std::filesystem::remove(package.dir / name);
    }
}

}  // namespace

namespace {

// Text without a banner spelled exactly Packing List gives no list, so every file is Added with
// its real CRC. The package file MORVANTE.DIZ is still left out.
TEST_F(IntegrityCheck, WithoutAPackingListEveryFileButThePackageFileIsAdded) {
    Extra("MORVANTE.DIZ", "x");
    const Lines allAdded = {"   Added:          DATA.           1  31-Dec-1999  11:59p   E8B7BE43",
                            "   Added:          PROG.COM        3   1-Jan-2000  12:30a   352441C2",
                            "   Added:        README.TXT        9   7-Dec-1994  01:05p   CBF43926"};
    for (const char* text : {"===== Product Information =====\r\nNo list here.\r\n",
                             // The index finds a banner in any case; the comparison does not.
                             "===== packing list =====\r\n        Filename\r\n"
                             "       README.TXT        9   7-Dec-1994  01:05p   CBF43926\r\n"}) {
        package.Text(text);
        const IntegrityReport report = package.Check();
        EXPECT_EQ(report.result, FilesAdded);
        EXPECT_EQ(report.logLines, allAdded);
    }
}

TEST_F(IntegrityCheck, FailuresStopTheTestButStillLogTheFilesFound) {
    package.PackingList({kReadme, kProg, kData});
    // No read buffer, not even the smallest: the first file (in sort order)
    // fails. The text portion already holds some of the limit.
    constexpr std::size_t kLarge = std::size_t{1} << 30;
    host::SetAllocationLimit(kLarge);
    // The new limit is kLarge minus FreeMemory(), which is the part already in use under the large
    // limit, plus kSmallestCrcBuffer minus one.
    host::SetAllocationLimit(kLarge - host::FreeMemory() + kSmallestCrcBuffer - 1);
    IntegrityReport report = package.Check();
    EXPECT_EQ(report.result, NotPerformed);
    // Even when the test stops, every file found is logged as Added with CRC 00000000, whether
    // listed or not.
    EXPECT_EQ(report.errors, Lines{"Unable to compute CRC for DATA."});
    EXPECT_EQ(report.logLines,
              (Lines{"   Added:          DATA.           1  31-Dec-1999  11:59p   00000000",
                     "   Added:          PROG.COM        3   1-Jan-2000  12:30a   00000000",
                     "   Added:        README.TXT        9   7-Dec-1994  01:05p   00000000"}));

    // A zero limit fails before any file is logged, and the error names TestPackingList.
    host::SetAllocationLimit(0);
    report = package.Check();
    EXPECT_EQ(report.result, NotPerformed);
    EXPECT_EQ(report.errors, Lines{"Out of memory in TestPackingList"});
    EXPECT_TRUE(report.logLines.empty());
    // The limit is lifted here because the checks that follow must not fail for lack of memory.
    host::SetAllocationLimit(std::nullopt);

    report = CheckPackageIntegrity(package.state, package.dir / "missing");
    EXPECT_EQ(report.result, NotPerformed);
    EXPECT_EQ(report.errors, Lines{"Unable to read package directory: " + package.dir / "missing"});

    package.state.frontTextAvailable = false;
    report = package.Check();
    EXPECT_EQ(report.errors, Lines{"Limited memory; packing list not available"});
}

// Dot-files, subdirectories and a symbolic link whose target is missing produce no Added line.
TEST_F(IntegrityCheck, HiddenFilesAndDirectoriesAreNotPackageFiles) {
    Extra(".hidden");
    std::filesystem::create_directory(package.dir / "SUBDIR");
    std::filesystem::create_symlink(package.dir / "nowhere", package.dir / "DANGLING.LNK");
    package.PackingList({kReadme, kProg, kData});
    const IntegrityReport report = package.Check();
    EXPECT_EQ(report.result, Unchanged);
    EXPECT_TRUE(report.logLines.empty());
}

// Reads raw bytes, so the log's CR LF endings survive for comparison.
std::string FileText(const std::string& path) {
    const std::vector<unsigned char> bytes = testsupport::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// TestPackingList writes the report's lines, each ending in CR LF, into the named file. DATA is
// Added here because this list omits kData.
TEST_F(IntegrityCheck, PackingLogBytes) {
    testsupport::TempDir temp;
    package.PackingList({kGone, "       README.TXT        9   7-Dec-1994  01:05p   00000001", kProg});
    const std::string log = temp / "PACKING.LOG";
    // A stale log that is a link to another file: replaced, never followed.
    testsupport::WriteText(temp / "victim", "keep");
    std::filesystem::create_symlink(temp / "victim", log);
    EXPECT_EQ(TestPackingList(package.state, log), FilesRemoved);
    EXPECT_EQ(FileText(log),
              "   Removed:        GONE.EXE      100   1-Jan-1995  10:00a   12345678\r\n"
              "   Changed:      README.TXT        9   7-Dec-1994  01:05p   00000001\r\n"
              "        to:      README.TXT        9   7-Dec-1994  01:05p   CBF43926\r\n"
              "   Added:          DATA.           1  31-Dec-1999  11:59p   E8B7BE43\r\n");
    EXPECT_EQ(FileText(temp / "victim"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(log));
    // A symbolic link already at the path is replaced by a regular file readable and writable only
    // by its owner, and the link's target keeps its contents.
    EXPECT_EQ(std::filesystem::status(log).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Unchanged: the log is written, empty.
    package.PackingList({kReadme, kProg, kData});
    EXPECT_EQ(TestPackingList(package.state, log), Unchanged);
    // An Unchanged result still truncates the file to empty.
    EXPECT_EQ(FileText(log), "");
}

// The log sits in the package directory, so it is itself an Added file of size 0, its old contents
// already gone when the directory is read.
TEST_F(IntegrityCheck, LogInsideThePackageDirectoryIsAnAddedEmptyFile) {
    package.PackingList({kReadme, kProg, kData});
    const std::string log = package.dir / "PACKING.LOG";
    testsupport::WriteText(log, "an old log with contents");
    EXPECT_EQ(TestPackingList(package.state, log), FilesAdded);
    const std::string text = FileText(log);
    // The 70 bytes are 10 for the label, 58 for the entry and 2 for CR LF. The date and time
    // between the checked ends depend on when the log was written, so they are not compared.
    ASSERT_EQ(text.size(), 70u) << text;
    EXPECT_EQ(text.substr(0, 38), "   Added:       PACKING.LOG        0  ");
    EXPECT_EQ(text.substr(text.size() - 13), "   00000000\r\n");
}

// When the log's directory is missing, or the text portion is unavailable, the result is
// NotPerformed and no log file is created.
TEST_F(IntegrityCheck, NoLogWhenTheTestCannotStart) {
    testsupport::TempDir temp;
    package.PackingList({kReadme});
    EXPECT_EQ(TestPackingList(package.state, temp / "no-such-dir/PACKING.LOG"), NotPerformed);
    package.state.frontTextAvailable = false;
    EXPECT_EQ(TestPackingList(package.state, temp / "PACKING.LOG"), NotPerformed);
    EXPECT_FALSE(std::filesystem::exists(temp / "PACKING.LOG"));
}

TEST_F(IntegrityCheck, VerdictWeighsTheAuthorsTerms) {
    struct Verdict {
        IntegrityResult result;
        const char* flag;  // set in the record, or none
        bool isError;
        const char* text;
        bool showLog;
    };
    // Unchanged is no error and shows no log; NotPerformed is an error without a log. Added files
    // break the terms under gmp but not gmf. Changed files break them under gmf, and removed files
    // under gmp. With no flag, every finding is allowed.
    const Verdict verdicts[] = {
        {Unchanged, "gmp", false, "Package appears to be unchanged since release by author", false},
        {FilesAdded, nullptr, true, "Files have been added; allowed by author copyright", true},
        {FilesAdded, "gmf", true, "Files have been added; allowed by author copyright", true},
        {FilesAdded, "gmp", true, "Files have been added in violation of author copyright", true},
        {FilesChanged, nullptr, true, "Files have been deleted or changed; allowed by author copyright", true},
        {FilesChanged, "gmf", true, "Files have been deleted or changed in violation of author copyright", true},
        {FilesRemoved, "gmp", true, "Files have been deleted or changed in violation of author copyright", true},
        {FilesRemoved, nullptr, true, "Files have been deleted or changed; allowed by author copyright", true},
        {NotPerformed, nullptr, true, "Unable to perform package integrity test", false},
    };
    for (const Verdict& v : verdicts) {
        testsupport::PackageDirectory record;
        // Flag makes a record on demand, but the rows without a flag still need one, so it is made
        // here.
        ASSERT_TRUE(AllocateRecord(record.state));
        if (v.flag) record.Flag(v.flag);
        const IntegrityVerdict verdict = JudgeIntegrity(record.state, v.result);
        EXPECT_EQ(verdict.isError, v.isError) << v.text;
        EXPECT_EQ(verdict.text, v.text) << (v.flag ? v.flag : "no flag");
        EXPECT_EQ(verdict.showLog, v.showLog) << v.text;
    }
}

}  // namespace

namespace {

// ComputeFileCrc returns true on failure and false on success. It updates the running value passed
// in, so starting from all ones and inverting gives the finished checksum. README.TXT holds
// 123456789 and yields the CBF43926 found in kReadme.
TEST_F(IntegrityCheck, FileCrcByPathIsTheStandardCrcAndLeavesTheValueOnFailure) {
    std::uint32_t crc = 0xFFFFFFFFu;
    EXPECT_FALSE(ComputeFileCrc(package.dir / "readme.txt", crc));  // found ignoring case
    EXPECT_EQ(~crc, 0xCBF43926u);
    crc = 0x1234u;
    EXPECT_TRUE(ComputeFileCrc(package.dir / "MISSING.TXT", crc));
    EXPECT_TRUE(ComputeFileCrc(package.dir.path(), crc));  // a directory is no file
    EXPECT_EQ(crc, 0x1234u);
}

}  // namespace
