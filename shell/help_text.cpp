#include "shell/help_text.h"

#include <algorithm>

#include "shell/help_file.h"

namespace {
struct Level {
    std::uint8_t code;      // 1, 2, 3 or the cross-reference byte
    std::int16_t reference;  // the cross-reference its text belongs to
};

HelpColour ColourOf(const Level* top) {
    if (!top) return HelpColour::Text;
    if (top->code == kHelpReferenceText) return HelpColour::Reference;
    return static_cast<HelpColour>(top->code);
}
}  // namespace

HelpPage LayoutHelpTopic(std::span<const std::uint8_t> text) {
    HelpPage page;
    page.lines.emplace_back();
    Level stack[kHelpMaxNesting];
    std::size_t depth = 0;
    bool pending = false;  // a cross-reference byte waits for its text
    std::uint16_t pendingTopic = 0;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t byte = text[i];
        const Level* top = depth ? &stack[depth - 1] : nullptr;
        const std::int16_t current = top ? top->reference : -1;
        if (byte == kHelpEndOfTopic) break;
        if (byte == kHelpLineEnd || byte == kHelpLineEndAlt) {
            page.lines.emplace_back();
            continue;
        }
        if (byte == kHelpReference) {
            if (text.size() - i < 3) break;  // a cut-off number ends the text
            pendingTopic = static_cast<std::uint16_t>(text[i + 1] | (text[i + 2] << 8));
            pending = true;
            i += 2;
            continue;
        }
        if ((byte >= 1 && byte <= 3) || byte == kHelpReferenceText) {
            if (top && top->code == byte) {
                --depth;
            } else if (depth < kHelpMaxNesting) {
                std::int16_t reference = current;
                if (byte == kHelpReferenceText && pending &&
                    page.references.size() < static_cast<std::size_t>(INT16_MAX)) {
                    reference = static_cast<std::int16_t>(page.references.size());
                    page.references.push_back(HelpReference{pendingTopic});
                    pending = false;
                }
                stack[depth++] = Level{byte, reference};
            }
            continue;
        }
        auto& line = page.lines.back();
        if (current >= 0 && !page.references[current].placed) {
            auto& ref = page.references[current];
            ref.placed = true;
            ref.line = page.lines.size() - 1;
            ref.column = line.size();
        }
        line.push_back(HelpCell{byte, ColourOf(top), current});
    }
    // A final line end closes the last line; it does not open an empty one.
    if (page.lines.size() > 1 && page.lines.back().empty()) page.lines.pop_back();
    for (const auto& line : page.lines) page.width = std::max(page.width, line.size());
    return page;
}
