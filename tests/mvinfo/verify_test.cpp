#include <nlohmann/json.hpp>

#include "mvinfo_fixture.h"

using namespace mvinfotest;

namespace {

namespace fs = std::filesystem;

TEST_F(MvinfoRun, VerifyOnAChangedCopyOfTheRichSample) {
    // The files keep their release times, so the untouched copy agrees.
    fs::copy(kSamples + "/tidewatch", temp / "tw");
    for (const auto& entry : fs::directory_iterator(kSamples + "/tidewatch"))
        fs::last_write_time(temp / ("tw/" + entry.path().filename().string()), fs::last_write_time(entry.path()));
    const std::string package = temp / "tw/MORVANTE.DIZ";
    EXPECT_EQ(Run({"--verify", package}), kExitLoaded);
    EXPECT_EQ(OutLines(), (std::vector<std::string>{package + "\tok\tTideWatch\t2.1",
                                                    "integrity: Package appears to be unchanged since release by author"}));

    // One file changed in its bytes but not its time, one gone, one more.
    const std::string readme = temp / "tw/README.TXT";
    const auto released = fs::last_write_time(readme);
    std::vector<unsigned char> bytes = testsupport::ReadBytes(readme);
    bytes[0] ^= 0x20;
    testsupport::WriteBytes(readme, bytes);
    fs::last_write_time(readme, released);
    fs::remove(temp / "tw/ORDER.FRM");
    testsupport::WriteText(temp / "tw/zz.new", "");

    EXPECT_EQ(Run({"--verify", package}), kExitFailed);
    const std::vector<std::string> lines = OutLines();
    ASSERT_EQ(lines.size(), 6u) << out.str();
    EXPECT_EQ(lines[1], "   Removed:       ORDER.FRM      754   7-Dec-1994  02:10a   C1EC73BE");
    EXPECT_EQ(lines[2].substr(0, 51), "   Changed:      README.TXT      329   7-Dec-1994  ");
    EXPECT_EQ(lines[3].substr(0, 51), "        to:      README.TXT      329   7-Dec-1994  ");
    EXPECT_NE(lines[2].substr(51), lines[3].substr(51));  // the CRC
    EXPECT_EQ(lines[4].substr(0, 36), "   Added:            ZZ.NEW        0");
    EXPECT_EQ(lines[5], "integrity: Files have been deleted or changed in violation of author copyright");

    // The same account in JSON.
    EXPECT_EQ(Run({"--json", "--verify", package}), kExitFailed);
    const nlohmann::json report = nlohmann::json::parse(OutLines().at(0));
    EXPECT_EQ(report["integrity"]["result"], "files removed");
    EXPECT_EQ(report["integrity"]["log"].size(), 4u);
    EXPECT_EQ(report["integrity"]["log"][0], lines[1]);

    // Without --verify nothing is compared.
    EXPECT_EQ(Run({package}), kExitLoaded);
}

TEST_F(MvinfoRun, VerifyWithoutAPackingListOrPackage) {
    // A text portion with no packing list: every other file is added.
    const std::string package = Build("pp = Bare\npv = 1\n[text]\nBare\n[end]\n", "bare/BARE.DIZ");
    EXPECT_EQ(Run({"--verify", package}), kExitFailed);
    EXPECT_EQ(OutLines().at(1).substr(0, 27), "   Added:          BARE.DIZ");
    EXPECT_EQ(OutLines().back(), "integrity: Files have been added; allowed by author copyright");

    // A package that does not load has nothing to verify.
    EXPECT_EQ(Run({"--verify", kSamples + "/broken/DATACRC.DIZ"}), kExitFailed);
    EXPECT_EQ(OutLines().size(), 1u);
}

}  // namespace
