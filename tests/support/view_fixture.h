#pragma once
// The information views on the scripted desktop: a package built with
// mvbuild from a description, loaded as the user loads one, then a view
// run over scripted keys. A tall screen shows a whole page at once: page
// row r and column c stand on screen row 5 + r, column 3 + c.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_record.h"
#include "host/memory.h"
#include "shell/desktop.h"
#include "shell/package_session.h"
#include "shell/program_state.h"
#include "shell/stages.h"
#include "shell/toolkit_setup.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"
#include "toolkit/keys.h"
#include "toolkit/scripted_console.h"
#include "toolkit/scroll_form.h"
#include "tools/mvbuild/description.h"
#include "tools/mvbuild/package_builder.h"

namespace testsupport {

inline constexpr int kTallScreen = 200;

// What F1 asked for: the field the highlight was on and its topic.
struct HelpRequest {
    int field;
    unsigned topic;
    bool operator==(const HelpRequest&) const = default;
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        programDir = std::string(KELVASTO_BIN) + "/";
        SetConfigDefaults(config);
        SetFieldText(config.tempDir, temp.path());
        SetTempDirReference(config);
    }
    void TearDown() override {
        host::SetAllocationLimit(std::nullopt);
        if (console != nullptr) {
            CloseDesktop();
            CloseToolkit();
        }
        FreePackageState(LoadedPackage());
    }

    // Brings the desktop up and loads the package the description makes.
    void Open(const std::string& description, int height = kTallScreen) {
        console = StartScriptedDesktop(80, height);
        ASSERT_NE(console, nullptr);
        PackageDescription parsed;
        std::string error;
        ASSERT_TRUE(ParseDescription(description, parsed, error)) << error;
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(BuildPackage(parsed, BuildSettings{temp.path(), std::nullopt}, bytes, error)) << error;
        WriteBytes(temp / "VIEW.DIZ", std::vector<unsigned char>(bytes.begin(), bytes.end()));
        ASSERT_TRUE(OpenPackage(temp / "VIEW.DIZ"));
        Toolkit().SetHelpHook(toolkit::kKindForm, [this](int, toolkit::Window* window, unsigned topic) {
            const auto* form = dynamic_cast<toolkit::ScrollForm*>(window);
            helps.push_back({form != nullptr ? form->Current() : -1, topic});
        });
    }

    // Runs a view over the keys (ESC is added) and returns the screen as
    // the view first showed it; `before` is the screen before it opened.
    template <typename View>
    toolkit::Screen Run(View view, std::initializer_list<toolkit::KeyCode> keys = {}) {
        Toolkit().Flush();
        before = console->Shown();
        const std::size_t first = console->Waits().size();
        console->AddKeys(keys);
        console->AddKey(toolkit::kKeyEsc);
        view();
        Toolkit().Flush();
        after = console->Shown();
        shown.assign(console->Waits().begin() + static_cast<std::ptrdiff_t>(first), console->Waits().end());
        return shown.empty() ? before : shown.front();
    }

    // Text of the page at a row and column, as the tall screen shows it.
    static std::string PageText(const toolkit::Screen& screen, int row, int column, int width) {
        return screen.Text(3 + column, 5 + row, width);
    }

    // Every cell above the status line, which keeps the hint a view left
    // until the menu writes its own.
    static std::vector<toolkit::Cell> Cells(const toolkit::Screen& screen) {
        std::vector<toolkit::Cell> cells;
        for (int row = 1; row < screen.Height(); ++row)
            for (int column = 1; column <= screen.Width(); ++column) cells.push_back(screen.At(column, row));
        return cells;
    }

    TempDir temp;
    toolkit::ScriptedConsole* console = nullptr;
    toolkit::Screen before{1, 1};
    toolkit::Screen after{1, 1};
    std::vector<toolkit::Screen> shown;
    std::vector<HelpRequest> helps;
};

}  // namespace testsupport
