// ShowHelp on the desktop, headless: F1 in the menu, the Help item, the
// list of topics, and a help file that is missing, foreign or too big.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "shell/desktop.h"
#include "shell/help_topics.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/show_help.h"
#include "app/main_loop.h"
#include "shell/stages.h"
#include "shell/toolkit_setup.h"
#include "host/memory.h"
#include "package/load_package.h"
#include "support/scripted_desktop.h"
#include "toolkit/scripted_console.h"

namespace fs = std::filesystem;
using namespace toolkit;

namespace {

// The load procedure names its help topic on its own, below the app layer.
static_assert(kHelpTopicValidationWarning == kTopicValidationWarning);

class ShowHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kvshowhelp-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        programDir = dir_.string() + "/";
        ASSERT_TRUE(SetConfigDefaults(config));
        console_ = testsupport::StartScriptedDesktop();
        ASSERT_NE(console_, nullptr);
    }
    void TearDown() override {
        CloseDesktop();
        CloseToolkit();
        host::SetAllocationLimit(std::nullopt);
        fs::remove_all(dir_);
    }
    void InstallHelpFile() { fs::copy_file(KELVASTO_HELP_FILE, dir_ / "KELVASTO.HLP"); }
    std::string Row(std::size_t wait, int row) const { return console_->Waits().at(wait).RowText(row); }
    // The title line of the topic in the help window.
    std::string TopicTitle(std::size_t wait) const { return console_->Waits().at(wait).Text(5, 5, 40); }
    Screen Current() { return Toolkit().GetScreen(); }

    fs::path dir_;
    ScriptedConsole* console_ = nullptr;
};

bool Contains(const std::string& row, const std::string& text) { return row.find(text) != std::string::npos; }

void ExpectSameScreen(const Screen& a, const Screen& b) {
    for (int row = 1; row <= a.Height(); ++row) EXPECT_EQ(a.RowText(row), b.RowText(row)) << "row " << row;
}

TEST_F(ShowHelpTest, UnusableHelpFileIsRefusedAndTheCallerStaysAsItWas) {
    // No file; a file whose signature is not OPH1; too little memory.
    const auto missing = [] {};
    const auto foreign = [this] {
        std::ifstream in(KELVASTO_HELP_FILE, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes[3] = '2';
        std::ofstream(dir_ / "KELVASTO.HLP", std::ios::binary) << bytes;
    };
    const auto tight = [this] {
        InstallHelpFile();
        host::SetAllocationLimit(100);  // less than the tables need
    };
    for (const auto& prepare : std::vector<std::function<void()>>{missing, foreign, tight}) {
        fs::remove(dir_ / "KELVASTO.HLP");
        host::SetAllocationLimit(std::nullopt);
        prepare();
        const Screen before = Current();
        const std::size_t waits = console_->Waits().size();
        console_->AddKey(kKeyEnter);  // dismisses the message
        ShowHelp(kKindMenu, nullptr, kTopicLoad);
        ASSERT_EQ(console_->Waits().size(), waits + 1);
        EXPECT_TRUE(Contains(Row(waits, 17), "Unable to initialize help window"));
        ExpectSameScreen(Current(), before);
    }
}

TEST_F(ShowHelpTest, F1OnAMenuItemOpensItsTopic) {
    InstallHelpFile();
    // On the bar: Right to " File ", F1, ESC; then Down into its box onto
    // "Load", F1, ESC; ESC closes the box and ESC on the bar ends the menu.
    console_->AddKeys({kKeyRight, kKeyF1, kKeyEsc, kKeyDown, kKeyF1, kKeyEsc, kKeyEsc, kKeyEsc});
    MainMenu().Run();
    const auto& waits = console_->Waits();
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < waits.size(); ++i) titles.push_back(TopicTitle(i));
    EXPECT_NE(std::find_if(titles.begin(), titles.end(), [](const auto& t) { return t.starts_with("File Menu"); }),
              titles.end());
    EXPECT_NE(std::find_if(titles.begin(), titles.end(),
                           [](const auto& t) { return t.starts_with("Loading a MORVANTE File"); }),
              titles.end());
    EXPECT_EQ(console_->ExhaustedReads(), 0);
}

TEST_F(ShowHelpTest, ListTopicCrossReferenceAndBack) {
    InstallHelpFile();
    const Screen before = Current();
    // The list: Down to "About Kelvasto", Enter; Enter follows its first
    // cross-reference; ESC returns to the list; ESC leaves help.
    console_->AddKeys({kKeyDown, kKeyEnter, kKeyEnter, kKeyEsc, kKeyEsc});
    ShowHelpTopic(kTopicIndex);
    ASSERT_EQ(console_->Waits().size(), 5u);
    EXPECT_TRUE(Contains(Row(0, 4), " Available Help Topics "));
    EXPECT_TRUE(Contains(TopicTitle(0), "How to Use Help"));
    EXPECT_TRUE(Contains(TopicTitle(1), "How to Use Help"));
    EXPECT_TRUE(Contains(Row(1, 6), "About Kelvasto"));
    EXPECT_TRUE(TopicTitle(2).starts_with("About Kelvasto"));
    EXPECT_TRUE(TopicTitle(3).starts_with("MORVANTE Files"));
    EXPECT_TRUE(Contains(Row(4, 6), "About Kelvasto"));  // the list again
    EXPECT_TRUE(Contains(Row(4, 22), " |\x19 for more "));
    ExpectSameScreen(Current(), before);
}

TEST_F(ShowHelpTest, HelpAndAboutItemsOfTheMainLoop) {
    InstallHelpFile();
    // End to " Help ", Enter: the list; ESC. Home to the first item, Enter:
    // topic 1; ESC. ESC on the bare bar ends the loop.
    console_->AddKeys({kKeyEnd, kKeyEnter, kKeyEsc, kKeyHome, kKeyEnter, kKeyEsc, kKeyEsc});
    RunMainLoop();
    const auto& waits = console_->Waits();
    ASSERT_EQ(waits.size(), 7u);
    EXPECT_TRUE(Contains(Row(2, 4), " Available Help Topics "));
    EXPECT_TRUE(TopicTitle(2).starts_with("How to Use Help"));
    EXPECT_TRUE(TopicTitle(5).starts_with("About Kelvasto"));
    EXPECT_EQ(console_->ExhaustedReads(), 0);
}

TEST_F(ShowHelpTest, EveryMenuItemHasAHelpTopicConstant) {
    // F1 on a menu item asks for the item's code as topic: each code must
    // be among the topics the shipped help file is tested against.
    int items = 0;
    for (std::uint32_t code = 0; code < 1024; ++code) {
        if (MainMenu().Find(code) == nullptr) continue;
        ++items;
        EXPECT_TRUE(code == kTopicIndex ||
                    std::find(kAllHelpTopics.begin(), kAllHelpTopics.end(), code) != kAllHelpTopics.end())
            << "menu code " << code;
    }
    EXPECT_GT(items, 40);
}

TEST_F(ShowHelpTest, DirectTopics) {
    InstallHelpFile();
    console_->AddKey(kKeyEsc);
    ShowHelpTopic(kTopicValidationWarning);
    EXPECT_TRUE(TopicTitle(0).starts_with("Validation Warning"));

    // A topic the file lacks: the window's error, nothing else shown.
    console_->AddKey(kKeyEnter);
    ShowHelpTopic(4242);
    EXPECT_TRUE(Contains(Row(1, 17), "Help topic 4242 is not in the help file"));
}

}  // namespace
