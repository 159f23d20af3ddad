// The package tests on the screen: the question box, the integrity test on
// the rich sample, a distribution test that asks and ends in its verdict.
#include <gtest/gtest.h>

#include <filesystem>

#include "audit/ask_yes_no.h"
#include "audit/package_tests.h"
#include "integrity_fixture.h"
#include "shell/desktop.h"
#include "shell/package_session.h"
#include "shell/program_state.h"
#include "shell/stages.h"
#include "shell/toolkit_setup.h"
#include "support/scripted_desktop.h"
#include "toolkit/keys.h"
#include "toolkit/scripted_console.h"

namespace {

using namespace toolkit;

// The first question the integrity test asks; tests look for it on captured screens.
const std::string kOneDirectory = "Are all the package files in same directory as MORVANTE file?";

class PackageTestsScreen : public ::testing::Test {
protected:
    // Config defaults are set before the scripted desktop starts. The configured temporary
    // directory is where the integrity test leaves PACKING.LOG. The help hook records each
    // pick-list help request as a kind and topic pair.
    void SetUp() override {
        SetConfigDefaults(config);
        programDir = KELVASTO_BIN;
        SetFieldText(config.tempDir, temp.path());
        console = testsupport::StartScriptedDesktop();
        ASSERT_NE(console, nullptr);
        LoadStartupPackage();
        DrawTitleLine();
        Toolkit().SetHelpHook(kKindPickList, [this](int kind, Window*, unsigned topic) {
            helpAsked.emplace_back(kind, topic);
        });
    }
    void TearDown() override {
        FreePackageState(LoadedPackage());
        CloseDesktop();
        CloseToolkit();
    }

    void Keys(std::initializer_list<KeyCode> keys) { console->AddKeys(keys); }
    // Returns the screen captured at the nth wait for a key. An n past the end fails the
    // expectation and yields the last screen instead.
    const Screen& Wait(std::size_t n) {
        EXPECT_LT(n, console->Waits().size());
        return console->Waits().at(std::min(n, console->Waits().size() - 1));
    }
    std::size_t WaitCount() const { return console->Waits().size(); }
    // Searches every row of the screen, from 1 to its height, for the text.
    static bool Shows(const Screen& screen, std::string_view text) {
        for (int row = 1; row <= screen.Height(); ++row)
            if (screen.RowText(row).find(text) != std::string::npos) return true;
        return false;
    }

    ScriptedConsole* console = nullptr;
    std::vector<std::pair<int, unsigned>> helpAsked;
    testsupport::TempDir temp;
};

// Keys are queued before each AskYesNo and consumed one per wait, and each wait keeps a snapshot
// of the screen. Here F1 reaches the help hook once, then Enter takes the default, No.
TEST_F(PackageTestsScreen, QuestionBoxGeometryDefaultAndAnswers) {
    // 63 characters with its blanks: the inside spans columns 6 to 72, rows 5 to 6.
    Keys({kKeyF1, kKeyEnter});
    EXPECT_EQ(AskYesNo(kTopicQuestionOneDirectory, kOneDirectory, AnswerNo), AnswerNo);
    const Screen& box = Wait(0);
    EXPECT_EQ(box.At(5, 4).ch, 201);
    EXPECT_EQ(box.At(73, 7).ch, 188);
    EXPECT_EQ(box.Text(5, 4, 69).find(" " + kOneDirectory + " "), 3u);
    EXPECT_NE(box.RowText(7).find(" Press F1 for more information "), std::string::npos);
    EXPECT_EQ(box.Text(6, 5, 4), " No ");
    EXPECT_EQ(box.Text(6, 6, 5), " Yes ");
    const std::uint8_t current = config.colours[20].colour;
    EXPECT_EQ(box.At(6, 5).attr, current);
    EXPECT_NE(box.At(6, 6).attr, current);
    EXPECT_EQ(helpAsked, (std::vector<std::pair<int, unsigned>>{{kKindPickList, 164u}}));

    Keys({kKeyDown, kKeyEnter});
    EXPECT_EQ(AskYesNo(kTopicQuestionOneDirectory, kOneDirectory, AnswerNo), AnswerYes);
    Keys({kKeyEnter});
    EXPECT_EQ(AskYesNo(kTopicQuestionAsp, "Is the distributor an ASP member?", AnswerYes), AnswerYes);
    EXPECT_EQ(Wait(WaitCount() - 1).At(20, 6).attr, current);  // the highlight starts on Yes
    Keys({kKeyEsc});
    EXPECT_EQ(AskYesNo(kTopicQuestionOneDirectory, kOneDirectory, AnswerYes), AnswerEscaped);
    // Closed, the box leaves the desktop as it was.
    Toolkit().Flush();
    EXPECT_FALSE(Shows(console->Shown(), kOneDirectory));
    // A box wider than the screen cannot open: that answers as ESC, at once.
    const std::size_t waits = WaitCount();
    EXPECT_EQ(AskYesNo(kTopicQuestionAsp, std::string(80, 'x'), AnswerNo), AnswerEscaped);
    EXPECT_EQ(WaitCount(), waits);
}

// The rich sample as its author released it, in a directory of its own.
std::string CopySample(const testsupport::TempDir& into) {
    // Each copy gets its source's modification time, because the packing list compares dates and
    // times, and copy_file is not required to keep them.
    const std::filesystem::path from = std::filesystem::path(KELVASTO_SAMPLES) / "tidewatch";
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path to = std::filesystem::path(into.path()) / entry.path().filename();
        std::filesystem::copy_file(entry.path(), to);
        std::filesystem::last_write_time(to, std::filesystem::last_write_time(entry.path()));
    }
    return into / "MORVANTE.DIZ";
}

TEST_F(PackageTestsScreen, IntegrityTestOnTheSample) {
    testsupport::TempDir package;
    ASSERT_TRUE(OpenPackage(CopySample(package)));

    // Unchanged: the note, and no log shown.
    Keys({kKeyDown, kKeyEnter, kKeySpace});
    // Down and Enter answer Yes to the one-directory question at waits first and first+1. The
    // verdict note is wait first+2, dismissed by Space, and no log follows, hence three waits.
    std::size_t first = WaitCount();
    RunIntegrityTest();
    EXPECT_TRUE(Shows(Wait(first), kOneDirectory));
    EXPECT_EQ(Wait(first + 2).Text(5, 17, 55), "Package appears to be unchanged since release by author");
    EXPECT_EQ(WaitCount(), first + 3);

    // No: the test does not run; ESC: nothing at all.
    Keys({kKeyEnter, kKeySpace, kKeyEsc});
    // Enter takes the default No, and Space dismisses the message. The second run's only wait
    // takes ESC on the question, so three waits in all.
    first = WaitCount();
    RunIntegrityTest();
    EXPECT_EQ(Wait(first + 1).Text(5, 17, 59), "Packing list test requires entire package in one directory.");
    RunIntegrityTest();
    EXPECT_EQ(WaitCount(), first + 3);

    // A file changed, one removed, one added: the author allows none of it.
    testsupport::WriteText(package / "README.TXT", "changed");
    std::filesystem::remove(package / "ORDER.FRM");
    testsupport::WriteText(package / "NEW.TXT", "");
    Keys({kKeyDown, kKeyEnter, kKeySpace, kKeyEsc});
    // Down and Enter answer Yes, Space dismisses the verdict, and ESC leaves the log view at wait
    // first+3. Log rows keep packing-list order, so the removed ORDER.FRM comes before the changed
    // README.TXT, and the added file comes last.
    first = WaitCount();
    RunIntegrityTest();
    EXPECT_EQ(Wait(first + 2).Text(5, 17, 67), "Files have been deleted or changed in violation of author copyright");
    const Screen& log = Wait(first + 3);
    EXPECT_TRUE(Shows(log, " Package Changes Since Release by Author"));
    EXPECT_TRUE(Shows(log, " ESC=Quit "));
    EXPECT_EQ(log.Text(3, 6, 20), "   Removed:       OR");
    EXPECT_EQ(log.Text(3, 7, 20), "   Changed:      REA");
    EXPECT_EQ(log.Text(3, 8, 20), "        to:      REA");
    EXPECT_EQ(log.Text(3, 9, 20), "   Added:           ");
    EXPECT_EQ(log.Text(3, 9, 26), "   Added:           NEW.TX");
    // The log goes into the temporary directory configured in SetUp.
    EXPECT_TRUE(std::filesystem::exists(temp / "PACKING.LOG"));
}

TEST_F(PackageTestsScreen, DistributionTestAsksThenShowsItsVerdict) {
    testsupport::PackageDirectory package;
    package.Store("gt", "4");
    package.Flag("dsmaa");
    package.Flag("dsmad");
    // Enter does not answer Yes to the first question, so the second follows; Down and Enter
    // answer it Yes, which permits distribution. ESC dismisses the verdict at wait first+3. Code
    // 56 is the channel whose flags begin ds in the policy tests.
    Keys({kKeyEnter, kKeyDown, kKeyEnter, kKeyEsc});
    const std::size_t first = WaitCount();
    TestDistributionPolicy(&package.state, 56);
    EXPECT_TRUE(Shows(Wait(first), " Is the distributor an ASP member? "));
    EXPECT_TRUE(Shows(Wait(first + 1), " Does distributor fully inform the user? "));
    EXPECT_TRUE(Shows(Wait(first + 3), "Distribution Permitted"));

    // ESC on a question: no verdict, no message.
    Keys({kKeyEsc});
    // ESC on the first question ends the test after that single wait.
    const std::size_t before = WaitCount();
    TestDistributionPolicy(&package.state, 56);
    EXPECT_EQ(WaitCount(), before + 1);

    // Nothing to test: the error box.
    Keys({kKeySpace});
    // A null package yields the error box, dismissed by Space.
    TestDistributionPolicy(nullptr, 50);
    EXPECT_EQ(Wait(WaitCount() - 1).Text(5, 17, 48), "Unable to determine distribution type of package");
}

}  // namespace
