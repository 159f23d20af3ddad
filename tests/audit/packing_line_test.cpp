/*
 * Checks that one package file entry is laid out as a fixed-column packing-list line: the
 * upper-cased name split at the first dot, the size, a day-month-year date, a 12-hour time and the
 * CRC as eight hex digits. It also checks that the packing-list reader splits text into lines.
 * Entry runs SplitPackageFileName on the host name before the numbers are set, so each case sees
 * the name already divided. The second test drives NextPackingLine through a cursor until it
 * yields nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/packing_list_reader.h"
#include "package/packing_line.h"

namespace {

// Packs the year since 1980 from bit 9 up, the month in bits 5 to 8 and the day in bits 0 to 4, so
// Date(1994, 12, 7) is 14<<9 | 12<<5 | 7 = 7559.
constexpr std::uint16_t Date(int year, int month, int day) {
    return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}
// Seconds are stored halved, so Time(13, 5, 58) is 13<<11 | 5<<5 | 29 = 26813.
constexpr std::uint16_t Time(int hour, int minute, int seconds = 0) {
    return static_cast<std::uint16_t>(hour << 11 | minute << 5 | seconds / 2);
}

PackageFileEntry Entry(std::string hostName, std::int64_t size, std::uint16_t date, std::uint16_t time,
                       std::uint32_t crc) {
    PackageFileEntry e;
    e.hostName = std::move(hostName);
    SplitPackageFileName(e);
    e.size = size, e.date = date, e.time = time, e.crc = crc;
    return e;
}

TEST(PackingLineFormat, ColumnsOfTheLine) {
    struct Case {
        PackageFileEntry entry;
        std::string line;
    };
    const Case cases[] = {
        {Entry("readme.txt", 1234, Date(1994, 12, 7), Time(13, 5, 58), 0x89ABCDEF),
         "       README.TXT     1234   7-Dec-1994  01:05p   89ABCDEF"},
        // The 12-hour clock: midnight hour, noon hour, the last minute.
        {Entry("A.COM", 0, Date(2000, 1, 31), Time(0, 30), 0),
         "            A.COM        0  31-Jan-2000  12:30a   00000000"},
        {Entry("NOON.BAT", 7, Date(1980, 6, 1), Time(12, 30), 0xFF),
         "         NOON.BAT        7   1-Jun-1980  12:30p   000000FF"},
        {Entry("LATE", 123456789, Date(2107, 12, 31), Time(23, 59), 0xFFFFFFFF),
         "         LATE.   123456789  31-Dec-2107  11:59p   FFFFFFFF"},
        // Split at the first dot; a long name and extension are kept whole.
        {Entry("archive.tar.gz", 5, Date(1995, 2, 3), Time(9, 0), 1),
         "      ARCHIVE.TAR.GZ        5   3-Feb-1995  09:00a   00000001"},
        {Entry("averyveryverylongname.c", 5, Date(1995, 2, 3), Time(11, 59), 1),
         "AVERYVERYVERYLONGNAME.C          5   3-Feb-1995  11:59a   00000001"},
        // A month the file system never gives keeps the column width.
        {Entry("X.Y", 1, static_cast<std::uint16_t>(15 << 9 | 0 << 5 | 1), Time(1, 2), 2),
         "            X.Y          1   1-?\?\?-1995  01:02a   00000002"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatPackingLine(c.entry), c.line);
        // The tail is the line from its first dot on; for LATE that is the dot the formatter adds
        // to a name with no extension.
        EXPECT_EQ(FormatPackingLine(c.entry).substr(c.line.find('.')), FormatPackingTail(c.entry));
    }
    // The widths match the first field of the expected lines: 7 blanks plus README.TXT's 10
    // characters make 17, and 6 blanks plus ARCHIVE.TAR.GZ's 14 make 20.
    EXPECT_EQ(PackingNameWidth(cases[0].entry), 17u);
    EXPECT_EQ(PackingNameWidth(cases[4].entry), 20u);
    // The escaped question marks keep the literal from forming a trigraph; month 13 is out of
    // range just as month 0 is above.
    EXPECT_EQ(FormatPackingDate(Date(1994, 13, 7)), "7-?\?\?-1994");
}

std::vector<std::string> AllLines(std::string_view text, TextPosition start = 0) {
    PackingTextCursor cursor{std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), start};
    std::vector<std::string> lines;
    while (auto line = NextPackingLine(cursor)) lines.push_back(*line);
    return lines;
}

TEST(NextPackingLine, LineEndsLongLinesAndTheEnd) {
    using Lines = std::vector<std::string>;
    // The literal is split so the hex escape ends at 1A instead of also taking the a of after;
    // nothing past the 0x1A byte is returned.
    EXPECT_EQ(AllLines("one\r\ntwo\r\n\r\nfour\x1A" "after"), (Lines{"one", "two", "", "four"}));
    // A lone CR or LF ends its line and reading goes on; LF CR is two ends.
    EXPECT_EQ(AllLines("a\rb\nc\n\rd\x1A"), (Lines{"a", "b", "c", "", "d"}));
    const std::string eighty(80, 'x');
    // An 80-character line is cut there, and the rest comes back as a line of its own.
    EXPECT_EQ(AllLines(eighty + "yz\r\nnext\x1A"), (Lines{eighty, "yz", "next"}));
    // When CR LF comes right at character 80, it ends that same line and adds no empty one.
    EXPECT_EQ(AllLines(eighty + "\r\nnext\x1A"), (Lines{eighty, "next"}));
    // Position 6 is just past skip's CR LF.
    EXPECT_EQ(AllLines("skip\r\nfrom here\r\n\x1A", 6), (Lines{"from here"}));
    EXPECT_EQ(AllLines("no end mark"), (Lines{"no end mark"}));
    // A start of nullopt yields no lines at all, even though the text has some.
    EXPECT_TRUE(AllLines("text\x1A", std::nullopt).empty());
    EXPECT_TRUE(AllLines("\x1Atext").empty());
    // A start past the end of the text yields nothing.
    EXPECT_TRUE(AllLines("text", 99).empty());
}

}  // namespace
