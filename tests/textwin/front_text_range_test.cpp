#include "viewers/front_text_range.h"

#include <gtest/gtest.h>

namespace {

// A full text, each section at a round position; the Ctrl-Z at 1000.
FrontTextPositions Full() {
    FrontTextPositions p;
    p.about = 0;
    p.productInfo = 100;
    p.readMe = 200;
    p.packingList = 300;
    p.installation = 400;
    p.firstDash = 500;
    p.warranty = 600;
    p.license = 700;
    p.end = 900;
    return p;
}

constexpr std::size_t kTextEnd = 1000;

struct Expect {
    int kind;
    std::size_t start;
    std::size_t end;
};

TEST(FrontTextRange, EachKindRunsToTheNextSectionInOrder) {
    const Expect cases[] = {{1, 0, 100},   {2, 100, 200}, {3, 200, 300}, {6, 300, 400},
                            {4, 400, 500}, {5, 500, 600}, {7, 600, 700}, {8, 700, 900}};
    for (const Expect& c : cases) {
        const auto range = FindSectionRange(Full(), c.kind, kTextEnd);
        ASSERT_TRUE(range) << c.kind;
        EXPECT_EQ(range->start, c.start) << c.kind;
        EXPECT_EQ(range->end, c.end) << c.kind;
    }
}

TEST(FrontTextRange, MissingSectionsAreSkippedAsEnds) {
    FrontTextPositions p = Full();
    p.productInfo.reset();
    p.readMe.reset();
    EXPECT_EQ(FindSectionRange(p, 1, kTextEnd)->end, 300u);  // header runs to the packing list
    p.warranty.reset();
    p.license.reset();
    EXPECT_EQ(FindSectionRange(p, 5, kTextEnd)->end, 900u);  // other sections run to the end
    EXPECT_FALSE(FindSectionRange(p, 2, kTextEnd));
    EXPECT_FALSE(FindSectionRange(p, 0, kTextEnd));
    EXPECT_FALSE(FindSectionRange(p, 9, kTextEnd));
}

TEST(FrontTextRange, InstallationNeverEndsAtThePackingListAndPackingListEndsAtInstallation) {
    FrontTextPositions p = Full();
    EXPECT_EQ(FindSectionRange(p, 6, kTextEnd)->end, 400u);
    p.packingList = 450;  // after the installation banner
    EXPECT_EQ(FindSectionRange(p, 4, kTextEnd)->end, 500u);
}

TEST(FrontTextRange, TrailingAboutSectionStopsSectionsThatRunToTheEnd) {
    FrontTextPositions p = Full();
    p.about = 800;  // "About" placed last, before the compressed-data banner
    EXPECT_EQ(FindSectionRange(p, 8, kTextEnd)->end, 800u);
    p.license.reset();
    EXPECT_EQ(FindSectionRange(p, 7, kTextEnd)->end, 800u);
    EXPECT_EQ(FindSectionRange(p, 2, kTextEnd)->end, 200u);  // ends at read-me as before
    // The header itself then starts at that banner and runs to the end.
    const auto header = FindSectionRange(p, 1, kTextEnd);
    EXPECT_EQ(header->start, 800u);
    EXPECT_EQ(header->end, 900u);

    // "About" behind the compressed-data banner still ends them.
    p.about = 950;
    p.license = 700;
    EXPECT_EQ(FindSectionRange(p, 8, kTextEnd)->end, 950u);
    EXPECT_EQ(FindSectionRange(p, 7, kTextEnd)->end, 700u);
    EXPECT_EQ(FindSectionRange(p, 2, kTextEnd)->end, 200u);
}

TEST(FrontTextRange, CandidateBeforeTheStartIsPassedOverNeverANegativeLength) {
    FrontTextPositions p = Full();
    p.firstDash = 250;  // a "----- " line inside the read-me section
    const auto install = FindSectionRange(p, 4, kTextEnd);
    EXPECT_EQ(install->end, 600u);  // the warranty, the next section after it
    p.end = 50;  // a compressed-data banner early in the text
    p.warranty.reset();
    p.license.reset();
    const auto late = FindSectionRange(p, 4, kTextEnd);
    EXPECT_EQ(late->start, 400u);
    EXPECT_EQ(late->end, kTextEnd);  // then the text's own end
    for (int kind = 1; kind <= 8; ++kind)
        if (const auto r = FindSectionRange(p, kind, kTextEnd)) {
            EXPECT_GT(r->end, r->start) << kind;
        }
}

}  // namespace
