// Options > Misc: the date and time patterns, the swap permissions and the
// temporary directory, edited in place on one entry screen.
#include <cstdint>
#include <memory>
#include <span>

#include "options/options_commands.h"
#include "shell/help_topics.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/toolkit_setup.h"
#include "toolkit/entry_screen.h"
#include "toolkit/text_util.h"

// The fields get spans over config's own buffers and its flags, so the entry screen edits the
// configuration itself and nothing is copied back afterwards. The only change made after Run is
// the trimming of the temporary directory.
void EditMiscOptions() {
    toolkit::Context& context = Toolkit();
    auto screen = std::make_unique<toolkit::EntryScreen>(context, toolkit::Rect{4, 5, 73, 19}, ConfigColours());
    // On failure an error is shown and the configuration is left as it was.
    if (!screen->Fits()) {
        ShowError("Unable to initialize configuration window");
        return;
    }
    screen->SetFrame(toolkit::FrameStyle::Double);
    screen->SetShadow(true);
    screen->SetTitle(" Miscellaneous Configuration Options ");
    screen->SetBottomTitle(" Change Options as Desired  ESC=Done ");
    context.Processor(toolkit::kKindEntryScreen).EnableMouse(context.MousePresent());

    screen->AddPrompt(2, 2, "Preferred date format:");
    screen->AddStringField(2, 25, 11, std::span<char>(config.dateFormat), kTopicMiscOptions);
    screen->AddPrompt(4, 2, "Preferred time format:");
    screen->AddStringField(4, 25, 8, std::span<char>(config.timeFormat), kTopicMiscOptions);
    screen->AddText(6, 2, "Kelvasto overlay swapping");
    screen->AddPrompt(7, 5, "Allow swap to EMS?");
    screen->AddYesNoField(7, 24, config.allowEmsSwap, kTopicMiscOptions);
    screen->AddPrompt(8, 5, "Allow swap to Extended Memory?");
    screen->AddYesNoField(8, 36, config.allowXmsSwap, kTopicMiscOptions);
    screen->AddPrompt(10, 2, "Preferred directory for storage of small, temporary files:");
    screen->AddStringField(11, 5, 65, std::span<char>(config.tempDir), kTopicMiscOptions);
    screen->AddText(13, 5, " ");
    // A single check after every field is added catches a failure in any of them, and returns
    // before Run so a half-built screen is never shown.
    if (screen->Error() != toolkit::kErrorNone) {
        ShowError("Error while initializing configuration window");
        return;
    }

    // Screen errors go to the shell's message display, with the number narrowed to 16 bits.
    screen->SetErrorHook([](int number, const std::string& text) {
        ShowMessage(static_cast<std::uint16_t>(number), text);
    });
    // Every field shows the same status line, whatever its number.
    screen->SetFieldHook([](int) { ShowStatusText("Change miscellaneous option values as desired"); });
    screen->Run();
    screen->Erase();

    // No separator is added or taken away: the folder is used as typed.
    SetFieldText(config.tempDir, toolkit::TrimBlanks(FieldText(config.tempDir)));
    // Called after the trim, so the reference is set from the trimmed folder name.
    SetTempDirReference(config);
}
