// The yes/no confirmation box, as "OK to exit Kelvasto?" before quitting.
#include <string>

#include "shell/messages.h"
#include "shell/toolkit_setup.h"
#include "toolkit/menu.h"

namespace {

constexpr std::uint32_t kAnswerNo = 1;
constexpr std::uint32_t kAnswerYes = 2;

}  // namespace

bool AskConfirmation(std::string_view phrase) {
    if (!ToolkitReady()) return true;
    toolkit::Context& toolkit = Toolkit();
    const std::string question = " OK to " + std::string(phrase) + "? ";
    const int half = static_cast<int>(question.size()) / 2;
    // The box has no help of its own: its items' keys are not topics.
    toolkit::CommandProcessor keys = toolkit.Processor(toolkit::kKindMenu);
    keys.SetHelpHook(nullptr);
    toolkit::Menu box(toolkit, toolkit::MenuKind::Box, {38 - half, 17, 42 + half, 18}, ConfigColours(), &keys);
    box.Root().SetFrame(toolkit::FrameStyle::Double);
    box.Root().SetTitle(question);
    if (box.AddItem(box.Root(), "No", 1, 0, kAnswerNo, "") == nullptr ||
        box.AddItem(box.Root(), "Yes", 2, 0, kAnswerYes, "") == nullptr)
        return true;
    if (!box.Root().Fits()) return false;
    box.Draw();
    const toolkit::StatusHint hint(toolkit, "  N=No  Y=Yes  \x18\x19=Move  ENTER=Choose  ESC=No");
    const int command = box.Run();
    const bool yes = command == toolkit::kCmdSelect && box.CurrentKey() == kAnswerYes;
    box.Erase();
    return yes;
}
