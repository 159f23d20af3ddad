#pragma once
// The screen: W x H cells, each a code page 437 character and a PC text
// attribute byte. Everything the toolkit shows is drawn here first; the
// console then presents what changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/rect.h"

namespace toolkit {

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    // A character code page 437 lacks (UTF-8 text); ch then holds '?', which
    // is what a terminal without Unicode shows. 0 for an ordinary cell.
    char32_t wide = 0;
    bool operator==(const Cell&) const = default;
};

// Cells saved from a rectangle of the screen, to be put back later.
struct CellBlock {
    Rect rect;
    std::vector<Cell> cells;
};

class Screen {
public:
    Screen(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {1, 1, width_, height_}; }

    // Out of range reads give a blank cell; out of range writes are dropped.
    Cell At(int column, int row) const;
    void Put(int column, int row, std::uint8_t ch, std::uint8_t attr);
    void SetAttr(int column, int row, std::uint8_t attr);
    // Any Unicode character: kept as code page 437 where it has one.
    void PutUnicode(int column, int row, char32_t ch, std::uint8_t attr);
    // A new size: every cell blank, every row to be shown again.
    void Resize(int width, int height);

    // Writes code page 437 text from (column, row), cut at lastColumn and at
    // the screen's edge. Returns the number of cells written.
    int Write(int column, int row, std::string_view text, std::uint8_t attr, int lastColumn = 1 << 30);
    void Fill(const Rect& rect, std::uint8_t ch, std::uint8_t attr);

    CellBlock Save(const Rect& rect) const;
    void Restore(const CellBlock& block);

    // The text cursor: shown only where a component asks for it.
    void PlaceCursor(int column, int row) { cursorColumn_ = column, cursorRow_ = row; }
    void ShowCursor(bool shown) { cursorShown_ = shown; }
    int CursorColumn() const { return cursorColumn_; }
    int CursorRow() const { return cursorRow_; }
    bool CursorShown() const { return cursorShown_; }

    // The characters of one row, for tests and diagnostics.
    std::string RowText(int row) const;
    // Characters of columns [column, column + count) of a row.
    std::string Text(int column, int row, int count) const;

    // Rows changed since the console last presented them.
    bool RowDirty(int row) const;
    void MarkClean();
    void MarkAllDirty();

private:
    bool Inside(int column, int row) const {
        return column >= 1 && column <= width_ && row >= 1 && row <= height_;
    }
    Cell& CellAt(int column, int row) {
        return cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(column - 1)];
    }

    int width_;
    int height_;
    std::vector<Cell> cells_;
    std::vector<bool> dirty_;
    int cursorColumn_ = 1;
    int cursorRow_ = 1;
    bool cursorShown_ = false;
};

}  // namespace toolkit
