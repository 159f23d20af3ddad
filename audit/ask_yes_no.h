#pragma once
// The yes/no question of the package tests: "No" and "Yes" in a small box
// under the menu bar, with F1 help on the question.

#include <string_view>

#include "shell/help_topics.h"

enum YesNoAnswer : int {
    AnswerNo = 0,
    AnswerYes = 1,
    AnswerEscaped = 2,
};

// ESC, or a box that cannot be opened, answers AnswerEscaped.
YesNoAnswer AskYesNo(HelpTopic topic, std::string_view question, YesNoAnswer defaultAnswer);
