// Options > Colors: the picture of the screen's elements, a box cursor
// over it, and the colour selector for the element under the cursor.
#include <cstdint>

#include "options/colour_picture.h"
#include "options/options_commands.h"
#include "shell/desktop.h"
#include "shell/help_topics.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/toolkit_setup.h"
#include "toolkit/colour_selector.h"
#include "toolkit/window.h"

namespace {

using toolkit::Rect;

// The picture's screen rectangle, inclusive at both ends: 30 to 77 is 48 columns and 4 to 22 is 19
// rows, one cell per picture cell. Picture cell (column, row) sits at screen (left + column - 1,
// top + row - 1), so the starting cell (2, 2) is screen cell (31, 5).
constexpr Rect kPictureArea{30, 4, 77, 22};

// The attribute of an entry as this screen shows it. A monochrome screen
// shows the mono attributes, and fills the desktop with entry 0's.
std::uint8_t EntryAttribute(int entry, bool mono) {
    // In mono, the background entry reads the ColourNormal slot, and StoreEntryAttribute writes
    // that same slot. Changing either one therefore changes both.
    if (mono) return config.colours[entry == kBackgroundEntry ? ColourNormal : entry].mono;
    return entry == kBackgroundEntry ? DesktopBackgroundColour() : config.colours[entry].colour;
}

// Routes each entry the same way EntryAttribute does, so a stored value is the one read back on
// the next redraw. A colour background goes through SetDesktopBackgroundColour and not the table.
void StoreEntryAttribute(int entry, bool mono, std::uint8_t attr) {
    if (mono)
        config.colours[entry == kBackgroundEntry ? ColourNormal : entry].mono = attr;
    else if (entry == kBackgroundEntry)
        SetDesktopBackgroundColour(attr);
    else
        config.colours[entry].colour = attr;
}

// Shows the picture with each cell in its entry's current attribute. The text comes from
// PictureText and the attributes from EntryAttribute.
class PictureWindow : public toolkit::Window {
public:
    PictureWindow(toolkit::Context& context, const toolkit::ColourTable& colours)
        : Window(context, kPictureArea, colours) {}

protected:
    // Reads every attribute afresh on each call, which is why pick redraws the whole window after
    // storing a change.
    void DrawContents() override {
        const bool mono = GetContext().Monochrome();
        for (int row = 1; row <= kPictureRows; ++row) {
            // PictureText is indexed from 0 while rows count from 1.
            WriteText(1, row, PictureText()[static_cast<std::size_t>(row - 1)]);
            for (int column = 1; column <= kPictureColumns; ++column) {
                const std::uint8_t attr = EntryAttribute(PictureEntry(column, row), mono);
                // The attribute is set by screen position, worked out from kPictureArea as the
                // cursor position is, so it lands on the text cell just written.
                GetScreen().SetAttr(kPictureArea.left + column - 1, kPictureArea.top + row - 1, attr);
            }
        }
    }
};

// A single-line box around the cursor cell, each of its cells bright white
// on the background it covers; the cell itself stays as it is.
class CursorBox {
public:
    explicit CursorBox(toolkit::Screen& screen) : screen_(screen) {}

    // The box covers the 3 x 3 cells around the given screen cell and first saves them. Each
    // border cell keeps the background bits of what it covers and gets foreground 0x0F: beneath
    // 0x1E gives 0x1F, beneath 0x9E also gives 0x1F because the 0x80 bit is dropped.
    void Draw(int column, int row) {
        saved_ = screen_.Save({column - 1, row - 1, column + 1, row + 1});
        static constexpr std::uint8_t kBox[3][3] = {{218, 196, 191}, {179, 0, 179}, {192, 196, 217}};
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const std::uint8_t ch = kBox[dy + 1][dx + 1];
                // The zero in the table's middle leaves the cursor cell's own character and
                // attribute untouched.
                if (ch == 0) continue;
                const std::uint8_t beneath = screen_.At(column + dx, row + dy).attr;
                screen_.Put(column + dx, row + dy, ch, static_cast<std::uint8_t>((beneath & 0x70) | 0x0F));
            }
        shown_ = true;
    }
    // Restores only while shown, so a second Remove, or one before any Draw, does nothing. Draw
    // overwrites saved_ without restoring, so every caller removes the old box before drawing a
    // new one.
    void Remove() {
        if (shown_) screen_.Restore(saved_);
        shown_ = false;
    }

private:
    toolkit::Screen& screen_;
    toolkit::CellBlock saved_;
    bool shown_ = false;
};

}  // namespace

// Returns false without showing anything if the window doesn't fit or the selector won't start,
// the same value as "nothing changed". Otherwise it loops over commands until Quit or Error.
bool EditColours(toolkit::ColourTable colours) {
    toolkit::Context& context = Toolkit();
    const bool mono = context.Monochrome();
    toolkit::CommandProcessor keys = toolkit::MakeArrowKeyProcessor(toolkit::kKindDirect);
    keys.EnableMouse(context.MousePresent());
    PictureWindow window(context, colours);
    if (!window.Fits()) return false;
    window.Draw();

    toolkit::ColourSelector selector(context);
    if (!toolkit::InitColourSelector(selector, 2, 5, ConfigColours(), false)) return false;
    selector.SetTitle(" Select Desired Color ");
    selector.SetBottomTitle(" ESC for no change ");

    bool changed = false;
    CursorBox box(context.GetScreen());
    // Picture coordinates, from 1, not screen cells.
    int column = 2, row = 2;  // the menu bar's first cell
    const auto moveTo = [&](int newColumn, int newRow) {
        // Targets off the picture give -1 and are ignored, so the cursor stops at the edges.
        // Pressing left at column 1 tries column 0 and nothing moves.
        if (PictureEntry(newColumn, newRow) < 0) return;
        box.Remove();
        column = newColumn, row = newRow;
        box.Draw(kPictureArea.left + column - 1, kPictureArea.top + row - 1);
    };
    // The selector opens on the current attribute. A value is stored only when the selector wasn't
    // quit and the chosen attribute differs from the current one.
    const auto pick = [&] {
        const int entry = PictureEntry(column, row);
        const std::uint8_t current = EntryAttribute(entry, mono);
        selector.Preselect(current);
        if (selector.Run() != toolkit::kCmdQuit && selector.Attribute() != current) {
            changed = true;
            StoreEntryAttribute(entry, mono, selector.Attribute());
        }
        // The box comes off before the redraw and goes back on after it. Otherwise its saved cells
        // would hold the old colours, and a later Remove would paint them back.
        box.Remove();
        window.Draw();
        box.Draw(kPictureArea.left + column - 1, kPictureArea.top + row - 1);
    };

    box.Draw(kPictureArea.left + column - 1, kPictureArea.top + row - 1);
    int command = toolkit::kCmdNone;
    while (command != toolkit::kCmdQuit && command != toolkit::kCmdError) {
        const toolkit::CommandInput input = keys.ReadCommand(context);
        command = input.command;
        switch (command) {
            case toolkit::kCmdUp: moveTo(column, row - 1); break;
            case toolkit::kCmdDown: moveTo(column, row + 1); break;
            case toolkit::kCmdLeft: moveTo(column - 1, row); break;
            case toolkit::kCmdRight: moveTo(column + 1, row); break;
            case toolkit::kCmdSelect: pick(); break;
            case toolkit::kCmdMouse:
                // A click picks the cell it lands on; outside the picture
                // it does nothing.
                if (kPictureArea.Contains(input.event.column, input.event.row)) {
                    // Converts a screen cell into picture coordinates: a click at (31, 5) selects
                    // column 2, row 2.
                    moveTo(input.event.column - kPictureArea.left + 1, input.event.row - kPictureArea.top + 1);
                    pick();
                }
                break;
            case toolkit::kCmdHelp: ShowHelpTopic(kTopicColours); break;
            // A box on an edge cell reaches one cell past kPictureArea (column 1 draws at screen
            // column 29). Removing it before the window is erased puts those outside cells back.
            case toolkit::kCmdQuit: box.Remove(); break;
            default: break;
        }
    }
    window.Erase();
    return changed;
}
