#include "audit/ask_yes_no.h"

#include <array>
#include <string>

#include "shell/toolkit_setup.h"
#include "toolkit/commands.h"
#include "toolkit/pick_list.h"

namespace {

// Item order in the box; the index is the answer.
constexpr std::array<const char*, 2> kItems = {"No", "Yes"};

}  // namespace

YesNoAnswer AskYesNo(HelpTopic topic, std::string_view question, YesNoAnswer defaultAnswer) {
    if (!ToolkitReady()) return AnswerEscaped;
    const std::string padded = " " + std::string(question) + " ";
    const int half = static_cast<int>(padded.size()) / 2;
    toolkit::PickList box(Toolkit(), {37 - half, 5, 41 + half, 6}, ConfigColours(), static_cast<int>(kItems.size()),
                          [](int index) { return std::string(kItems[static_cast<std::size_t>(index)]); });
    if (!box.Fits()) return AnswerEscaped;
    box.SetFrame(toolkit::FrameStyle::Double);
    box.SetTitle(padded);
    box.SetBottomTitle(" Press F1 for more information ");
    box.SetHelpIndex(topic);
    box.SetCurrent(defaultAnswer == AnswerYes ? AnswerYes : AnswerNo);
    const int command = box.Run();
    const int picked = box.Current();
    box.Erase();
    Toolkit().Flush();
    if (command != toolkit::kCmdSelect) return AnswerEscaped;
    return picked == AnswerYes ? AnswerYes : AnswerNo;
}
