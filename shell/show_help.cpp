// The program's one help entry: the help window over KELVASTO.HLP beside
// the executable, opened afresh for each call.

#include "shell/show_help.h"

#include <string>

#include "shell/help_topics.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/toolkit_setup.h"
#include "toolkit/help_window.h"
#include "shell/help_file.h"
#include "shell/help_text.h"

namespace {

// Serves the help window from an open HelpFile. It holds only a reference, so the file must
// outlive it, as the order of the locals in ShowHelp ensures.
class FileHelpSource : public toolkit::HelpSource {
public:
    explicit FileHelpSource(HelpFile& file) : file_(file) {}

    int EntryCount() const override { return file_.IndexCount(); }
    std::string EntryName(int index) const override {
        const unsigned topic = EntryTopic(index);
        const auto name = file_.TopicName(topic);
        // A topic with no name in the file is listed as "Topic" followed by its number.
        return name ? name->text : "Topic " + std::to_string(topic);
    }
    unsigned EntryTopic(int index) const override { return file_.IndexTopic(static_cast<std::size_t>(index)); }
    int EntryWidth() const override { return file_.Header().indexWidth; }
    int WidestLine() const override { return file_.Header().widestLine; }

    bool LoadTopic(unsigned topic, HelpPage& page, std::string& error) override {
        std::span<const std::uint8_t> text;
        switch (file_.LoadTopic(topic, text)) {
            case HelpTopicResult::Loaded: page = LayoutHelpTopic(text); return true;
            case HelpTopicResult::NoSuchTopic:
            // An absent topic and a damaged one get separate messages, and the caller sees false
            // in both cases.
            case HelpTopicResult::Absent: error = "Help topic " + std::to_string(topic) + " is not in the help file"; break;
            case HelpTopicResult::Damaged:
            case HelpTopicResult::TooLong:
                error = "Help topic " + std::to_string(topic) + " cannot be read; the help file is damaged";
                break;
        }
        return false;
    }

private:
    HelpFile& file_;
};

}  // namespace

void ShowHelp(int kind, toolkit::Window* component, unsigned topic) {
    (void)kind;
    (void)component;
    HelpFile file;
    // A toolkit that is not ready and a help file that will not open end alike, with one error
    // message.
    if (!ToolkitReady() || file.Open(DataDir() + "KELVASTO.HLP") != HelpOpenResult::Opened) {
        ShowError("Unable to initialize help window");
        return;
    }
    toolkit::Context& toolkit = Toolkit();
    FileHelpSource source(file);
    toolkit::HelpWindow window(toolkit, {4, 5, 76, toolkit.Height() - 4}, ConfigColours(), source);
    // The window's bottom follows the screen height, so a small screen can leave it unable to fit.
    if (!window.Fits()) {
        ShowError("Unable to initialize help window");
        return;
    }
    window.SetTitle(" Available Help Topics ");
    window.SetListIndicator(" || for more ");
    window.SetTopicIndicator(" PgUp/PgDn for more ");
    window.SetHelpOnHelp(kTopicUsingHelp);
    window.SetErrorHook([](int number, const std::string& text) {
        // The toolkit's error number becomes the message class, so numbers below 20000 show in the
        // error colours.
        ShowMessage(static_cast<std::uint16_t>(number), text);
    });
    toolkit.Processor(toolkit::kKindHelpWindow).EnableMouse(toolkit.MousePresent());

    // A nonzero topic is shown once. Topic 0 runs the list and opens each selected topic, going
    // back to the list until the list returns something other than a selection or a topic ends in
    // error.
    if (topic != kTopicIndex) {
        (void)window.RunTopic(topic);
    } else {
        while (window.RunList() == toolkit::kCmdSelect)
            if (window.RunTopic(window.SelectedTopic()) == toolkit::kCmdError) break;
    }
    window.Erase();
}
