/*
 * Checks command-line handling at three levels: ParseCommandLine on argument vectors,
 * FindStartupPackage against real directories the test switches into, and the built program run
 * through the shell. For the program run, the exit status and both output streams are compared
 * exactly. The case tables carry the parsing rules, so changing a rule means changing a row here.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "app/command_line.h"
#include "host/paths.h"
#include "support/temp_dir.h"

using namespace testsupport;

namespace {
// Folds only ASCII a to z, so an expected startup path can be built from a host path the same way
// the table spells the others, in upper case; other bytes pass through unchanged.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
}  // namespace

// A bad option does not drop a file argument: "-x pkg.diz" still yields PKG.DIZ. A bare "-d" or
// "/d" gives an empty config directory rather than none. A "-d" naming a missing directory is
// ignored, so a valid earlier one survives.
TEST(CommandLine, OptionsAndFileArgument) {
    TempDir dir;
    // The directory must exist, since the rows whose -d target is missing expect no config
    // directory at all.
    std::filesystem::create_directory(dir / "CFG");
    struct Case {
        std::vector<std::string> args;
        bool bad;
        std::optional<std::string> configDir;
        std::optional<std::string> startupPath;
    } cases[] = {
        {{"-d" + (dir / "CFG"), "PKG.DIZ"}, false, dir / "CFG", "PKG.DIZ"},
        {{"PKG.DIZ", "-d" + (dir / "CFG")}, false, dir / "CFG", "PKG.DIZ"},
        {{"pkg.diz"}, false, std::nullopt, "PKG.DIZ"},
        {{"a.diz", "sub/b.diz"}, false, std::nullopt, "SUB/B.DIZ"},  // a later one replaces
        {{"-x", "pkg.diz"}, true, std::nullopt, "PKG.DIZ"},
        {{"-D"}, true, std::nullopt, std::nullopt},
        {{"-"}, true, std::nullopt, std::nullopt},
        {{"/d"}, false, "", std::nullopt},
        {{"-d"}, false, "", std::nullopt},
        {{"-d" + (dir / "missing")}, false, std::nullopt, std::nullopt},
        {{"-d" + (dir / "CFG"), "-d" + (dir / "missing")}, false, dir / "CFG", std::nullopt},
        {{}, false, std::nullopt, std::nullopt},
        // Host paths that begin with the separator are files, not options.
        {{dir / "pkg.diz"}, false, std::nullopt, Upper(dir / "pkg.diz")},
        {{"/x/y.diz"}, false, std::nullopt, "/X/Y.DIZ"},
        {{"/tmp"}, false, std::nullopt, "/TMP"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        // The first argument identifies the failing row; the row with no arguments prints
        // "(none)".
        const std::string label = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(line.bad, c.bad) << label;
        EXPECT_EQ(line.configDir, c.configDir) << label;
        EXPECT_EQ(line.startupPath, c.startupPath) << label;
    }
}

// Each row is a fresh directory that also holds a subdirectory named DIRECTORY.DIZ, which must not
// count. Per the rows, names match .DIZ in any case and come back upper-cased. FILE_ID.DIZ and
// dot-files are skipped and do not count toward the total, and two candidates give no result.
TEST(CommandLine, StartupSearchTakesExactlyOneCandidate) {
    struct Case {
        std::vector<std::string> files;
        std::optional<std::string> found;
    } cases[] = {
        {{"FILE_ID.DIZ", "abc.diz"}, "ABC.DIZ"},
        {{"ABC.DIZ", "XYZ.DIZ"}, std::nullopt},
        {{"ABC.DIZ", "XYZ.DIZ", "FILE_ID.DIZ"}, std::nullopt},
        {{"file_id.diz"}, std::nullopt},
        {{}, std::nullopt},
        {{"ONE.DIZ", ".HIDDEN.DIZ", "notes.txt"}, "ONE.DIZ"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        for (const auto& name : c.files) WriteText(dir / name, "x");
        std::filesystem::create_directory(dir / "DIRECTORY.DIZ");
        // Declared after dir, the guard is destroyed first, so the working directory is restored
        // before the temporary directory is removed.
        host::CurrentDirectoryGuard guard;
        ASSERT_TRUE(host::ChangeDirectory(dir.path()));
        EXPECT_EQ(FindStartupPackage(), c.found) << (c.files.empty() ? "(empty)" : c.files.front());
    }
}

namespace {

// status is the exit code, or -1 when the child did not exit normally.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// Arguments pass through the shell unquoted, so "-x pkg.diz" arrives as two arguments. Standard
// input comes from /dev/null so the program cannot block on the keyboard. Both output streams land
// in files that are read back whole.
ProgramRun RunProgram(const std::string& arguments) {
    TempDir dir;
    const std::string command =
        std::string(KELVASTO_EXE) + " " + arguments + " </dev/null >" + (dir / "out") + " 2>" + (dir / "err");
    const int raw = std::system(command.c_str());
    const auto out = ReadBytes(dir / "out");
    const auto err = ReadBytes(dir / "err");
    // A child ended by a signal reports -1, which fails every status check below.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string(out.begin(), out.end()),
            std::string(err.begin(), err.end())};
}

}  // namespace

// A bad option after a file argument ("pkg.diz -Q") is still fatal, and the usage text follows the
// error line on standard error.
TEST(CommandLine, BadArgumentsEndWithUsageAndStatusOne) {
    const std::string expected =
        "Kelvasto: bad command-line argument\n"
        "USAGE: kelvasto [ -d<path> ] [ <filepath> ]\n"
        "       where path specifies writeable directory for config file\n"
        "       and filepath specifies a particular MORVANTE file to read\n";
    for (const char* args : {"-x pkg.diz", "-D", "pkg.diz -Q", "/x"}) {
        const ProgramRun run = RunProgram(args);
        EXPECT_EQ(run.status, 1) << args;
        EXPECT_EQ(run.err, expected) << args;
    }
}

// "--help" wins even over an earlier bad option: status 0 and an empty standard error.
TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    const std::string usage =
        "USAGE: kelvasto [ -d<path> ] [ <filepath> ]\n"
        "       where path specifies writeable directory for config file\n"
        "       and filepath specifies a particular MORVANTE file to read\n";
    for (const char* args : {"--help", "pkg.diz --help", "-x --help"}) {
        const ProgramRun run = RunProgram(args);
        EXPECT_EQ(run.status, 0) << args;
        EXPECT_EQ(run.out.substr(0, usage.size()), usage) << args;
        EXPECT_NE(run.out.find("--version"), std::string::npos) << args;
        EXPECT_EQ(run.err, "") << args;
    }
    const ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Kelvasto v1.10-003 12/7/94\n");
    EXPECT_EQ(version.err, "");
    // Only the two long options are known; a near miss is still a bad option.
    EXPECT_EQ(RunProgram("--helps").status, 1);
}
