#include "toolkit/colour_selector.h"

namespace toolkit {

CommandProcessor ColourSelector::KeyTable() {
    CommandProcessor keys = MakeArrowKeyProcessor(kKindSelector);
    keys.Bind(kKeyHome, kCmdFirst);
    keys.Bind(kKeyEnd, kCmdLast);
    keys.Bind(kInputD000, kCmdUpLeft);
    keys.Bind(kInputD100, kCmdDownLeft);
    keys.Bind(kInputD200, kCmdUpRight);
    keys.Bind(kInputD300, kCmdDownRight);
    // The keypad's corners; Home and End keep their own jumps, so the
    // left-hand corners take Ctrl.
    keys.Bind(kKeyCtrlHome, kCmdUpLeft);
    keys.Bind(kKeyCtrlEnd, kCmdDownLeft);
    keys.Bind(kKeyPgUp, kCmdUpRight);
    keys.Bind(kKeyPgDn, kCmdDownRight);
    return keys;
}

ColourSelector::ColourSelector(Context& context) : Window(context, {}, ColourTable{}), keys_(KeyTable()) {
    keys_.EnableMouse(context.MousePresent());
}

bool ColourSelector::Init(int left, int top, const ColourTable& colours, bool allColours) {
    allColours_ = allColours;
    SetColours(colours);
    SetFrame(FrameStyle::Double);
    if (!Move({left, top, left + (allColours ? 50 : 26) - 1, top + 18 - 1})) return false;
    return Fits();
}

int ColourSelector::AttributeAt(int column, int row) const {
    if (column < 2 || row < 2 || row > 17) return -1;
    const int group = (column - 2) / 3;
    if (group > Highest() / 16) return -1;
    return group * 16 + row - 2;
}

std::uint8_t ColourSelector::BoxAttrAt(int column, int row) const {
    const int beneath = AttributeAt(column, row);
    const std::uint8_t attr = beneath >= 0 ? static_cast<std::uint8_t>(beneath) : Attr(Colours().frame);
    return static_cast<std::uint8_t>((attr & 0x70) | 0x0F);
}

void ColourSelector::DrawContents() {
    Clear();
    for (int a = 0; a <= Highest(); ++a) {
        const auto attr = static_cast<std::uint8_t>(a);
        // Raw attributes: the grid shows each byte as the screen shows it.
        WriteText(ColumnOf(attr), RowOf(attr), " * ", ColourPair{attr, attr});
    }
}

void ColourSelector::DrawBox() {
    const Rect interior = Interior();
    const int left = ColumnOf(current_) - 1;
    const int top = RowOf(current_) - 1;
    underBox_ = GetScreen().Save({interior.left + left - 1, interior.top + top - 1, interior.left + left + 3,
                                  interior.top + top + 1});
    static constexpr std::uint8_t kBox[3][5] = {
        {218, 196, 196, 196, 191},
        {179, 0, 0, 0, 179},  // 0: the current attribute's " * " stays
        {192, 196, 196, 196, 217},
    };
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 5; ++dx) {
            const std::uint8_t ch = kBox[dy][dx];
            if (ch == 0) continue;
            GetScreen().Put(interior.left + left + dx - 1, interior.top + top + dy - 1, ch,
                            BoxAttrAt(left + dx, top + dy));
        }
    boxShown_ = true;
}

void ColourSelector::RemoveBox() {
    if (!boxShown_) return;
    GetScreen().Restore(underBox_);
    boxShown_ = false;
}

void ColourSelector::PlacePointer() {
    if (!GetContext().MousePresent()) return;
    const Rect interior = Interior();
    GetContext().PlaceMouse(interior.left + ColumnOf(current_), interior.top + RowOf(current_) - 1);
}

int ColourSelector::Run() {
    Context& context = GetContext();
    SetLastCommand(kCmdNone);
    // A slow pointer, so one cell of the grid is easy to hold.
    context.SetMouseSensitivity(48, 24);
    current_ = static_cast<std::uint8_t>(preselected_ & Highest());
    result_ = preselected_;
    Draw();
    DrawBox();
    PlacePointer();
    const int lastBackground = Highest() - 15;
    int command = kCmdNone;
    while (command != kCmdSelect && command != kCmdQuit) {
        const CommandInput input = keys_.ReadCommand(context);
        int d = current_;
        const auto up = [&] { if ((d & 0x0F) != 0) --d; };
        const auto down = [&] { if ((d & 0x0F) != 15) ++d; };
        const auto left = [&] { if (d > 15) d -= 16; };
        const auto right = [&] { if (d < lastBackground) d += 16; };
        switch (input.command) {
            case kCmdSelect: command = kCmdSelect; break;
            case kCmdQuit: command = kCmdQuit; break;
            case kCmdMouse: {
                // The terminal reports clicks, not movement: a click on a
                // colour chooses it; elsewhere it does nothing.
                const Rect interior = Interior();
                const int a = AttributeAt(input.event.column - interior.left + 1, input.event.row - interior.top + 1);
                if (interior.Contains(input.event.column, input.event.row) && a >= 0) {
                    d = a;
                    command = kCmdSelect;
                }
                break;
            }
            case kCmdFirst: d = 0; break;
            case kCmdLast: d = Highest(); break;
            case kCmdLeft: left(); break;
            case kCmdRight: right(); break;
            case kCmdUp: up(); break;
            case kCmdDown: down(); break;
            case kCmdUpLeft: up(), left(); break;
            case kCmdDownLeft: down(), left(); break;
            case kCmdUpRight: up(), right(); break;
            case kCmdDownRight: down(), right(); break;
            default: break;  // help among them: the selector has none
        }
        if (d != current_) {
            RemoveBox();
            current_ = static_cast<std::uint8_t>(d);
            DrawBox();
            PlacePointer();
        }
    }
    if (command == kCmdSelect) result_ = current_;
    RemoveBox();
    Erase();
    context.SetMouseSensitivity(8, 16);
    SetLastCommand(command);
    return command;
}

}  // namespace toolkit
