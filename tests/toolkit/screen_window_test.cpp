#include <gtest/gtest.h>

#include <random>

#include "toolkit/context.h"
#include "toolkit/scripted_console.h"
#include "toolkit/window.h"
#include "toolkit_fixture.h"

using namespace toolkit;

namespace {

std::vector<Cell> Cells(const Screen& screen) {
    std::vector<Cell> cells;
    for (int row = 1; row <= screen.Height(); ++row)
        for (int col = 1; col <= screen.Width(); ++col) cells.push_back(screen.At(col, row));
    return cells;
}

// A screen full of distinct cells, so a wrong restore shows.
void Scribble(Screen& screen) {
    for (int row = 1; row <= screen.Height(); ++row)
        for (int col = 1; col <= screen.Width(); ++col)
            screen.Put(col, row, static_cast<std::uint8_t>('A' + (row * 7 + col) % 26), static_cast<std::uint8_t>(row + col));
}

}  // namespace

TEST(Screen, WritesAreCutAtTheLimitAndTheEdge) {
    Screen screen(20, 5);
    EXPECT_EQ(screen.Write(15, 2, "abcdefghij", 0x1E), 6);
    EXPECT_EQ(screen.Text(15, 2, 6), "abcdef");
    EXPECT_EQ(screen.Write(3, 3, "abcdefghij", 0x1E, 6), 4);
    EXPECT_EQ(screen.Text(3, 3, 5), "abcd ");
    EXPECT_EQ(screen.At(6, 3).attr, 0x1E);
    EXPECT_EQ(screen.Write(1, 9, "x", 0x1E), 0);
    screen.Fill({18, 4, 30, 9}, '#', 0x70);
    EXPECT_EQ(screen.Text(17, 5, 4), " ###");
    EXPECT_EQ(screen.At(21, 5), Cell{});  // outside reads blank
    const CellBlock saved = screen.Save({2, 1, 40, 3});
    screen.Fill(screen.Bounds(), '.', 0x07);
    screen.Restore(saved);
    EXPECT_EQ(screen.Text(15, 2, 6), "abcdef");
    EXPECT_EQ(screen.At(1, 2).ch, '.');
}

TEST(Window, FrameTitlesShadowAndCutText) {
    Context context(std::make_unique<ScriptedConsole>(40, 12));
    const ColourTable colours = TestColours();
    Window window(context, {5, 3, 20, 6}, colours);
    window.SetFrame(FrameStyle::Double);
    window.SetTitle(" Top ");
    window.SetBottomTitle(" Bottom ");
    window.SetShadow(true);
    window.Draw();
    Screen& screen = context.GetScreen();
    EXPECT_EQ(screen.Text(4, 2, 18), "\xC9\xCD\xCD\xCD\xCD\xCD Top \xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(screen.Text(4, 7, 18), "\xC8\xCD\xCD\xCD\xCD " "Bottom \xCD\xCD\xCD\xCD\xBC");
    EXPECT_EQ(screen.At(4, 4).ch, 0xBA);
    EXPECT_EQ(screen.At(10, 2).attr, colours[kColourTitle].colour);
    EXPECT_EQ(screen.At(4, 4).attr, colours[kColourFrame].colour);
    // The shadow: two columns to the right from the second row, one row below.
    EXPECT_EQ(screen.At(22, 3).attr, colours[kColourShadow].colour);
    EXPECT_EQ(screen.At(23, 8).attr, colours[kColourShadow].colour);
    EXPECT_NE(screen.At(22, 2).attr, colours[kColourShadow].colour);
    EXPECT_NE(screen.At(5, 8).attr, colours[kColourShadow].colour);
    // Interior text is cut at the right edge and cannot leave the interior.
    EXPECT_EQ(window.WriteText(10, 1, "0123456789"), 7);
    EXPECT_EQ(screen.Text(14, 3, 8), "0123456\xBA");
    EXPECT_EQ(window.WriteText(1, 5, "x"), 0);
    window.WriteCentred(2, "mid", colours[1]);
    EXPECT_EQ(screen.Text(11, 4, 3), "mid");
}

TEST(Window, MonochromeScreensTakeTheMonoAttribute) {
    Context context(std::make_unique<ScriptedConsole>(40, 12, true));
    const ColourTable colours = TestColours();
    Window window(context, {5, 3, 20, 6}, colours);
    window.SetFrame(FrameStyle::Single);
    window.Draw();
    EXPECT_EQ(context.GetScreen().At(4, 2).attr, colours[kColourFrame].mono);
    EXPECT_EQ(context.GetScreen().At(6, 4).attr, colours[kColourText].mono);
}

// Windows of every shape, some reaching past the screen's edges, stacked
// and redrawn: erasing them in reverse order gives back the screen as it
// was, cell for cell.
TEST(Window, ErasingRestoresTheScreenExactly) {
    Context context(std::make_unique<ScriptedConsole>(50, 16));
    Scribble(context.GetScreen());
    const std::vector<Cell> before = Cells(context.GetScreen());
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        std::vector<std::unique_ptr<Window>> stack;
        std::vector<std::vector<Cell>> beneath;
        for (int depth = 0; depth < 4; ++depth) {
            const int left = static_cast<int>(random() % 55) - 2;
            const int top = static_cast<int>(random() % 19) - 2;
            const Rect interior{left, top, left + static_cast<int>(random() % 30), top + static_cast<int>(random() % 8)};
            auto window = std::make_unique<Window>(context, interior, TestColours());
            window->SetFrame(static_cast<FrameStyle>(random() % 3));
            window->SetShadow(random() % 2 == 0);
            window->SetPadding(static_cast<int>(random() % 2));
            window->SetTitle(" a title longer than some windows ");
            beneath.push_back(Cells(context.GetScreen()));
            window->Draw();
            window->WriteText(2, 1, "text");
            window->Draw();  // a redraw while shown saves nothing new
            stack.push_back(std::move(window));
        }
        while (!stack.empty()) {
            stack.back()->Erase();
            ASSERT_EQ(Cells(context.GetScreen()), beneath.back()) << "round " << round << " depth " << stack.size();
            stack.pop_back();
            beneath.pop_back();
        }
    }
    EXPECT_EQ(Cells(context.GetScreen()), before);
}

TEST(Window, ErrorHookGetsNumberAndTextAndSetsTheErrorCommand) {
    Context context(std::make_unique<ScriptedConsole>(40, 12));
    Window window(context, {5, 3, 20, 6}, TestColours());
    int number = 0;
    std::string text;
    window.SetErrorHook([&](int n, const std::string& t) { number = n, text = t; });
    window.ReportError(kErrorNoMemory, "out of memory");
    EXPECT_EQ(number, kErrorNoMemory);
    EXPECT_EQ(text, "out of memory");
    EXPECT_EQ(window.LastCommand(), kCmdError);
    window.SetLastCommand(kCmdQuit);
    EXPECT_EQ(window.LastCommand(), kCmdQuit);
}
