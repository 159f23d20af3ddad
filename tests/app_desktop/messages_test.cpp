/*
 * Checks the message boxes, the confirmation box, the title line, the background banner, status
 * text, the progress notice and the main loop on the scripted desktop. It also checks that
 * messages go to standard error before any desktop exists, and how start-up handles larger,
 * too-small and monochrome screens. Boxes that wait record one screen per key read, and comparing
 * the whole screen afterwards with the earlier desktop shows it was restored.
 */
#include "shell/desktop_windows.h"
#include "app/dispatch.h"
#include "app/main_loop.h"
#include "shell/messages.h"
#include "desktop_fixture.h"
#include "support/scripted_desktop.h"

using namespace toolkit;

TEST(MessagesBeforeDesktop, GoToStandardErrorWithoutWaiting) {
    // No desktop is built in this test, so both messages go to standard error, prefixed with the
    // program name, and no key is read.
    testing::internal::CaptureStderr();
    ShowError("Unable to initialize configuration");
    ShowNote("a note");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Kelvasto: Unable to initialize configuration\nKelvasto: a note\n");
}

TEST_F(DesktopTest, ErrorAndNoteBoxesDifferOnlyInColours) {
    const std::vector<Cell> desktop = AllCells(Now());
    // Two keys are queued, one consumed by each box.
    console->AddKeys({'a', 'b'});
    ShowError("Same text");
    EXPECT_EQ(AllCells(Now()), desktop);
    ShowNote("Same text");
    EXPECT_EQ(AllCells(Now()), desktop);
    EXPECT_EQ(console->KeysLeft(), 0u);  // each waited for one key
    EXPECT_EQ(console->Beeps(), 2);
    ASSERT_EQ(console->Waits().size(), 2u);
    const Screen& error = console->Waits().at(0);
    const Screen& note = console->Waits().at(1);
    EXPECT_EQ(error.Text(5, 17, 9), "Same text");
    // The title centred on the top edge of the frame (columns 3 to 77).
    EXPECT_EQ(error.Text(3, 16, 55), "\xC9" + std::string(19, '\xCD') + " Note message, then press any key \xCD");
    int titleCells = 0;
    for (int row = 1; row <= 25; ++row) {
        for (int col = 1; col <= 80; ++col) {
            const Cell e = error.At(col, row);
            const Cell n = note.At(col, row);
            ASSERT_EQ(e.ch, n.ch) << col << "," << row;
            if (col < 3 || col > 77 || row < 16 || row > 18) {
                // The shadow is the same for both; the rest is the desktop.
                ASSERT_EQ(e.attr, n.attr) << col << "," << row;
                continue;
            }
            // In the error screen, every cell of the box has the error attribute, title included;
            // in the note, only the title cells differ from the normal attribute.
            EXPECT_EQ(e.attr, Colour(ColourError)) << col << "," << row;
            const bool title = row == 16 && col >= 23 && col <= 56;
            titleCells += title ? 1 : 0;
            EXPECT_EQ(n.attr, title ? Colour(ColourTitle) : Colour(ColourNormal)) << col << "," << row;
        }
    }
    // 34 title cells equal the title's length, from column 23 to 56.
    EXPECT_EQ(titleCells, 34);
}

TEST_F(DesktopTest, LongMessagesAreCutAtTheBoxEdge) {
    console->AddKey(kKeyEnter);
    ShowNote(std::string(100, 'x'));
    const Screen& shown = console->Waits().at(0);
    // The 74 cells from column 4 are the blank column, 72 x characters at columns 5 to 76, and the
    // frame at column 77, so 100 characters are cut to 72.
    EXPECT_EQ(shown.Text(4, 17, 74), " " + std::string(72, 'x') + "\xBA");
}

TEST_F(DesktopTest, ConfirmationBoxForExitKelvasto) {
    const std::vector<Cell> desktop = AllCells(Now());
    console->AddKey(kKeyEsc);
    EXPECT_FALSE(AskConfirmation("exit Kelvasto"));
    EXPECT_EQ(AllCells(Now()), desktop);
    const Screen& box = console->Waits().at(0);
    // Interior columns 27 to 53, rows 17 and 18; a blank column on each
    // side and the double frame around.
    EXPECT_EQ(box.Text(25, 16, 31), "\xC9\xCD\xCD\xCD OK to exit Kelvasto? \xCD\xCD\xCD\xCD\xBB");
    // The box spans columns 25 to 55: frame, blank column, the 27-cell interior, blank column,
    // frame.
    EXPECT_EQ(box.Text(25, 17, 31), "\xBA No" + std::string(26, ' ') + "\xBA");
    EXPECT_EQ(box.Text(25, 18, 31), "\xBA Yes" + std::string(25, ' ') + "\xBA");
    EXPECT_EQ(box.Text(25, 19, 31), "\xC8" + std::string(29, '\xCD') + "\xBC");
    // Because No is current, the whole interior row from 27 to 53 is highlighted; Yes shows its
    // hot key at column 27.
    EXPECT_EQ(box.At(27, 17).attr, Colour(ColourMenuCurrent));  // No is current
    EXPECT_EQ(box.At(53, 17).attr, Colour(ColourMenuCurrent));
    EXPECT_EQ(box.At(27, 18).attr, Colour(ColourMenuHotKey));

    const struct {
        std::initializer_list<KeyCode> keys;
        bool yes;
    } answers[] = {
        {{kKeyEnter}, false}, {{kKeyDown, kKeyEnter}, true}, {{'y'}, true}, {{'Y'}, true},
        {{'n'}, false},       {{kKeyDown, kKeyEsc}, false},  {{kKeyEnd, kKeyHome, kKeyEnter}, false},
    };
    for (const auto& answer : answers) {
        console->AddKeys(answer.keys);
        EXPECT_EQ(AskConfirmation("exit Kelvasto"), answer.yes);
        EXPECT_EQ(console->KeysLeft(), 0u);
    }
}

TEST_F(DesktopTest, TitleLineWithoutPackage) {
    const Screen& screen = Now();
    // "Kelvasto " is written at columns 3 to 11, and " v1.10" at column 11 overwrites its trailing
    // space, so the title attribute runs to column 16.
    EXPECT_EQ(screen.Text(1, 1, 52), "  Kelvasto v1.10             No MORVANTE file loaded");
    EXPECT_EQ(screen.At(3, 1).attr, Colour(ColourTitle));
    EXPECT_EQ(screen.At(16, 1).attr, Colour(ColourTitle));
    EXPECT_EQ(screen.At(30, 1).attr, Colour(ColourNormal));
    EXPECT_EQ(screen.At(80, 1).attr, Colour(ColourNormal));
    ShowLoadingNotice();
    // The notice blanks the interior from column 25, 80 − 24 = 56 cells, and writes "Loading file"
    // at column 30; DrawTitleLine then restores the package part.
    EXPECT_EQ(Now().Text(25, 1, 56), "     Loading file" + std::string(39, ' '));
    DrawTitleLine();
    EXPECT_EQ(Now().Text(30, 1, 23), "No MORVANTE file loaded");
}

TEST_F(DesktopTest, BackgroundBannerAndStatusText) {
    const Screen& screen = Now();
    EXPECT_EQ(screen.At(1, 3).ch, 176);
    EXPECT_EQ(screen.At(1, 3).attr, 112);
    const std::string banner = kDesktopBanner;
    // The banner is centred on row 23; for example, a 40-character banner would start at column
    // (80 − 40) / 2 + 1 = 21.
    const int column = (80 - static_cast<int>(banner.size())) / 2 + 1;
    EXPECT_EQ(screen.Text(column, 23, static_cast<int>(banner.size())), banner);
    EXPECT_EQ(screen.At(column - 1, 23).ch, 176);
    ShowStatusText("Press ESC");
    // ShowStatusText puts one space before the text, and SetText's padding fills the rest of the
    // 80 columns.
    EXPECT_EQ(Now().RowText(25), " Press ESC" + std::string(70, ' '));
}

TEST_F(DesktopTest, ProgressNoticeComesAndGoes) {
    const std::vector<Cell> desktop = AllCells(Now());
    ShowProgress(std::nullopt);  // nothing on the screen: nothing happens
    EXPECT_EQ(AllCells(Now()), desktop);
    ShowProgress("Reading the file");
    // The second call replaces the text in the same box, as row 14 shows only the later text.
    ShowProgress("Checking the CRC");
    const Screen& shown = Now();
    EXPECT_EQ(shown.Text(2, 13, 20), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD");
    EXPECT_EQ(shown.Text(30, 13, 18), " Work in Progress ");
    EXPECT_EQ(shown.Text(3, 14, 20), " Checking the CRC   ");
    // Progress notices never wait for a key, so no screen is recorded.
    EXPECT_TRUE(console->Waits().empty());  // nothing waits
    ShowProgress(std::nullopt);
    EXPECT_EQ(AllCells(Now()), desktop);
}

TEST_F(DesktopTest, MainLoopVersionThenQuitWithYes) {
    // Trace: o opens Options and v picks Version, whose note is wait 2, dismissed by Space. The
    // menu returns on Version as wait 3; Esc closes the box and q picks Quit. The confirmation box
    // opens on No as wait 5, Down makes Yes current for wait 6, and Enter answers yes.
    console->AddKeys({'o', 'v', kKeySpace, kKeyEsc, 'q', kKeyDown, kKeyEnter});
    RunMainLoop();
    EXPECT_EQ(console->KeysLeft(), 0u);
    // ExhaustedReads is zero, so the loop never asked for a key after the script ran out.
    EXPECT_EQ(console->ExhaustedReads(), 0);
    const auto& waits = console->Waits();
    ASSERT_EQ(waits.size(), 7u);
    EXPECT_EQ(waits.at(2).Text(5, 17, 26), kVersionText);
    EXPECT_EQ(waits.at(2).At(5, 17).attr, Colour(ColourNormal));
    // Back in the menu after the note, on the Options box as it was left.
    EXPECT_EQ(waits.at(3).Text(58, 6, 7), "Version");
    EXPECT_EQ(waits.at(3).At(58, 6).attr, Colour(ColourMenuCurrent));
    EXPECT_EQ(waits.at(5).Text(29, 16, 22), " OK to exit Kelvasto? ");
    EXPECT_EQ(waits.at(6).At(27, 18).attr, Colour(ColourMenuCurrent));
}

TEST_F(DesktopTest, MainLoopEndsAtOnceOnEscAndQuitNoGoesOn) {
    // Esc at the bar ends the main loop at once, with no confirmation box, so only one screen is
    // recorded.
    console->AddKey(kKeyEsc);
    RunMainLoop();
    EXPECT_EQ(console->Waits().size(), 1u);
    // Screens 1 to 5 follow: the bar waits for q, the box waits for n, the menu waits on Quit, the
    // box waits for Enter, and the menu waits for Esc.
    console->AddKeys({'q', 'n', kKeyEnter, kKeyEnter, kKeyEsc});
    RunMainLoop();
    EXPECT_EQ(console->KeysLeft(), 0u);
    EXPECT_EQ(console->ExhaustedReads(), 0);
    // Quit, No: the menu again, on Quit; Enter, No again; then Esc.
    const auto& waits = console->Waits();
    ASSERT_EQ(waits.size(), 6u);
    EXPECT_EQ(waits.at(2).Text(29, 16, 22), " OK to exit Kelvasto? ");
    // On wait 3, the box's title row shows the desktop again while Quit stays current on the bar
    // at column 69.
    EXPECT_EQ(waits.at(3).Text(29, 16, 22), std::string(22, '\xB0'));
    EXPECT_EQ(waits.at(3).At(69, 2).attr, Colour(ColourMenuCurrent));
    EXPECT_EQ(waits.at(4).Text(29, 16, 22), " OK to exit Kelvasto? ");
}

TEST_F(DesktopTest, HelpItemReachesTheHelpEntry) {
    // h and Enter reach the help entry, and wait 1 is the error box it shows here.
    console->AddKeys({'h', kKeyEnter, kKeyEsc});
    RunMainLoop();
    const Screen& shown = console->Waits().at(1);
    EXPECT_EQ(shown.Text(5, 17, 32), "Unable to initialize help window");
    EXPECT_EQ(shown.At(5, 17).attr, Colour(ColourError));
}

class SmallAndLargeScreens : public ::testing::Test {
protected:
    void TearDown() override {
        CloseDesktop();
        CloseToolkit();
    }
};

TEST_F(SmallAndLargeScreens, LargerScreenUsesItsWholeSize) {
    SetConfigDefaults(config);
    ScriptedConsole* console = testsupport::StartScriptedDesktop(132, 43);
    ASSERT_NE(console, nullptr);
    DrawTitleLine();
    Toolkit().Flush();
    const Screen& screen = console->Shown();
    // On a 132 by 43 screen, the background reaches row 42, the title row and row 43 keep the
    // normal attribute, and the banner sits on row 41.
    EXPECT_EQ(screen.At(132, 42).ch, 176);
    EXPECT_EQ(screen.At(132, 1).attr, config.colours[ColourNormal].colour);
    EXPECT_EQ(screen.RowText(43), std::string(132, ' '));
    EXPECT_EQ(screen.At(132, 43).attr, config.colours[ColourNormal].colour);
    EXPECT_NE(screen.RowText(41).find("Kelvasto:"), std::string::npos);
    // Help stays at column 75 as on the 80-column screen, so the bar items keep their columns on
    // wider screens.
    EXPECT_EQ(screen.Text(75, 2, 4), "Help");
}

TEST_F(SmallAndLargeScreens, TooSmallScreenFailsWithItsSize) {
    SetConfigDefaults(config);
    // Each size falls one short in a single dimension, and each time BuildDesktop reports both the
    // actual and the minimum size.
    for (auto [width, height] : {std::pair{79, 25}, {80, 24}}) {
        ASSERT_TRUE(InitToolkitOn(std::make_unique<ScriptedConsole>(width, height)));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(BuildDesktop());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::to_string(width) + " columns and " + std::to_string(height) + " rows"), std::string::npos) << err;
        EXPECT_NE(err.find("at least 80 columns and 25 rows"), std::string::npos) << err;
        // A failed build leaves no toolkit context, so the next iteration can call InitToolkitOn
        // again.
        EXPECT_FALSE(ToolkitReady());
    }
}

TEST_F(SmallAndLargeScreens, MonochromeUsesTheMonoAttributes) {
    SetConfigDefaults(config);
    ScriptedConsole* console = testsupport::StartScriptedDesktop(80, 25, true);
    ASSERT_NE(console, nullptr);
    DrawTitleLine();
    Toolkit().Flush();
    const Screen& screen = console->Shown();
    // With mono set, cells take each entry's mono attribute instead of its colour one.
    EXPECT_EQ(screen.At(40, 10).attr, config.colours[ColourNormal].mono);
    EXPECT_EQ(screen.At(3, 1).attr, config.colours[ColourTitle].mono);
    // The disabled item's mono attribute equals the normal one; such items
    // show dim (08), so they still differ from enabled ones.
    ASSERT_EQ(config.colours[ColourMenuDisabled].mono, config.colours[ColourNormal].mono);
    EXPECT_EQ(screen.At(18, 2).attr, 0x08);
}
