#pragma once
// A view's fields as a table, one row per field in field order: where the
// prompt and the value stand, what they show for a rich and for an empty
// record, and the help topic. Checked against the tall screen that shows
// the whole page at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/view_fixture.h"

namespace testsupport {

struct FieldRow {
    int row;
    int promptColumn;  // 0: no prompt
    std::string prompt;
    int valueColumn;
    int valueWidth;
    std::string rich;   // value for the rich record, before padding
    std::string empty;  // value for the empty record, before padding
    unsigned topic;
};

inline std::string Dots(const std::string& prompt, int width) {
    return prompt.size() >= static_cast<std::size_t>(width) ? prompt : prompt + std::string(width - prompt.size(), '.');
}

inline std::string Pad(const std::string& text, int width) {
    return text.size() >= static_cast<std::size_t>(width) ? text.substr(0, static_cast<std::size_t>(width))
                                                           : text + std::string(width - text.size(), ' ');
}

// A view test that checks its fields against a table.
class FieldTableTest : public ViewTest {
protected:
    // Every prompt and value of the table where the page puts it.
    static void ExpectFields(const toolkit::Screen& screen, const std::vector<FieldRow>& fields, bool rich) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const FieldRow& r = fields[f];
            SCOPED_TRACE("field " + std::to_string(f));
            if (r.promptColumn > 0) {
                EXPECT_EQ(PageText(screen, r.row, r.promptColumn, static_cast<int>(r.prompt.size())), r.prompt);
            }
            EXPECT_EQ(PageText(screen, r.row, r.valueColumn, r.valueWidth), Pad(rich ? r.rich : r.empty, r.valueWidth));
        }
    }

    // F1 on the first field, then Tab and F1 on each further one.
    void QueueHelpOnEveryField(std::size_t count) {
        console->AddKey(toolkit::kKeyF1);
        for (std::size_t f = 1; f < count; ++f) console->AddKeys({toolkit::kKeyTab, toolkit::kKeyF1});
    }

    void ExpectTopics(const std::vector<FieldRow>& fields) const {
        ASSERT_EQ(helps.size(), fields.size());
        for (std::size_t f = 0; f < fields.size(); ++f) {
            EXPECT_EQ(helps[f].field, static_cast<int>(f));
            EXPECT_EQ(helps[f].topic, fields[f].topic) << "field " << f;
        }
    }

    // A 25-row screen after Ctrl-End: the window's 17 rows end on the
    // page's last row, below the last box's bottom line.
    static void ExpectPageEnd(const toolkit::Screen& screen, int pageHeight, int lastBoxRow) {
        const int top = pageHeight - 17;
        EXPECT_EQ(screen.Text(6, 5 + lastBoxRow - top, 1), "\xC0");
        for (int row = lastBoxRow + 1; row <= pageHeight; ++row)
            EXPECT_EQ(screen.Text(4, 5 + row - top, 71), std::string(71, ' ')) << "page row " << row;
    }

    // Ends the desktop so that the next Open starts afresh.
    void Close() {
        CloseDesktop();
        CloseToolkit();
        console = nullptr;
        helps.clear();
    }
};

// Lets fallible allocations hold only what they hold now and a few bytes
// more, so the next sizeable one fails.
inline void LimitAllocationsToWhatIsHeld() {
    constexpr std::size_t kProbe = std::size_t{1} << 30;
    host::SetAllocationLimit(kProbe);
    host::SetAllocationLimit(kProbe - host::FreeMemory() + 100);
}

// Whether a text stands anywhere on the screen.
inline bool ScreenShows(const toolkit::Screen& screen, const std::string& text) {
    for (int row = 1; row <= screen.Height(); ++row)
        if (screen.RowText(row).find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport
