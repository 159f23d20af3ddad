#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "toolkit/context.h"
#include "toolkit/scripted_console.h"
#include "toolkit/window.h"
#include "toolkit_fixture.h"

using namespace toolkit;

namespace {

bool SameCells(const Screen& a, const Screen& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int row = 1; row <= a.Height(); ++row)
        for (int col = 1; col <= a.Width(); ++col)
            if (a.At(col, row) != b.At(col, row)) return false;
    return true;
}

bool ScreenShows(const Screen& screen, const std::string& text) {
    for (int row = 1; row <= screen.Height(); ++row)
        if (screen.RowText(row).find(text) != std::string::npos) return true;
    return false;
}

// A desktop in miniature: a background that fills the screen, a viewer
// whose rows follow the height, and a fixed box over it whose text was
// written straight onto the screen (so only its look can bring it back).
struct Stack {
    ScriptedConsole* console;
    std::unique_ptr<Context> context;
    std::unique_ptr<Window> background;
    std::unique_ptr<Window> viewer;
    std::unique_ptr<Window> box;

    Stack() {
        auto owned = std::make_unique<ScriptedConsole>(80, 25);
        console = owned.get();
        context = std::make_unique<Context>(std::move(owned));
        context->SetMinimumSize(80, 25);
        const ColourTable colours = TestColours();
        background = std::make_unique<Window>(*context, Rect{1, 1, 80, 25}, colours);
        background->SetFill(176);
        background->SetLayout([](int w, int h) { return Rect{1, 1, w, h}; });
        viewer = std::make_unique<Window>(*context, Rect{}, colours);
        viewer->SetLayout([](int, int h) { return Rect{3, 6, 75, h - 4}; });
        viewer->SetFrame(FrameStyle::Double);
        viewer->SetBottomTitle(" ESC=Done ");
        box = std::make_unique<Window>(*context, Rect{10, 8, 30, 9}, colours);
        box->SetFrame(FrameStyle::Single);
        box->SetShadow(true);
        background->Draw();
        viewer->Draw();
        box->Draw();
        box->WriteText(2, 1, "written once");
        context->ConfineMouse({1, 2, 80, 24});
        context->Flush();
    }
};

}  // namespace

TEST(Resize, EveryWindowFollowsAndComesBackExactly) {
    Stack s;
    const Screen before = s.console->Shown();
    s.console->AddResize(100, 30);
    s.console->AddKey('x');
    s.console->AddResize(60, 20);
    s.console->AddKeys({'y', 'z'});  // typed while the notice shows: dropped
    s.console->AddResize(80, 25);
    s.console->AddKey('q');

    EXPECT_EQ(s.context->ReadEvent().key, 'x');
    const Screen& grown = s.console->Shown();
    ASSERT_EQ(grown.Width(), 100);
    ASSERT_EQ(grown.Height(), 30);
    EXPECT_EQ(grown.At(100, 30).ch, 176);  // no blank strips
    EXPECT_EQ(grown.At(2, 27).ch, 200);    // the viewer's frame at H - 3
    EXPECT_NE(grown.RowText(27).find(" ESC=Done "), std::string::npos);
    EXPECT_EQ(grown.Text(11, 8, 12), "written once");  // the fixed box, as it looked
    EXPECT_EQ(grown.At(32, 9).attr, TestColours()[kColourShadow].colour);
    EXPECT_EQ(s.context->MouseArea(), (Rect{1, 2, 100, 29}));
    EXPECT_EQ(s.context->Width(), 100);

    EXPECT_EQ(s.context->ReadEvent().key, 'q');
    // While too small, a notice of the size needed stood alone.
    bool noticed = false;
    for (const Screen& wait : s.console->Waits())
        if (wait.Width() == 60 && ScreenShows(wait, "at least 80 x 25") && ScreenShows(wait, "60 x 20")) noticed = true;
    EXPECT_TRUE(noticed);
    EXPECT_TRUE(SameCells(s.console->Shown(), before));
    EXPECT_EQ(s.context->MouseArea(), (Rect{1, 2, 80, 24}));
    EXPECT_EQ(s.context->ShownWindows().size(), 3u);

    // Erased after the resizes, the windows still put back what lay below.
    s.box->Erase();
    s.viewer->Erase();
    s.context->Flush();
    EXPECT_EQ(s.console->Shown().At(10, 8).ch, 176);
    EXPECT_EQ(s.console->Shown().At(2, 21).ch, 176);
}

TEST(Resize, NoSizeBreaksAnything) {
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{2, 30}, std::pair{200, 1}, std::pair{79, 25}}) {
        Stack s;
        const Screen before = s.console->Shown();
        s.console->AddResize(w, h);
        s.console->AddResize(80, 25);
        s.console->AddKey('k');
        EXPECT_EQ(s.context->ReadEvent().key, 'k');
        EXPECT_TRUE(SameCells(s.console->Shown(), before)) << w << "x" << h;
    }
    // Without a minimum, the screen itself takes a tiny size and the
    // windows are cut, not broken.
    Stack tiny;
    tiny.context->SetMinimumSize(1, 1);
    tiny.console->AddResize(1, 1);
    tiny.console->AddKey('k');
    EXPECT_EQ(tiny.context->ReadEvent().key, 'k');
    EXPECT_EQ(tiny.context->GetScreen().Width(), 1);
    tiny.box->Erase();
    tiny.viewer->Erase();
}

TEST(Resize, TheStatusHintComesAndGoes) {
    auto owned = std::make_unique<ScriptedConsole>(80, 25);
    Context context(std::move(owned));
    std::string line = "menu help";
    context.SetStatusHook([&](const std::string& text) {
        std::string previous = line;
        line = text;
        return previous;
    });
    {
        StatusHint hint(context, "  keys");
        EXPECT_EQ(line, "  keys");
        hint.Note("  Not found");
        EXPECT_EQ(line, "  Not found");
        hint.Renew();
        EXPECT_EQ(line, "  keys");
        hint.Note("  Not found");
    }
    EXPECT_EQ(line, "menu help");
    {
        const StatusHint none(context, "");
        EXPECT_EQ(line, "menu help");
    }
    EXPECT_EQ(line, "menu help");
}
