// What the prices, ordering and support views share, view by view: help on
// every field in field order, the page's end on a 25-row screen with the
// screen restored by ESC, and the failure message when the page's memory
// cannot be had.
#include <string>
#include <vector>

#include "view_cases.h"

using namespace testsupport;

namespace {

std::vector<ContactViewCase> Cases() { return {PricesCase(), OrderingCase(), SupportCase()}; }

class ContactViews : public FieldTableTest {};

}  // namespace

TEST_F(ContactViews, HelpTopicOfEveryFieldInFieldOrder) {
    for (const ContactViewCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Open(c.rich, 25);
        QueueHelpOnEveryField(c.fields.size());
        Run(c.view);
        ExpectTopics(c.fields);
        Close();
    }
}

TEST_F(ContactViews, CtrlEndShowsThePageEndAndEscRestoresTheScreen) {
    for (const ContactViewCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Open(c.rich, 25);
        Run(c.view, {toolkit::kKeyCtrlEnd});
        ASSERT_EQ(shown.size(), 2u);
        ExpectPageEnd(shown[1], c.pageHeight, c.lastBoxRow);
        EXPECT_EQ(Cells(after), Cells(before));
        Close();
    }
}

TEST_F(ContactViews, PageThatCannotBeHadShowsTheFailureMessage) {
    for (const ContactViewCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Open(c.rich, 25);
        LimitAllocationsToWhatIsHeld();
        const toolkit::Screen s = Run(c.view);
        EXPECT_TRUE(ScreenShows(s, c.failure));
        EXPECT_EQ(Cells(after), Cells(before));
        host::SetAllocationLimit(std::nullopt);
        Close();
    }
}
