#pragma once
// The colour selector: every text attribute as " * " in itself, one row
// per foreground colour and one three-column group per background colour,
// with a box over the current one. 128 colours (no blink bit, 26 columns)
// or all 256 (50 columns); 18 rows. Each run starts at the preselected
// attribute and leaves the chosen one, or after ESC the preselected one.

#include <cstdint>

#include "toolkit/command_processor.h"
#include "toolkit/window.h"

namespace toolkit {

class ColourSelector : public Window {
public:
    // The selector's own key table: arrows, Home, End, Enter, ESC, F1, the
    // mouse, and the diagonal moves on the toolkit's input codes D000 to
    // D300 and on Ctrl-Home, PgUp, Ctrl-End and PgDn (the keypad's corners).
    static CommandProcessor KeyTable();

    explicit ColourSelector(Context& context);

    // Places the selector (interior left column and top row) and takes its
    // frame colours from the table; false when it does not fit the screen.
    bool Init(int left, int top, const ColourTable& colours, bool allColours);

    void Preselect(std::uint8_t attr) { preselected_ = attr; }
    // Runs once; returns the last command (kCmdSelect or kCmdQuit).
    int Run();
    // The chosen attribute, or the preselected one after ESC.
    std::uint8_t Attribute() const { return result_; }
    // The attribute under the box while the selector runs.
    std::uint8_t Current() const { return current_; }

    // The interior cell where an attribute's " * " begins.
    static int ColumnOf(std::uint8_t attr) { return 3 * (attr / 16) + 2; }
    static int RowOf(std::uint8_t attr) { return (attr & 0x0F) + 2; }

protected:
    void DrawContents() override;

private:
    int Highest() const { return allColours_ ? 255 : 127; }
    // The attribute whose " * " covers an interior cell, or -1.
    int AttributeAt(int column, int row) const;
    std::uint8_t BoxAttrAt(int column, int row) const;
    void DrawBox();
    void RemoveBox();
    void PlacePointer();

    CommandProcessor keys_;
    bool allColours_ = false;
    std::uint8_t preselected_ = 0;
    std::uint8_t current_ = 0;
    std::uint8_t result_ = 0;
    CellBlock underBox_;
    bool boxShown_ = false;
};

// Creates the selector's place and colours (the design's InitColourSelector).
inline bool InitColourSelector(ColourSelector& selector, int left, int top, const ColourTable& colours,
                               bool allColours) {
    return selector.Init(left, top, colours, allColours);
}

}  // namespace toolkit
