#include "toolkit/window.h"

namespace toolkit {

Window::Window(Context& context, const Rect& interior, const ColourTable& colours)
    : context_(context), interior_(interior), table_(colours) {
    SetColours(colours);
}

Window::~Window() {
    if (shown_) Erase();
}

void Window::SetColours(const ColourTable& table) {
    table_ = table;
    colours_ = {table[kColourText], table[kColourFrame], table[kColourTitle], table[kColourShadow]};
}

bool Window::Move(const Rect& interior) {
    if (shown_) return false;
    interior_ = interior;
    return true;
}

void Window::SetLayout(Layout layout) {
    layout_ = std::move(layout);
    if (layout_ && !shown_) interior_ = layout_(GetScreen().Width(), GetScreen().Height());
}

void Window::TakeOff(CellBlock& look) {
    if (!shown_) return;
    look = GetScreen().Save(Outer());
    GetScreen().Restore(under_);
    under_ = CellBlock{};
    shown_ = false;
}

void Window::PutBack(const CellBlock& look) {
    if (layout_) {
        interior_ = layout_(GetScreen().Width(), GetScreen().Height());
        Resized();
        Draw();
        return;
    }
    Screen& screen = GetScreen();
    under_ = screen.Save(Covered());
    shown_ = true;
    context_.WindowShown(this);
    screen.Restore(look);
    DrawShadow();
}

Rect Window::Covered() const {
    Rect covered = Outer();
    if (shadow_) {
        covered.right += 2;
        covered.bottom += 1;
    }
    return covered;
}

bool Window::Fits() const {
    const Rect outer = Outer();
    return !interior_.Empty() && outer.Intersect(GetScreen().Bounds()) == outer;
}

void Window::Draw() {
    Screen& screen = GetScreen();
    if (!shown_) {
        under_ = screen.Save(Covered());
        shown_ = true;
        context_.WindowShown(this);
    }
    const Rect inner = Inner();
    if (padding_ > 0) {
        screen.Fill({inner.left, inner.top, interior_.left - 1, inner.bottom}, ' ', Attr(colours_.text));
        screen.Fill({interior_.right + 1, inner.top, inner.right, inner.bottom}, ' ', Attr(colours_.text));
    }
    DrawFrame();
    DrawContents();
    DrawShadow();
}

void Window::Erase() {
    if (!shown_) return;
    GetScreen().Restore(under_);
    under_ = CellBlock{};
    shown_ = false;
    context_.WindowErased(this);
}

void Window::DrawContents() { GetScreen().Fill(interior_, fillChar_, Attr(colours_.text)); }

void Window::Clear() { GetScreen().Fill(interior_, ' ', Attr(colours_.text)); }

namespace {

// A title centred along a frame edge, cut to leave the corners and one
// line character on each side.
void DrawEdgeTitle(Screen& screen, const Rect& outer, int row, const std::string& title, std::uint8_t attr) {
    if (title.empty()) return;
    const int room = outer.Width() - 4;
    if (room <= 0) return;
    const int length = static_cast<int>(title.size()) < room ? static_cast<int>(title.size()) : room;
    const int column = outer.left + (outer.Width() - length) / 2;
    screen.Write(column, row, std::string_view(title).substr(0, static_cast<std::size_t>(length)), attr);
}

}  // namespace

void Window::DrawFrame() {
    if (frame_ == FrameStyle::None) return;
    const FrameChars& c = frame_ == FrameStyle::Double ? kDoubleFrame : frameChars_;
    Screen& screen = GetScreen();
    const Rect o = Outer();
    const std::uint8_t attr = Attr(colours_.frame);
    screen.Put(o.left, o.top, c.topLeft, attr);
    screen.Put(o.right, o.top, c.topRight, attr);
    screen.Put(o.left, o.bottom, c.bottomLeft, attr);
    screen.Put(o.right, o.bottom, c.bottomRight, attr);
    for (int col = o.left + 1; col < o.right; ++col) {
        screen.Put(col, o.top, c.top, attr);
        screen.Put(col, o.bottom, c.bottom, attr);
    }
    for (int row = o.top + 1; row < o.bottom; ++row) {
        screen.Put(o.left, row, c.left, attr);
        screen.Put(o.right, row, c.right, attr);
    }
    DrawEdgeTitle(screen, o, o.top, title_, Attr(colours_.title));
    DrawEdgeTitle(screen, o, o.bottom, bottomTitle_, Attr(colours_.title));
}

void Window::DrawShadow() {
    if (!shadow_) return;
    Screen& screen = GetScreen();
    const Rect o = Outer();
    const std::uint8_t attr = Attr(colours_.shadow);
    // Two columns to the right and one row below, offset like a light from
    // the top left.
    for (int row = o.top + 1; row <= o.bottom + 1; ++row)
        for (int col = o.right + 1; col <= o.right + 2; ++col) screen.SetAttr(col, row, attr);
    for (int col = o.left + 2; col <= o.right; ++col) screen.SetAttr(col, o.bottom + 1, attr);
}

int Window::WriteText(int column, int row, std::string_view text, const ColourPair& colour) {
    if (row < 1 || row > interior_.Height()) return 0;
    int skip = 0;
    if (column < 1) {
        skip = 1 - column;
        if (static_cast<std::size_t>(skip) >= text.size()) return 0;
        text.remove_prefix(static_cast<std::size_t>(skip));
        column = 1;
    }
    return GetScreen().Write(interior_.left + column - 1, interior_.top + row - 1, text, Attr(colour),
                             interior_.right);
}

void Window::WriteCentred(int row, std::string_view text, const ColourPair& colour) {
    const int width = interior_.Width();
    const int length = static_cast<int>(text.size());
    WriteText(length >= width ? 1 : (width - length) / 2 + 1, row, text, colour);
}

void Window::FillRow(int row, std::uint8_t ch, const ColourPair& colour) {
    if (row < 1 || row > interior_.Height()) return;
    const int screenRow = interior_.top + row - 1;
    GetScreen().Fill({interior_.left, screenRow, interior_.right, screenRow}, ch, Attr(colour));
}

void Window::SetCellColour(int column, int row, const ColourPair& colour) {
    if (!Rect{1, 1, interior_.Width(), interior_.Height()}.Contains(column, row)) return;
    GetScreen().SetAttr(interior_.left + column - 1, interior_.top + row - 1, Attr(colour));
}

void Window::PlaceCursor(int column, int row) {
    GetScreen().PlaceCursor(interior_.left + column - 1, interior_.top + row - 1);
}

void Window::ShowCursor(bool shown) { GetScreen().ShowCursor(shown); }

void Window::ReportError(int number, const std::string& text) {
    lastCommand_ = 5;  // kCmdError
    if (errorHook_) errorHook_(number, text);
}

}  // namespace toolkit
