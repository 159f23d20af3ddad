#pragma once
// Read-only scrolling text windows: the text-file browser, which pages a
// file from disk within a memory budget, and the memo viewer over text in
// memory that ends at a Ctrl-Z. Both show every byte as its code page 437
// character (the browser shows a UTF-8 file as UTF-8), expand tabs, and
// scroll by line, page and column.
//
// Keys (besides the component's table): Up/Down a line, PgUp/PgDn (Space,
// b) a page, Home/End (and Ctrl-Home/Ctrl-End) the top and the end of the
// text, Left/Right a column, Tab/Shift-Tab and Ctrl-Right/Ctrl-Left eight
// columns, / or F7 find a text, n or F3 the next match, u UTF-8 or code
// page 437 (browser), the wheel three lines, F1 help, ESC or the right
// button ends. The bottom frame shows the top line's number and how much
// of the text lies above the window's last row.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/memory_text.h"
#include "toolkit/paged_file.h"
#include "toolkit/text_source.h"
#include "toolkit/window.h"

namespace toolkit {

// Reported through the error hook when the file cannot be read any more.
inline constexpr int kErrorReadFailed = 20;

class TextViewer : public Window {
public:
    TextViewer(Context& context, const Rect& interior, const ColourTable& colours, int kind);

    // Runs until ESC (kCmdQuit) or a read error (kCmdError, reported
    // through the error hook first).
    int Run();

    // Moves, as the keys do.
    void LineUp();
    void LineDown();
    void PageUp();
    void PageDown();
    void GoFirst();
    void GoLast();
    void ScrollLeft(std::uint64_t columns);
    void ScrollRight(std::uint64_t columns);

    // Searches forward from from for text, ignoring case; on a match it is
    // highlighted and brought into view. False when there is none.
    bool Find(std::string_view text, std::uint64_t from);
    // The next match of the text last searched for, after the current one.
    bool FindNext();
    std::optional<std::uint64_t> Match() const { return match_; }

    // UTF-8 or code page 437.
    void SetUtf8(bool utf8) { utf8_ = utf8; }
    bool Utf8() const { return utf8_; }

    std::uint64_t TopLine() const { return top_; }
    std::uint64_t LeftColumn() const { return left_; }
    // The number of the top line, counted from 1.
    std::uint64_t TopLineNumber();

protected:
    void SetSource(TextSource* source);
    void DrawContents() override;
    // The coding shows on the frame where the user can switch it.
    void ShowCoding(bool shown) { showCoding_ = shown; }

private:
    int Rows() const { return Interior().Height(); }
    // The start of the line after the last row shown, or the end.
    std::uint64_t BelowPage();
    // The top line of the window that shows the text's end.
    std::uint64_t LastPageTop();
    // The widest line on the page, in cells.
    std::uint64_t PageWidth();
    std::uint64_t LineWidth(std::uint64_t line);
    void DrawLine(int row, std::uint64_t line);
    void DrawFrameNotes();
    void BringIntoView(std::uint64_t pos, std::uint64_t length);
    // False when the text asked for is not found.
    bool AskAndFind();

    int kind_;
    TextSource* source_ = nullptr;
    std::uint64_t top_ = 0;
    std::uint64_t left_ = 0;
    bool utf8_ = false;
    bool showCoding_ = false;
    std::string needle_;  // as typed, code page 437
    std::optional<std::uint64_t> match_;
    std::uint64_t matchLength_ = 0;
    // A line whose number is known, to count the next one from.
    std::uint64_t knownLine_ = 0;
    std::uint64_t knownNumber_ = 1;
};

class FileBrowser final : public TextViewer {
public:
    FileBrowser(Context& context, const Rect& interior, const ColourTable& colours);

    // Takes the page cache within budget bytes; false when that fails.
    bool Reserve(std::size_t budget) { return file_.Reserve(budget); }
    // Opens the file; a file that is valid UTF-8 beyond ASCII in its first
    // part is shown as UTF-8.
    bool OpenFile(std::string_view path);
    void CloseFile();
    const PagedFile& File() const { return file_; }

private:
    PagedFile file_;
};

class MemoViewer final : public TextViewer {
public:
    MemoViewer(Context& context, const Rect& interior, const ColourTable& colours);

    // The text runs to its first Ctrl-Z; the caller keeps it alive.
    void SetText(std::span<const std::uint8_t> text);

private:
    MemoryText text_;
};

}  // namespace toolkit
