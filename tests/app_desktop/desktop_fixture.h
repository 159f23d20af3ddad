/*
 * Each DesktopTest starts a fresh 80 by 25 colour desktop over a scripted console, with the
 * default configuration and no package loaded, and closes the desktop and then the toolkit
 * afterwards. Tests queue keys on the console and read back the screens it records.
 */
#pragma once
// The desktop over a scripted console: keys in, cells out.

#include <gtest/gtest.h>

#include "shell/desktop.h"
#include "shell/main_menu.h"
#include "shell/program_state.h"
#include "shell/stages.h"
#include "shell/toolkit_setup.h"
#include "support/scripted_desktop.h"
#include "toolkit/scripted_console.h"

class DesktopTest : public ::testing::Test {
protected:
    toolkit::ScriptedConsole* console = nullptr;

    void SetUp() override { Start(80, 25, false); }

    void Start(int width, int height, bool mono) {
        // The configuration and background colour are set before the desktop starts; 112 is the
        // attribute BackgroundBannerAndStatusText expects on the background.
        SetConfigDefaults(config);
        SetDesktopBackgroundColour(112);
        console = testsupport::StartScriptedDesktop(width, height, mono);
        ASSERT_NE(console, nullptr);
        LoadStartupPackage();
        DrawTitleLine();
    }

    void TearDown() override {
        // Closed in the reverse order of setup: the desktop first, then the toolkit.
        CloseDesktop();
        CloseToolkit();
    }

    // The screen as it stands now.
    const toolkit::Screen& Now() {
        // Flushes first, so pending drawing reaches the scripted console before its screen is
        // read.
        Toolkit().Flush();
        return console->Shown();
    }

    // Runs the main menu once over the keys.
    int RunMenu(std::initializer_list<toolkit::KeyCode> keys) {
        console->AddKeys(keys);
        return MainMenu().Run();
    }

    static PackageContents Everything() {
        PackageContents all;
        all.sectionAbout = all.sectionProductInfo = all.sectionReadMe = all.sectionInstallation = true;
        all.firstDashSection = all.sectionPackingList = all.sectionWarranty = all.sectionLicense = true;
        all.hasExtensions = true;
        return all;
    }

    static std::uint8_t Colour(int entry) { return config.colours[entry].colour; }
};

std::vector<toolkit::Cell> AllCells(const toolkit::Screen& screen);
