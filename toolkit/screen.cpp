#include "toolkit/screen.h"

#include "toolkit/cp437.h"

namespace toolkit {

Screen::Screen(int width, int height)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      dirty_(static_cast<std::size_t>(height_) + 1, true) {}

Cell Screen::At(int column, int row) const {
    if (!Inside(column, row)) return Cell{};
    return cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(column - 1)];
}

void Screen::Put(int column, int row, std::uint8_t ch, std::uint8_t attr) {
    if (!Inside(column, row)) return;
    Cell& cell = CellAt(column, row);
    if (cell.ch == ch && cell.attr == attr && cell.wide == 0) return;
    cell = Cell{ch, attr, 0};
    dirty_[static_cast<std::size_t>(row)] = true;
}

void Screen::PutUnicode(int column, int row, char32_t ch, std::uint8_t attr) {
    if (ch < 0x20) {  // control characters show as the PC's glyphs
        Put(column, row, static_cast<std::uint8_t>(ch), attr);
        return;
    }
    if (const std::optional<std::uint8_t> cp = UnicodeToCp437(ch); cp) {
        Put(column, row, *cp, attr);
        return;
    }
    if (!Inside(column, row)) return;
    Cell& cell = CellAt(column, row);
    const Cell wanted{'?', attr, ch};
    if (cell == wanted) return;
    cell = wanted;
    dirty_[static_cast<std::size_t>(row)] = true;
}

void Screen::Resize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Cell{});
    dirty_.assign(static_cast<std::size_t>(height_) + 1, true);
    if (cursorColumn_ > width_ || cursorRow_ > height_) cursorShown_ = false;
}

void Screen::SetAttr(int column, int row, std::uint8_t attr) {
    if (!Inside(column, row)) return;
    Cell& cell = CellAt(column, row);
    if (cell.attr == attr) return;
    cell.attr = attr;
    dirty_[static_cast<std::size_t>(row)] = true;
}

int Screen::Write(int column, int row, std::string_view text, std::uint8_t attr, int lastColumn) {
    if (row < 1 || row > height_) return 0;
    const int last = lastColumn < width_ ? lastColumn : width_;
    int written = 0;
    for (char c : text) {
        const int col = column + written;
        if (col > last) break;
        Put(col, row, static_cast<std::uint8_t>(c), attr);
        ++written;
    }
    return written;
}

void Screen::Fill(const Rect& rect, std::uint8_t ch, std::uint8_t attr) {
    const Rect r = rect.Intersect(Bounds());
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col) Put(col, row, ch, attr);
}

CellBlock Screen::Save(const Rect& rect) const {
    CellBlock block{rect.Intersect(Bounds()), {}};
    if (block.rect.Empty()) return block;
    block.cells.reserve(static_cast<std::size_t>(block.rect.Width()) * static_cast<std::size_t>(block.rect.Height()));
    for (int row = block.rect.top; row <= block.rect.bottom; ++row)
        for (int col = block.rect.left; col <= block.rect.right; ++col) block.cells.push_back(At(col, row));
    return block;
}

void Screen::Restore(const CellBlock& block) {
    if (block.rect.Empty()) return;
    const std::size_t expected =
        static_cast<std::size_t>(block.rect.Width()) * static_cast<std::size_t>(block.rect.Height());
    if (block.cells.size() != expected) return;
    std::size_t i = 0;
    for (int row = block.rect.top; row <= block.rect.bottom; ++row)
        for (int col = block.rect.left; col <= block.rect.right; ++col, ++i)
            if (At(col, row) != block.cells[i] && Inside(col, row)) {
                CellAt(col, row) = block.cells[i];
                dirty_[static_cast<std::size_t>(row)] = true;
            }
}

std::string Screen::RowText(int row) const { return Text(1, row, width_); }

std::string Screen::Text(int column, int row, int count) const {
    std::string text;
    for (int i = 0; i < count; ++i) text.push_back(static_cast<char>(At(column + i, row).ch));
    return text;
}

bool Screen::RowDirty(int row) const {
    return row >= 1 && row <= height_ && dirty_[static_cast<std::size_t>(row)];
}

void Screen::MarkClean() { dirty_.assign(dirty_.size(), false); }
void Screen::MarkAllDirty() { dirty_.assign(dirty_.size(), true); }

}  // namespace toolkit
