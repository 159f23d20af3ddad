// Runs the toolkit's console on a real terminal through ncurses. Open checks for a terminal, takes
// the locale's character type, starts curses in raw mode and records size, colour and mouse
// support. Present copies dirty screen rows out, as wide characters under a UTF-8 codeset and as
// ASCII or line-drawing fallbacks otherwise. ReadEvent reads keys and mouse reports and turns them
// into input events through Translate. Only one console may be open; it is recorded so the signal
// and exit handlers can end curses and hand back a usable terminal.
#define NCURSES_WIDECHAR 1
#include "toolkit/terminal_console.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/environment.h"
#include "toolkit/cp437.h"
#include "toolkit/escape_sequence.h"
#include "toolkit/terminal_style.h"

namespace toolkit {

namespace {

// Milliseconds ncurses waits after ESC for the rest of an escape sequence.
constexpr int kEscDelayMs = 25;
#if defined(BUTTON5_PRESSED)
// Wheel turns arrive as presses of buttons 4 and 5; where BUTTON5_PRESSED is not defined, only
// wheel-up can be reported.
constexpr mmask_t kWheelEvents = BUTTON4_PRESSED | BUTTON5_PRESSED;
#else
constexpr mmask_t kWheelEvents = BUTTON4_PRESSED;
#endif
// Presses and releases are asked for as well as clicks; Translate combines them into left, right
// and both-button clicks.
constexpr mmask_t kMouseEvents = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON3_PRESSED |
                                 BUTTON3_RELEASED | BUTTON3_CLICKED | kWheelEvents;

// The one terminal in use, for the signal and exit handlers.
TerminalConsole* activeConsole = nullptr;
// Set while curses owns the terminal; the signal handler and Close each clear it first, so endwin
// runs at most once.
volatile std::sig_atomic_t terminalTaken = 0;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// One saved action per signal above, in the same order, put back by RemoveSignalHandlers.
struct sigaction previousActions[sizeof(kFatalSignals) / sizeof(kFatalSignals[0])];

// Gives the terminal back, then restores the default action and raises the signal again, so the
// process ends as that signal would end it.
extern "C" void RestoreTerminalOnSignal(int signal) {
    if (terminalTaken) {
        terminalTaken = 0;
        endwin();
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RestoreTerminalAtExit() {
    if (activeConsole != nullptr) activeConsole->Close();
}

void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = RestoreTerminalOnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND makes each handler run once; a second signal takes the default action.
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        sigaction(kFatalSignals[i], &action, &previousActions[i]);
}

void RemoveSignalHandlers() {
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &previousActions[i], nullptr);
}

bool NoColorRequested() {
    const std::optional<std::string> value = host::GetEnvironment("NO_COLOR");
    // Colour is dropped only when NO_COLOR is set to a value that is not empty.
    return value && !value->empty();
}

// Each code page 437 character becomes plain ASCII or an ncurses line-drawing character; a glyph
// kind not listed gives '?'.
chtype AsciiChtype(std::uint8_t ch) {
    const AsciiFallback fallback = Cp437ToAscii(ch);
    switch (fallback.glyph) {
        case AsciiGlyph::Plain: return static_cast<chtype>(static_cast<unsigned char>(fallback.ascii));
        case AsciiGlyph::HLine: return ACS_HLINE;
        case AsciiGlyph::VLine: return ACS_VLINE;
        case AsciiGlyph::UpperLeft: return ACS_ULCORNER;
        case AsciiGlyph::UpperRight: return ACS_URCORNER;
        case AsciiGlyph::LowerLeft: return ACS_LLCORNER;
        case AsciiGlyph::LowerRight: return ACS_LRCORNER;
        case AsciiGlyph::LeftTee: return ACS_LTEE;
        case AsciiGlyph::RightTee: return ACS_RTEE;
        case AsciiGlyph::TopTee: return ACS_TTEE;
        case AsciiGlyph::BottomTee: return ACS_BTEE;
        case AsciiGlyph::Plus: return ACS_PLUS;
        case AsciiGlyph::Shade: return ACS_CKBOARD;
        case AsciiGlyph::Block: return ACS_BLOCK;
        case AsciiGlyph::Diamond: return ACS_DIAMOND;
        case AsciiGlyph::Bullet: return ACS_BULLET;
        case AsciiGlyph::Degree: return ACS_DEGREE;
        case AsciiGlyph::PlusMinus: return ACS_PLMINUS;
        case AsciiGlyph::ArrowUp: return ACS_UARROW;
        case AsciiGlyph::ArrowDown: return ACS_DARROW;
        case AsciiGlyph::ArrowLeft: return ACS_LARROW;
        case AsciiGlyph::ArrowRight: return ACS_RARROW;
    }
    return '?';
}

KeyCode ExtendedKey(int code) {
    switch (code) {
        case KEY_UP: return kKeyUp;
        case KEY_DOWN: return kKeyDown;
        case KEY_LEFT: return kKeyLeft;
        case KEY_RIGHT: return kKeyRight;
        // Keypad and alternate key codes that curses may report map to the same keys.
        case KEY_HOME: case KEY_FIND: case KEY_A1: return kKeyHome;
        case KEY_END: case KEY_SELECT: case KEY_C1: return kKeyEnd;
        case KEY_PPAGE: case KEY_A3: return kKeyPgUp;
        case KEY_NPAGE: case KEY_C3: return kKeyPgDn;
        case KEY_IC: return kKeyIns;
        case KEY_DC: return kKeyDel;
        case KEY_BTAB: return kKeyShiftTab;
        case KEY_ENTER: return kKeyEnter;
        case KEY_BACKSPACE: return kKeyBackspace;
        default: break;
    }
    // F1 to F10 lie 0x100 apart in KeyCode. Example: KEY_F(3) gives kKeyF1 + 2*0x100; F11 and F12
    // have their own codes.
    if (code >= KEY_F(1) && code <= KEY_F(10)) return static_cast<KeyCode>(kKeyF1 + (code - KEY_F(1)) * 0x100);
    if (code == KEY_F(11)) return kKeyF11;
    if (code == KEY_F(12)) return kKeyF12;
    // Modified cursor keys have no fixed codes; their names tell them.
    const char* name = keyname(code);
    if (name == nullptr) return kKeyNone;
    static constexpr struct { const char* name; KeyCode key; } kNamed[] = {
        {"kLFT5", kKeyCtrlLeft}, {"kRIT5", kKeyCtrlRight}, {"kHOM5", kKeyCtrlHome},
        {"kEND5", kKeyCtrlEnd},  {"kPRV5", kKeyCtrlPgUp},  {"kNXT5", kKeyCtrlPgDn},
    };
    for (const auto& named : kNamed)
        if (std::strcmp(name, named.name) == 0) return named.key;
    return kKeyNone;
}

KeyCode CharacterKey(unsigned code) {
    switch (code) {
        // Both line feed and carriage return are Enter, and both 8 and 127 are Backspace, whatever
        // the terminal sends.
        case 10: case 13: return kKeyEnter;
        case 8: case 127: return kKeyBackspace;
        default: break;
    }
    if (code < 0x80) return static_cast<KeyCode>(code);
    // Characters above ASCII are kept only when code page 437 has them; others give kKeyNone, and
    // the caller drops them.
    const std::optional<std::uint8_t> cp = UnicodeToCp437(static_cast<char32_t>(code));
    return cp ? *cp : kKeyNone;
}

}  // namespace

// Every failing path sets failure before returning nullptr.
std::unique_ptr<TerminalConsole> TerminalConsole::Open(std::string& failure) {
    if (activeConsole != nullptr) {
        failure = "the terminal is already in use";
        return nullptr;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        failure = "standard input and output are not a terminal";
        return nullptr;
    }
    // Only the character type: numbers and dates keep the C locale.
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    auto console = std::make_unique<TerminalConsole>();
    // Wide-character output is used only when the codeset is exactly "UTF-8"; anything else gets
    // the ASCII fallbacks.
    console->unicode_ = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;

    if (newterm(nullptr, stdout, stdin) == nullptr) {
        // newterm fails mostly for an unknown terminal type, so the message names TERM.
        failure = "the terminal type '" + host::GetEnvironment("TERM").value_or("") + "' is unknown";
        return nullptr;
    }
    console->open_ = true;
    // The console is recorded and the flag set before the handlers go in, so a signal arriving
    // just after finds something to restore.
    activeConsole = console.get();
    terminalTaken = 1;
    InstallSignalHandlers();
    static bool atExitRegistered = false;
    // The exit hook is registered once per process; the flag is set only when registration
    // succeeds.
    if (!atExitRegistered) atExitRegistered = std::atexit(RestoreTerminalAtExit) == 0;

    // Raw mode delivers Ctrl-C and the other control keys as keys; nonl keeps Enter as carriage
    // return; keypad makes curses decode function keys.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    set_escdelay(kEscDelayMs);
    // The cursor starts hidden; Present shows it only where the screen asks.
    curs_set(0);
    leaveok(stdscr, TRUE);

    console->width_ = COLS;
    console->height_ = LINES;
    // Colour needs terminal support, no NO_COLOR, a working start_color and at least 8 colours;
    // otherwise monochrome_ is not changed.
    if (has_colors() && !NoColorRequested() && start_color() == OK && COLORS >= 8) {
        console->monochrome_ = false;
        console->colours_ = COLORS;
    }
    // Asking for the mouse events tells whether a mouse is there; they are turned off again until
    // EnableMouse asks for them.
    console->mousePresent_ = mousemask(kMouseEvents, nullptr) != 0 && has_mouse();
    mousemask(0, nullptr);
    // An interval of 0 makes curses report presses and releases at once instead of waiting to
    // combine them into clicks.
    mouseinterval(0);
    clear();
    return console;
}

TerminalConsole::~TerminalConsole() { Close(); }

void TerminalConsole::Close() {
    // open_ makes a second Close, from the destructor or the exit hook, do nothing.
    if (!open_) return;
    open_ = false;
    if (terminalTaken) {
        terminalTaken = 0;
        mousemask(0, nullptr);
        curs_set(1);
        endwin();
    }
    RemoveSignalHandlers();
    if (activeConsole == this) activeConsole = nullptr;
    // The SCREEN stays allocated: ncurses keeps global state for it, and a
    // process opens the terminal once.
}

// White on black uses pair 0, the terminal's default. Other pairs are made on first use and cached
// by the low four bits of each colour; when pairs run out or init_pair fails the cell gets pair 0.
short TerminalConsole::PairFor(int foreground, int background) {
    if (foreground == COLOR_WHITE && background == COLOR_BLACK) return 0;
    short& pair = pairs_[foreground & 15][background & 15];
    if (pair != 0) return pair;
    if (nextPair_ >= COLOR_PAIRS) return 0;
    if (init_pair(nextPair_, static_cast<short>(foreground), static_cast<short>(background)) != OK) return 0;
    pair = nextPair_++;
    return pair;
}

void TerminalConsole::Present(Screen& screen) {
    if (!open_) return;
    lastScreen_ = &screen;
    // Only the part that both the screen and the terminal have is drawn.
    const int rows = screen.Height() < LINES ? screen.Height() : LINES;
    const int columns = screen.Width() < COLS ? screen.Width() : COLS;
    std::vector<cchar_t> wide(static_cast<std::size_t>(columns) + 1);
    std::vector<chtype> narrow(static_cast<std::size_t>(columns) + 1);
    for (int row = 1; row <= rows; ++row) {
        // Clean rows are skipped; Repaint marks every row dirty when the whole terminal must be
        // drawn again.
        if (!screen.RowDirty(row)) continue;
        for (int col = 1; col <= columns; ++col) {
            const Cell cell = screen.At(col, row);
            TerminalStyle style = monochrome_ ? MonoStyle(cell.attr) : ColourStyle(cell.attr, colours_);
            attr_t attrs = A_NORMAL;
            if (style.bold) attrs |= A_BOLD;
            if (style.reverse) attrs |= A_REVERSE;
            if (style.underline) attrs |= A_UNDERLINE;
            const short pair = monochrome_ ? 0 : PairFor(style.foreground, style.background);
            // A style that hides the text draws a space in its colours.
            const std::uint8_t ch = style.blank ? ' ' : cell.ch;
            const std::size_t i = static_cast<std::size_t>(col - 1);
            if (unicode_) {
                // One code page 437 character becomes one Unicode character.
                const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(ch)), L'\0'};
                setcchar(&wide[i], text, attrs, pair, nullptr);
            } else {
                narrow[i] = AsciiChtype(ch) | attrs | static_cast<chtype>(COLOR_PAIR(pair));
            }
        }
        if (unicode_)
            mvadd_wchnstr(row - 1, 0, wide.data(), columns);
        else
            mvaddchnstr(row - 1, 0, narrow.data(), columns);
    }
    // The cursor is shown only inside the drawn part; anywhere else it stays hidden.
    const bool cursor = screen.CursorShown() && screen.CursorColumn() >= 1 && screen.CursorColumn() <= columns &&
                        screen.CursorRow() >= 1 && screen.CursorRow() <= rows;
    if (cursor) {
        // Without leaveok, curses leaves the physical cursor where move put it at refresh.
        leaveok(stdscr, FALSE);
        move(screen.CursorRow() - 1, screen.CursorColumn() - 1);
    } else {
        leaveok(stdscr, TRUE);
    }
    // curs_set runs only when visibility changes.
    if (cursor != cursorShown_) {
        curs_set(cursor ? 1 : 0);
        cursorShown_ = cursor;
    }
    // Rows are marked clean once copied, before refresh sends them.
    screen.MarkClean();
    refresh();
}

// Redraws the last presented screen from scratch, clipped to the new terminal size by Present.
void TerminalConsole::Repaint() {
    // The size changed: W and H stay, the screen is drawn again as far as
    // it fits.
    clear();
    if (lastScreen_ != nullptr) {
        lastScreen_->MarkAllDirty();
        Present(*lastScreen_);
    }
}

// Returns nullopt for input that makes no event: resizes, mouse reports that are no click, and
// unknown keys.
std::optional<InputEvent> TerminalConsole::Translate(int result, unsigned code) {
    if (result == OK && code == 27) {
        // A letter in the same burst as ESC is Alt and the letter; any
        // other key goes back to be read on its own.
        timeout(0);
        wint_t next = 0;
        const int more = get_wch(&next);
        if (more == OK && (next == '[' || next == 'O')) {
            // A sequence the terminfo entry does not know: read it whole,
            // so its ESC never reaches a command loop alone.
            std::string body(1, static_cast<char>(next));
            wint_t part = 0;
            // Reads until the sequence is complete, 32 bytes have come, or no more input is
            // waiting.
            while (!EscapeSequenceComplete(body) && body.size() < 32 && get_wch(&part) == OK)
                body += static_cast<char>(part);
            // ESC followed only by '[' stays ESC; ESC followed only by 'O' is Alt-O.
            if (body.size() == 1) return InputEvent{next == 'O' ? AltKey('O') : kKeyEsc, 0, 0};
            const KeyCode key = KeyFromEscapeSequence(body);
            // An unknown sequence is dropped whole.
            if (key == kKeyNone) return std::nullopt;
            return InputEvent{key, 0, 0};
        }
        // Only ASCII characters can be Alt keys; anything above ASCII is tested as 0.
        if (more == OK && AltKey(static_cast<char>(next < 0x80 ? next : 0)) != 0)
            return InputEvent{AltKey(static_cast<char>(next)), 0, 0};
        // Anything else goes back to be read as its own key, and the ESC stands alone.
        if (more == OK) unget_wch(static_cast<wchar_t>(next));
        if (more == KEY_CODE_YES) ungetch(static_cast<int>(next));
        return InputEvent{kKeyEsc, 0, 0};
    }
    if (result == OK) {
        const KeyCode key = CharacterKey(code);
        if (key == kKeyNone) return std::nullopt;
        return InputEvent{key, 0, 0};
    }
    // A resize makes no event; the screen is drawn again at the new size.
    if (code == KEY_RESIZE) {
        Repaint();
        return std::nullopt;
    }
    if (code == KEY_MOUSE) {
        MEVENT event{};
        if (getmouse(&event) != OK) return std::nullopt;
        const mmask_t state = event.bstate;
        // Wheel reports are answered before clicks; positions count from 1 like screen cells.
        if (state & BUTTON4_PRESSED) return InputEvent{kMouseWheelUp, event.x + 1, event.y + 1};
#if defined(BUTTON5_PRESSED)
        if (state & BUTTON5_PRESSED) return InputEvent{kMouseWheelDown, event.x + 1, event.y + 1};
#endif
        int clicked = 0;
        // gesture_ gathers presses across reports (1 left, 2 right) until a release. Example: left
        // pressed, right pressed, then one released gives 3, kMouseBoth.
        if (state & BUTTON1_PRESSED) gesture_ |= 1;
        if (state & BUTTON3_PRESSED) gesture_ |= 2;
        if (state & (BUTTON1_RELEASED | BUTTON3_RELEASED)) {
            clicked = gesture_;
            gesture_ = 0;
        }
        if (state & BUTTON1_CLICKED) clicked |= 1;
        if (state & BUTTON3_CLICKED) clicked |= 2;
        if (clicked == 0) return std::nullopt;
        const KeyCode key = clicked == 3 ? kMouseBoth : clicked == 1 ? kMouseLeft : kMouseRight;
        return InputEvent{key, event.x + 1, event.y + 1};
    }
    const KeyCode key = ExtendedKey(static_cast<int>(code));
    if (key == kKeyNone) return std::nullopt;
    return InputEvent{key, 0, 0};
}

std::optional<InputEvent> TerminalConsole::ReadEvent(bool wait) {
    if (!open_) return std::nullopt;
    for (;;) {
        // The timeout is set on every pass, since Translate may leave it at 0.
        timeout(wait ? -1 : 0);
        wint_t code = 0;
        const int result = get_wch(&code);
        if (result == ERR) {
            // Without a wait, no input waiting means no event.
            if (!wait) return std::nullopt;
            if (errno == EINTR) continue;  // a signal woke the wait
            // The terminal is gone: ESC unwinds every loop to the end.
            return InputEvent{kKeyEsc, 0, 0};
        }
        if (std::optional<InputEvent> event = Translate(result, static_cast<unsigned>(code))) return event;
        // Input that made no event is passed over either way; without a wait, the next empty read
        // returns nullopt.
        if (!wait) {
            // Something that is no key (a resize, a mouse press): look on.
            continue;
        }
    }
}

void TerminalConsole::DiscardInput() {
    if (open_) flushinp();
    // A half-finished mouse gesture is forgotten along with the input.
    gesture_ = 0;
}

void TerminalConsole::Beep(int, int) {
    // The frequency and duration are ignored; the terminal gets its bell.
    if (open_) beep();
}

void TerminalConsole::EnableMouse(bool enabled) {
    if (!open_ || !mousePresent_) return;
    // Does nothing without a mouse; otherwise asks for the same events as Open's probe, or for
    // none.
    mousemask(enabled ? kMouseEvents : 0, nullptr);
}

}  // namespace toolkit
