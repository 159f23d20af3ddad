// Options > Misc on the desktop, headless: the screen, what typing stores,
// help, and KELVASTO.CFG written afterwards.

#include <cstring>

#include "options_fixture.h"
#include "shell/help_topics.h"

using namespace toolkit;

namespace {

// One interior row of the window (70 columns) with texts at given columns,
// between the frame's side lines.
std::string FramedRow(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string row(70, ' ');
    for (const auto& [column, text] : texts) row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return "\xBA" + row + "\xBA";
}

std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

TEST_F(OptionsTest, MiscScreenLayout) {
    Serve(CodeMisc, {});
    const Screen& s = LastWait();
    const std::string rows[] = {
        Cells("╔════════════════ Miscellaneous Configuration Options ═════════════════╗"),
        FramedRow({}),
        FramedRow({{2, "Preferred date format:"}, {25, Padded("MM/dd/yyyy", 11)}}),
        FramedRow({}),
        FramedRow({{2, "Preferred time format:"}, {25, Padded("Hh:mmt", 8)}}),
        FramedRow({}),
        FramedRow({{2, "Kelvasto overlay swapping"}}),
        FramedRow({{5, "Allow swap to EMS?"}, {24, "Y"}}),
        FramedRow({{5, "Allow swap to Extended Memory?"}, {36, "N"}}),
        FramedRow({}),
        FramedRow({{2, "Preferred directory for storage of small, temporary files:"}}),
        FramedRow({{5, Padded("/tmp/kv", 65)}}),
        FramedRow({}),
        FramedRow({{5, " "}}),
        FramedRow({}),
        FramedRow({}),
        Cells("╚════════════════ Change Options as Desired  ESC=Done ═════════════════╝"),
    };
    for (int i = 0; i < 17; ++i) EXPECT_EQ(s.Text(3, 4 + i, 72), rows[i]) << "row " << 4 + i;

    // Colours: frame 2, title 3, prompts 6, the plain text 0, fields 9, and
    // a shadow (entry 4) right and below.
    const ColourTable t = ConfigColours();
    EXPECT_EQ(s.At(3, 4).attr, t[2].colour);
    EXPECT_EQ(s.At(21, 4).attr, t[3].colour);
    EXPECT_EQ(s.At(5, 6).attr, t[6].colour);
    EXPECT_EQ(s.At(28, 6).attr, t[9].colour);
    EXPECT_EQ(s.At(72, 15).attr, t[9].colour);
    EXPECT_EQ(s.At(76, 10).attr, t[4].colour);
    EXPECT_EQ(s.At(40, 21).attr, t[4].colour);
    // The cursor waits in the date field; the status line says what to do.
    EXPECT_TRUE(s.CursorShown());
    EXPECT_EQ(s.CursorColumn(), 28);
    EXPECT_EQ(s.CursorRow(), 6);
    EXPECT_EQ(s.RowText(25), Padded(" Change miscellaneous option values as desired", 80));
    // Afterwards the desktop is back as it was.
    EXPECT_EQ(Now().RowText(4).find("Miscellaneous"), std::string::npos);
}

TEST_F(OptionsTest, MiscFieldsStoreWhatIsTyped) {
    const KeyCode clear = CtrlKey('Y');
    console->AddKey(clear);
    console->AddText("yyyy-MM-dd");
    console->AddKeys({kKeyEnter, clear});
    console->AddText("HH:mm");
    console->AddKeys({kKeyEnter, 'n', kKeyEnter, 'y', kKeyEnter, clear});
    console->AddText("   /var/tmp/kelvasto  ");
    Serve(CodeMisc, {});
    EXPECT_STREQ(config.dateFormat, "yyyy-MM-dd");
    EXPECT_STREQ(config.timeFormat, "HH:mm");
    EXPECT_EQ(config.allowEmsSwap, 0);
    EXPECT_EQ(config.allowXmsSwap, 1);
    // Blanks around the folder go; the next load uses the new one.
    EXPECT_STREQ(config.tempDir, "/var/tmp/kelvasto");
    EXPECT_EQ(TempDirectory(), "/var/tmp/kelvasto");
}

TEST_F(OptionsTest, ClearingTheFolderStoresAnEmptyOne) {
    for (const char* typed : {"", "    "}) {
        console->AddKeys({kKeyPgDn, CtrlKey('Y')});
        console->AddText(typed);
        Serve(CodeMisc, {});
        EXPECT_STREQ(config.tempDir, "") << '"' << typed << '"';
        EXPECT_EQ(TempDirectory(), "");
        SetFieldText(config.tempDir, "/tmp/kv");
    }
}

TEST_F(OptionsTest, FieldsRefuseTextLongerThanTheRecordHolds) {
    const std::string longFolder = "/" + std::string(120, 'd');
    console->AddKeys({kKeyPgDn, CtrlKey('Y')});
    console->AddText(longFolder);
    console->AddKeys({kKeyPgUp, kKeyEnd});
    console->AddText("XYZ");
    Serve(CodeMisc, {});
    EXPECT_EQ(std::string(config.tempDir), longFolder.substr(0, 79));
    EXPECT_EQ(config.tempDir[79], '\0');
    EXPECT_STREQ(config.dateFormat, "MM/dd/yyyyX");
    EXPECT_EQ(console->Beeps(), 121 - 79 + 2);
}

TEST_F(OptionsTest, F1OnEveryMiscFieldAsksForTopic47) {
    std::vector<unsigned> topics;
    Toolkit().SetHelpHook(kKindEntryScreen, [&](int, Window*, unsigned topic) { topics.push_back(topic); });
    Serve(CodeMisc, {kKeyF1, kKeyDown, kKeyF1, kKeyDown, kKeyF1, kKeyDown, kKeyF1, kKeyDown, kKeyF1});
    EXPECT_EQ(topics, std::vector<unsigned>(5, kTopicMiscOptions));
}

TEST_F(OptionsTest, F1OpensTheMiscHelpTopic) {
    Serve(CodeMisc, {kKeyF1, kKeyEsc});
    EXPECT_TRUE(EverShown("Misc Options"));
}

TEST_F(OptionsTest, MiscWritesTheConfigurationFile) {
    console->AddKeys({kKeyDown, kKeyDown, 'n'});
    Serve(CodeMisc, {});
    const std::vector<unsigned char> bytes = testsupport::ReadBytes(ConfigPath());
    ASSERT_EQ(bytes.size(), 165u);
    EXPECT_EQ(std::memcmp(bytes.data(), &config, 165), 0);
    EXPECT_EQ(bytes[83], 0);  // allowEmsSwap
    // Read back at the next start.
    ConfigRecord next{};
    SetConfigDefaults(next);
    EXPECT_FALSE(ReadConfigFile(next, ConfigPath()));
    EXPECT_EQ(std::memcmp(&next, &config, sizeof next), 0);
}

}  // namespace
