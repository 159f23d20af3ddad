#include <sys/wait.h>

#include "mvinfo_fixture.h"
#include "config/config_file.h"
#include "tools/mvinfo/options.h"

using namespace mvinfotest;

namespace {

const std::string kBroken = kSamples + "/broken/";

TEST_F(MvinfoRun, OneLinePerBrokenSampleWithTheLoadsOwnMessage) {
    struct Case {
        std::string file;
        std::string status;
        std::string product;  // name and version columns
    } cases[] = {
        {"BADZIP.DIZ", "Unable to extract data record; file may be corrupted", "\t"},
        {"DATACRC.DIZ", "Data portion of file has wrong size or CRC", "\t"},
        {"LOWMAGIC.DIZ", "File " + kBroken + "LOWMAGIC.DIZ is not a MORVANTE file, or is corrupted (2)", "\t"},
        {"NOAUTH.DIZ", "VALIDATION WARNING: No author authentication keys present", "Broken Sample\t1.0"},
        {"NOCTRLZ.DIZ", kBroken + "NOCTRLZ.DIZ is not a MORVANTE file, or is corrupted (1)", "\t"},
        {"TEXTCRC.DIZ", "Text portion of file has wrong size or CRC", "\t"},
        {"TRUNCREC.DIZ", "File " + kBroken + "TRUNCREC.DIZ is not a MORVANTE file, or is corrupted (2)", "\t"},
        {"VERSION101.DIZ", "MORVANTE file is later version than this software", "\t"},
        {"VERSION120.DIZ", "MORVANTE file is later version than this software", "\t"},
        {"VERSION94.DIZ", "File " + kBroken + "VERSION94.DIZ is not a MORVANTE file, or is corrupted (2)", "\t"},
        {"FILE_ID.DIZ", "FILE_ID.DIZ (not a MORVANTE file)", "\t"},
        {"../tidewatch/MORVANTE.DIZ", "ok", "TideWatch\t2.1"},
    };
    std::vector<std::string> arguments;
    for (const Case& c : cases) arguments.push_back(kBroken + c.file);
    EXPECT_EQ(Run(arguments), kExitFailed);
    const std::vector<std::string> lines = OutLines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], kBroken + cases[i].file + "\t" + cases[i].status + "\t" + cases[i].product);
    EXPECT_EQ(err.str(), "");

    // A warning still loads the package: nothing failed.
    EXPECT_EQ(Run({kBroken + "NOAUTH.DIZ", kSamples + "/minimal/MINIMAL.DIZ"}), kExitLoaded);
    EXPECT_EQ(OutLines().size(), 2u);
}

TEST_F(MvinfoRun, UsageAndInputErrorsAreClearAndExitTwo) {
    std::filesystem::create_directory(temp / "empty");
    testsupport::WriteText(temp / "empty/notes.txt", "no package here");
    const std::string tidewatch = kSamples + "/tidewatch/MORVANTE.DIZ";
    struct Case {
        std::vector<std::string> arguments;
        std::string error;   // the first line on standard error
        std::size_t lines;   // packages still reported
    } cases[] = {
        {{"--bogus", tidewatch}, "mvinfo: unknown option '--bogus'", 0},
        {{}, "mvinfo: no package named", 0},
        {{"--section", "preface", tidewatch}, "mvinfo: unknown section 'preface' (header, product, readme, packing, install, other, warranty, license)", 0},
        {{tidewatch, "--section"}, "mvinfo: --section needs a section name", 0},
        {{"--json", "--fields", tidewatch}, "mvinfo: --fields, --json and --section exclude each other", 0},
        {{"--verify", "--section=header", tidewatch}, "mvinfo: --verify and --section exclude each other", 0},
        {{temp / "MISSING.DIZ", tidewatch}, "mvinfo: " + temp / "MISSING.DIZ" + ": no such file or folder", 1},
        {{temp / "empty", tidewatch}, "mvinfo: " + temp / "empty" + ": is a folder (give -r to search it for packages)", 1},
        {{"-r", temp / "empty", tidewatch}, "mvinfo: " + temp / "empty" + ": no *.DIZ packages in this folder", 1},
        {{"/dev/null"}, "mvinfo: /dev/null: not a regular file", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), kExitError) << c.error;
        EXPECT_EQ(err.str().substr(0, err.str().find('\n')), c.error);
        EXPECT_EQ(OutLines().size(), c.lines) << c.error;
    }
    // The usage goes with a usage error, and to standard output when asked for.
    Run({"--bogus"});
    EXPECT_NE(err.str().find(kMvinfoUsage), std::string::npos);
    EXPECT_EQ(Run({"--help"}), kExitLoaded);
    EXPECT_EQ(out.str(), kMvinfoUsage);
}

TEST_F(MvinfoRun, FoldersAreSearchedForPackagesInAnyCaseAndOrder) {
    const std::string small = "pp = Small\npv = 1\n[text]\nSmall\n[end]\n";
    const std::string a = Build(small, "tree/b/lower.diz");
    const std::string b = Build(small, "tree/a/deeper/UPPER.DIZ");
    const std::string c = Build(small, "tree/Mixed.Diz");
    Build(small, "tree/a/FILE_ID.DIZ");  // never a package, in any folder
    Build(small, "tree/a/README.TXT");
    // A link back up does not make the walk endless.
    std::filesystem::create_directory_symlink(temp / "tree", temp / "tree/a/loop");

    EXPECT_EQ(Run({"-r", temp / "tree"}), kExitLoaded);
    EXPECT_EQ(OutLines(), (std::vector<std::string>{c + "\tok\tSmall\t1", b + "\tok\tSmall\t1", a + "\tok\tSmall\t1"}));

    // A folder named in other letters is still found; files stay in argument order.
    EXPECT_EQ(Run({a, "--recursive", temp / "TREE/A"}), kExitLoaded);
    EXPECT_EQ(OutLines().size(), 2u);
}

TEST_F(MvinfoRun, TheTemporaryDirectoryIsPrivateAndRemoved) {
    EXPECT_EQ(Run({kBroken + "BADZIP.DIZ", kSamples + "/tidewatch/MORVANTE.DIZ"}), kExitFailed);
    EXPECT_TRUE(std::filesystem::is_empty(temp / "tmp"));

    ::setenv("TEMP", (temp / "gone").c_str(), 1);
    EXPECT_EQ(Run({kSamples + "/tidewatch/MORVANTE.DIZ"}), kExitError);
    EXPECT_EQ(err.str(), "mvinfo: cannot make a temporary directory in " + temp / "gone" + "\n");

    // The record holds 79 characters of it; a longer name is refused, not cut.
    const std::string deep = temp / std::string(79 - temp.path().size() - 1 - 5, 'd');
    std::filesystem::create_directory(deep);
    ::setenv("TEMP", deep.c_str(), 1);
    EXPECT_EQ(Run({kSamples + "/tidewatch/MORVANTE.DIZ"}), kExitError);
    EXPECT_NE(err.str().find("the temporary directory's name is longer than 79 characters"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(deep));
}

TEST_F(MvinfoRun, ProgressLineOnlyOnATerminalAndForManyPackages) {
    const std::string tidewatch = kSamples + "/tidewatch/MORVANTE.DIZ";
    Run({tidewatch, tidewatch}, true);
    // Drawn before the first package, then taken away again.
    EXPECT_EQ(err.str().substr(0, 4), "\r\x1b[K");
    EXPECT_NE(err.str().find("mvinfo: 0/2 " + tidewatch), std::string::npos);
    EXPECT_EQ(err.str().substr(err.str().size() - 4), "\r\x1b[K");
    EXPECT_EQ(OutLines().size(), 2u);

    Run({tidewatch, tidewatch}, false);
    EXPECT_EQ(err.str(), "");
    Run({tidewatch}, true);
    EXPECT_EQ(err.str(), "");
}

// main's statuses reach the shell.
TEST(MvinfoProcess, ExitStatuses) {
    const std::string mvinfo = kProgramDir + "mvinfo";
    auto status = [&](const std::string& arguments) {
        const int raw = std::system((mvinfo + " " + arguments + " >/dev/null 2>&1").c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    EXPECT_EQ(status(kSamples + "/tidewatch/MORVANTE.DIZ"), 0);
    EXPECT_EQ(status(kSamples + "/tidewatch/MORVANTE.DIZ " + kBroken + "TEXTCRC.DIZ"), 1);
    EXPECT_EQ(status("--frobnicate"), 2);
}

}  // namespace

namespace {

TEST_F(MvinfoRun, TheUsersConfigurationGivesDatesAndTheTemporaryDirectory) {
    ConfigRecord record{};
    SetConfigDefaults(record);
    SetFieldText(record.dateFormat, "Y-m-d");
    SetFieldText(record.tempDir, temp / "cfgtmp");
    std::filesystem::create_directory(temp / "cfgtmp");
    WriteConfigFile(record, temp / "KELVASTO.CFG");
    configFile = temp / "KELVASTO.CFG";
    const std::string tidewatch = kSamples + "/tidewatch/MORVANTE.DIZ";
    EXPECT_EQ(Run({"--json", tidewatch}), kExitLoaded);
    EXPECT_NE(out.str().find("\"versionDate\":\"1994-12-7\""), std::string::npos) << out.str();

    SetFieldText(record.tempDir, temp / "nowhere");
    WriteConfigFile(record, temp / "KELVASTO.CFG");
    EXPECT_EQ(Run({tidewatch}), kExitError);
    EXPECT_EQ(err.str(), "mvinfo: cannot make a temporary directory in " + temp / "nowhere" + "\n");

    // No file, or a short one: the defaults.
    testsupport::WriteText(temp / "KELVASTO.CFG", "short");
    EXPECT_EQ(Run({"--json", tidewatch}), kExitLoaded);
    EXPECT_NE(out.str().find("\"versionDate\":\"Dec/7/94\""), std::string::npos) << out.str();
}

TEST_F(MvinfoRun, Version) {
    EXPECT_EQ(Run({"--version"}), kExitLoaded);
    EXPECT_EQ(out.str().substr(0, 19), "mvinfo (Kelvasto) 1");
}

}  // namespace
