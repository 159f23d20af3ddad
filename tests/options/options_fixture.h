#pragma once
// The desktop over a scripted console, with the configuration file kept in
// a fresh directory (the -d directory) and the help file beside a stand-in
// executable directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dispatch.h"
#include "config/config_file.h"
#include "shell/command_codes.h"
#include "shell/desktop.h"
#include "shell/program_state.h"
#include "shell/stages.h"
#include "shell/toolkit_setup.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"
#include "toolkit/host_text.h"
#include "toolkit/scripted_console.h"

class OptionsTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    toolkit::ScriptedConsole* console = nullptr;

    void SetUp() override { Start(false); }

    void Start(bool mono) {
        ASSERT_TRUE(SetConfigDefaults(config));
        SetFieldText(config.tempDir, "/tmp/kv");
        SetDesktopBackgroundColour(112);
        configDir = dir.path();
        programDir = dir.path() + "/";
        std::filesystem::copy_file(KELVASTO_HELP_FILE, dir / "KELVASTO.HLP",
                                   std::filesystem::copy_options::overwrite_existing);
        console = testsupport::StartScriptedDesktop(80, 25, mono);
        ASSERT_NE(console, nullptr);
        DrawTitleLine();
    }

    void TearDown() override {
        CloseDesktop();
        CloseToolkit();
        configDir.reset();
        programDir.clear();
    }

    // Serves a command as the main loop does, over the keys; ESC ends
    // whatever the keys leave open.
    void Serve(CommandCode code, std::initializer_list<toolkit::KeyCode> keys) {
        console->AddKeys(keys);
        Dispatch(code);
        EXPECT_EQ(console->KeysLeft(), 0u);
    }

    const toolkit::Screen& Now() {
        Toolkit().Flush();
        return console->Shown();
    }
    const toolkit::Screen& Wait(std::size_t index) const { return console->Waits().at(index); }
    const toolkit::Screen& LastWait() const { return console->Waits().back(); }

    // True when some screen the user saw held the text on a row.
    bool EverShown(const std::string& text) const {
        for (const toolkit::Screen& s : console->Waits())
            for (int row = 1; row <= s.Height(); ++row)
                if (s.RowText(row).find(text) != std::string::npos) return true;
        return false;
    }

    std::string ConfigPath() const { return ConfigFilePath(configDir, programDir); }

    // A UTF-8 text as the screen holds it.
    static std::string Cells(std::string_view text) { return toolkit::HostToCp437(text); }
};
