#pragma once
// The desktop over a scripted console, for the text windows: keys in,
// cells out, and every F1 the components ask for recorded.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/desktop.h"
#include "shell/program_state.h"
#include "shell/stages.h"
#include "shell/toolkit_setup.h"
#include "host/memory.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"
#include "toolkit/scripted_console.h"

// The file viewer's interior on a 25-row screen: columns 3 to 75, rows 6
// to 21.
namespace viewer {
inline constexpr int kLeft = 3;
inline constexpr int kTop = 6;
inline constexpr int kRows = 16;
inline constexpr int kWidth = 73;
}  // namespace viewer

class TextWindowTest : public ::testing::Test {
protected:
    toolkit::ScriptedConsole* console = nullptr;
    std::vector<std::pair<int, unsigned>> helpAsked;  // kind, topic
    testsupport::TempDir dir;

    void SetUp() override {
        SetConfigDefaults(config);
        console = testsupport::StartScriptedDesktop();
        ASSERT_NE(console, nullptr);
        LoadStartupPackage();
        DrawTitleLine();
        for (int kind : {toolkit::kKindPickList, toolkit::kKindTextBrowser, toolkit::kKindMemoViewer})
            Toolkit().SetHelpHook(kind, [this](int k, toolkit::Window*, unsigned topic) {
                helpAsked.emplace_back(k, topic);
            });
    }

    void TearDown() override {
        host::SetAllocationLimit(std::nullopt);
        CloseDesktop();
        CloseToolkit();
    }

    void Keys(std::initializer_list<toolkit::KeyCode> keys) { console->AddKeys(keys); }

    // The screen the user saw when the program waited for its n-th key.
    const toolkit::Screen& Wait(std::size_t n) {
        EXPECT_LT(n, console->Waits().size());
        return console->Waits().at(n);
    }
    std::size_t WaitCount() const { return console->Waits().size(); }

    // Text of screen columns [column, column + count) of a row, right blanks
    // removed.
    static std::string Cells(const toolkit::Screen& screen, int column, int row, int count) {
        std::string text = screen.Text(column, row, count);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};
