#include <gtest/gtest.h>

#include <filesystem>

#include "host/memory.h"
#include "package/field_fetch.h"
#include "package_load/load_fixture.h"

using namespace testsupport;


TEST_F(PackageLoad, RichSampleLoadsCompletely) {
    ASSERT_TRUE(Load(kSamples + "/TIDEWATCH/MORVANTE.DIZ"));  // found ignoring case
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(state.fileName, "MORVANTE.DIZ");
    EXPECT_EQ(state.fileDir, host::FullPath(kSamples + "/tidewatch"));
    EXPECT_EQ(state.extensions.size(), 2u);
    EXPECT_TRUE(state.frontTextAvailable);
    EXPECT_TRUE(state.sectionPackingList.has_value());
    EXPECT_EQ(state.dashSectionCount, 2);
    EXPECT_EQ(state.productCodes[0], 1061400);
    EXPECT_FALSE(state.categoryLists[0].empty());
    EXPECT_EQ(std::string(*FetchField(state, "pp", 40, 1)), "TideWatch");
}

TEST_F(PackageLoad, EachFailureShowsItsMessage) {
    const std::string broken = kSamples + "/broken/";
    struct Case {
        const char* file;
        bool loaded;
        std::vector<std::string> events;
    } cases[] = {
        {"TEXTCRC.DIZ", false, {"Text portion of file has wrong size or CRC"}},
        {"DATACRC.DIZ", false, {"Data portion of file has wrong size or CRC"}},
        {"NOAUTH.DIZ", true, {"VALIDATION WARNING: No author authentication keys present", "help 172"}},
        {"VERSION94.DIZ", false, {"File " + broken + "VERSION94.DIZ is not a MORVANTE file, or is corrupted (2)"}},
        {"VERSION101.DIZ", false, {"MORVANTE file is later version than this software"}},
        {"VERSION120.DIZ", false, {"MORVANTE file is later version than this software"}},
        {"TRUNCREC.DIZ", false, {"File " + broken + "TRUNCREC.DIZ is not a MORVANTE file, or is corrupted (2)"}},
        {"LOWMAGIC.DIZ", false, {"File " + broken + "LOWMAGIC.DIZ is not a MORVANTE file, or is corrupted (2)"}},
        {"NOCTRLZ.DIZ", false, {broken + "NOCTRLZ.DIZ is not a MORVANTE file, or is corrupted (1)"}},
        {"BADZIP.DIZ", false, {"Unable to extract data record; file may be corrupted"}},
        {"MISSING.DIZ", false, {"Unable to read MORVANTE file " + broken + "MISSING.DIZ"}},
        {"file_id.diz", false, {"view " + broken + "file_id.diz"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Load(broken + c.file), c.loaded) << c.file;
        EXPECT_EQ(recorder.events, c.events) << c.file;
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "t/MV_TEMP.ZIP"));
}

TEST_F(PackageLoad, TemporaryDirectoryProblems) {
    const std::string package = Build(kSmall, "SMALL.DIZ");
    SetFieldText(config.tempDir, temp / "none");
    EXPECT_FALSE(Load(package));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Can't find temp dir \"" + temp / "none" + "\"",
                                                         "Use Options Misc command to define your temporary-files directory"}));

    // No private folder can be made there: the archive has nowhere to go.
    SetFieldText(config.tempDir, "/proc");
    EXPECT_FALSE(Load(package));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Unable to write temporary file MV_TEMP.ZIP"});
}

TEST_F(PackageLoad, ExtensionsNameAndFrontText) {
    ASSERT_TRUE(Load(Build(kSmall, "SMALL")));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(state.fileName, "SMALL.");
    EXPECT_EQ(state.fileDir, host::FullPath(temp.path()));
    ASSERT_EQ(state.extensions.size(), 3u);
    SetExtensionList(&state.extensions);
    EXPECT_EQ(std::string(*FetchField(state, "r3r", 30, 1)), "East");
    EXPECT_EQ(state.productCodes[0], 2030405);
    EXPECT_EQ(state.productCodes[1], 0);
    EXPECT_TRUE(state.sectionPackingList.has_value());
    EXPECT_FALSE(std::filesystem::exists(temp / "t/MV_TEMP.ZIP"));
}

TEST_F(PackageLoad, TooLittleMemory) {
    const std::string package = Build(kSmall, "SMALL.DIZ");
    host::SetAllocationLimit(kDataRecordSize - 1);
    EXPECT_FALSE(Load(package));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Unable to allocate memory for data record"});

    // No 16384-byte buffer: the text goes through the record's memory; the
    // package loads without its front text, although it is small.
    // (What the buffer could not have is left for the extension records
    // and categories.)
    host::SetAllocationLimit(kDataRecordSize + 16383);
    EXPECT_TRUE(Load(package));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Limited memory; front text sections will not be available"});
    EXPECT_FALSE(state.frontTextAvailable);
    EXPECT_EQ(state.extensions.size(), 3u);

    // Room for one extension record only: the rest are dropped, the data CRC
    // is still checked over all of them. (The categories run short too.)
    host::SetAllocationLimit(kDataRecordSize + 61440 + kExtensionRecordSize);
    EXPECT_TRUE(Load(package));
    ASSERT_GE(recorder.events.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(recorder.events.begin(), recorder.events.begin() + 2),
              (std::vector<std::string>{"Out of memory while reading data record extensions",
                                        "Information about regional distributors truncated"}));
    EXPECT_EQ(state.extensions.size(), 1u);
}

TEST_F(PackageLoad, TruncatedExtensionsStillFailAWrongDataCrc) {
    std::string description = kSmall;
    description.insert(0, "@break = data-crc\n");
    const std::string package = Build(description, "BAD.DIZ");
    host::SetAllocationLimit(kDataRecordSize + 61440 + kExtensionRecordSize);
    EXPECT_FALSE(Load(package));
    EXPECT_EQ(recorder.events.back(), "Data portion of file has wrong size or CRC");
}

TEST_F(PackageLoad, TextPortionLargerThanTheBuffer) {
    std::string big = "pp = Big\n[text]\n";
    for (int i = 0; i < 1000; ++i) big += "A line of text to make the text portion longer than the buffer.\n";
    big += "[end]\n";
    EXPECT_TRUE(Load(Build(big, "BIG.DIZ")));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Limited memory; front text sections will not be available"});
}
