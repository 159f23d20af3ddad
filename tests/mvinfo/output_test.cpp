/*
 * Checks what mvinfo prints: one JSON line per package, names and record text turned into
 * single-line UTF-8, one section of a package's text, and the two text helpers behind these. The
 * fixture tests run mvinfo in process with its output streams caught, on the shipped samples or on
 * packages built from descriptions inside the temporary directory.
 */
#include <nlohmann/json.hpp>

#include "mvinfo_fixture.h"
#include "tools/mvinfo/output_text.h"

using namespace mvinfotest;

namespace {

TEST_F(MvinfoRun, JsonLinesParseBackWithTheLoadAndThePackage) {
    const std::string tidewatch = kSamples + "/tidewatch/MORVANTE.DIZ";
    const std::string badzip = kSamples + "/broken/BADZIP.DIZ";
    // One good and one broken package: the run as a whole fails, yet each path still gets its own
    // JSON line.
    EXPECT_EQ(Run({"--json", tidewatch, badzip}), kExitFailed);
    const std::vector<std::string> lines = OutLines();
    ASSERT_EQ(lines.size(), 2u);

    const nlohmann::json loaded = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(loaded["path"], tidewatch);
    EXPECT_EQ(loaded["loaded"], true);
    EXPECT_EQ(loaded["status"], "ok");
    EXPECT_EQ(loaded["messages"], nlohmann::json::array());
    EXPECT_EQ(loaded["fileName"], "MORVANTE.DIZ");
    EXPECT_EQ(loaded["product"]["name"], "TideWatch");
    EXPECT_EQ(loaded["product"]["version"], "2.1");
    EXPECT_EQ(loaded["product"]["nameExtension"], "Tide, Current and Moon Phase Calculator");
    ASSERT_EQ(loaded["categories"].size(), 3u);
    EXPECT_EQ(loaded["categories"][0]["code"], "01061400");
    EXPECT_EQ(loaded["categories"][2]["descriptions"], nlohmann::json::array({"Hardware"}));
    EXPECT_EQ(loaded["sections"], nlohmann::json::array({"header", "product", "readme", "packing", "install",
                                                         "other", "warranty", "license"}));

    // A package that fails to load reports its message and has no product object at all.
    const nlohmann::json failed = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(failed["loaded"], false);
    EXPECT_EQ(failed["messages"], nlohmann::json::array({"Unable to extract data record; file may be corrupted"}));
    EXPECT_FALSE(failed.contains("product"));
}

TEST_F(MvinfoRun, RecordTextAndHostNamesComeOutAsUtf8OnOneLine) {
    // A name that is not UTF-8, and record text with a control byte and PC characters.
    const std::string path = Build("pp = Caf\x82\x01" "Bar\npv = \xB0\xB1\n[text]\nx\n[end]\n", "odd\xFF\x01.diz");
    EXPECT_EQ(Run({path}), kExitLoaded);
    // The tab-separated line shows the control byte in the name as "?", while the JSON path below
    // keeps it and replaces only the invalid byte.
    EXPECT_EQ(out.str(), temp.path() + "/odd\xFF?.diz\tok\tCaf\xC3\xA9\xE2\x98\xBA" "Bar\t\xE2\x96\x91\xE2\x96\x92\n");

    EXPECT_EQ(Run({"--json", path}), kExitLoaded);
    const nlohmann::json report = nlohmann::json::parse(OutLines().at(0));
    EXPECT_EQ(report["path"], temp.path() + "/odd\xEF\xBF\xBD\x01.diz");
    EXPECT_EQ(report["product"]["name"], "Caf\xC3\xA9\xE2\x98\xBA" "Bar");
}

TEST_F(MvinfoRun, SectionAsTheViewerShowsIt) {
    const std::string path = Build(
        "pp = Sections\n[text]\nTop line\n===== Product Information =====\r\n"
        "col\tA\xB0\n\n===== Installation =====\nrun it\n===== License for Use and Distribution =====\nfree\n[end]\n",
        "SECTIONS.DIZ");
    // Output starts at the section's heading, drops the "\r", expands the tab to column 8 and
    // keeps the blank line after it.
    EXPECT_EQ(Run({"--section", "product", path}), kExitLoaded);
    EXPECT_EQ(OutLines(), (std::vector<std::string>{"===== Product Information =====", "col     A\xE2\x96\x91", ""}));
    // The "=" form works too, and the section name is matched regardless of case.
    EXPECT_EQ(Run({"--section=LICENSE", path}), kExitLoaded);
    EXPECT_EQ(OutLines(), (std::vector<std::string>{"===== License for Use and Distribution =====", "free"}));

    // Each failing path writes one "mvinfo: path: message" line to stderr, and nothing reaches
    // stdout.
    EXPECT_EQ(Run({"--section", "warranty", path, kSamples + "/broken/TEXTCRC.DIZ"}), kExitFailed);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "mvinfo: " + path + ": Requested section is not present in file\nmvinfo: " + kSamples +
                             "/broken/TEXTCRC.DIZ: Text portion of file has wrong size or CRC\n");
}

TEST(MvinfoText, Cp437AndOneLine) {
    // Control bytes map to their CP437 glyphs as well, not only bytes from 0x80 up.
    EXPECT_EQ(Cp437ToUtf8(std::string("A\x01\x0D\x80\xC9\xFE", 6)), "A\xE2\x98\xBA\xE2\x99\xAA\xC3\x87\xE2\x95\x94\xE2\x96\xA0");
    // Tab, newline and DEL each become "?", while valid UTF-8 passes through unchanged.
    EXPECT_EQ(OneLine("a\tb\nc\x7F\xC3\xA9"), "a?b?c?\xC3\xA9");
}

}  // namespace
