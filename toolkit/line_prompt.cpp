#include "toolkit/line_prompt.h"

namespace toolkit {

std::optional<std::string> AskLine(Context& context, const Rect& interior, const ColourTable& colours,
                                   const std::string& title, const std::string& initial) {
    Window window(context, {interior.left, interior.top, interior.right, interior.top}, colours);
    window.SetFrame(FrameStyle::Double);
    window.SetTitle(title);
    window.SetShadow(true);
    if (!window.Fits()) return std::nullopt;
    const StatusHint hint(context, "  Type the text, then ENTER=Search  Backspace=Erase  ESC=Cancel");
    const std::size_t limit = window.Interior().Width() > 3 ? static_cast<std::size_t>(window.Interior().Width() - 3) : 1;
    std::string text = initial.substr(0, limit);
    for (;;) {
        window.Draw();
        window.WriteText(2, 1, text, colours[kColourMenuHotKey]);
        window.PlaceCursor(2 + static_cast<int>(text.size()), 1);
        window.ShowCursor(true);
        const InputEvent event = context.ReadEvent();
        if (event.key == kKeyEnter) break;
        if (event.key == kKeyEsc || event.key == kMouseRight) {
            window.ShowCursor(false);
            return std::nullopt;
        }
        if (event.key == kKeyBackspace && !text.empty()) text.pop_back();
        if (IsCharacterKey(event.key) && text.size() < limit) text.push_back(static_cast<char>(event.key));
    }
    window.ShowCursor(false);
    return text;
}

}  // namespace toolkit
