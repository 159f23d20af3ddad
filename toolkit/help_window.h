#pragma once
// The help window: the list of available topics, and topics with nested
// highlights and cross-references that lead on to other topics. The topics
// themselves come from a HelpSource (the program's help file).
//
// Keys in a topic: Up/Down a line, PgUp/PgDn a window, Home/End (and
// Ctrl-PgUp/Ctrl-PgDn) top and bottom, Left/Right sideways up to the widest
// line, Tab/Shift-Tab the next or previous cross-reference, Enter follows
// it, Backspace goes back to the topic before, F1 shows the help on help,
// ESC ends the topic; Space and b page down and up, / or F7 finds a text
// (ignoring case), n or F3 the next match. In the list: Up/Down, PgUp/PgDn,
// Home/End, a letter to the next name starting with it, Enter reads the
// topic, ESC ends. With the mouse: a click on a cross-reference or a list
// entry opens it, a click on the top or bottom frame line (or on the
// scroll bar) pages, the wheel scrolls, the right button works like ESC.
// On a monochrome screen cross-references are underlined, the selected
// one reversed, and the text is plain, whatever the table says: the mono
// attributes of the table would show the text reversed and the selected
// reference like the rest.

#include <string>
#include <vector>

#include "toolkit/command_processor.h"
#include "toolkit/help_page.h"
#include "toolkit/window.h"

namespace toolkit {

class HelpSource {
public:
    virtual ~HelpSource() = default;
    // The list of available topics, in the order it is shown.
    virtual int EntryCount() const = 0;
    virtual std::string EntryName(int index) const = 0;
    virtual unsigned EntryTopic(int index) const = 0;
    // The width of an entry of the list, and of the widest topic line.
    virtual int EntryWidth() const = 0;
    virtual int WidestLine() const = 0;
    // Lays out a topic; false with the reason when it cannot be shown.
    virtual bool LoadTopic(unsigned topic, HelpPage& page, std::string& error) = 0;
};

// The help window's colour entries.
enum HelpColourEntry : int {
    kColourHelpText = 24,
    kColourHelpHighlight1 = 25,
    kColourHelpHighlight2 = 26,
    kColourHelpHighlight3 = 27,
    kColourHelpReference = 28,
    kColourHelpSelected = 29,
    kColourScrollTrack = 12,
    kColourScrollSlider = 13,
    kColourScrollArrows = 14,
};

// The frame: double lines along the top and bottom, single at the sides.
inline constexpr FrameChars kHelpFrame{213, 212, 184, 190, 205, 205, 179, 179};
// A blank column between the left frame and a topic's text.
inline constexpr int kHelpTopicMargin = 1;

class HelpWindow : public Window {
public:
    HelpWindow(Context& context, const Rect& interior, const ColourTable& colours, HelpSource& source,
               const CommandProcessor* processor = nullptr);

    // The "more" indicators on the bottom frame line: for the list, two
    // marks (any characters) that become arrows; for a topic, text whose
    // "PgUp" and "PgDn" show only in the direction that has more.
    void SetListIndicator(std::string text) { listIndicator_ = std::move(text); }
    void SetTopicIndicator(std::string text) { topicIndicator_ = std::move(text); }
    // The topic F1 shows from within help; 0 for none.
    void SetHelpOnHelp(unsigned topic) { helpOnHelp_ = topic; }

    // Runs the list of topics. kCmdSelect (SelectedTopic() tells which),
    // kCmdQuit, or kCmdError when there is nothing to list.
    int RunList();
    unsigned SelectedTopic() const;
    // Shows a topic and runs it until ESC (kCmdQuit), or kCmdError when it
    // cannot be shown. A cross-reference that cannot be followed is
    // reported and the topic stays.
    int RunTopic(unsigned topic);

    // The state a test may look at.
    unsigned CurrentTopic() const { return topic_; }
    int TopLine() const { return top_; }
    int LeftColumn() const { return left_; }
    int SelectedReference() const { return selected_; }
    int ListCurrent() const { return current_; }

protected:
    void DrawContents() override;
    void Resized() override;

private:
    enum class Mode { List, Topic };
    struct Found {
        int line = -1;
        int column = 0;
        int length = 0;
    };
    struct Visit {
        unsigned topic;
        int top;
        int left;
        int selected;
    };

    bool Open(unsigned topic);  // loads and shows; reports and fails on error
    void DrawList();
    void DrawTopic();
    void DrawIndicator(const std::string& text);
    void DrawScrollBar(int first, int total);
    int Rows() const { return Interior().Height(); }
    int Columns() const { return Interior().Width(); }
    int TextColumns() const;
    int MaxTop() const;
    int MaxLeft() const;
    void ScrollTo(int top, int left);
    bool ReferenceVisible(int reference) const;
    void SelectFirstVisible();
    void StepReference(int direction);
    void FollowSelected();
    void Back();
    void SetCurrent(int index);
    void JumpToLetter(std::uint8_t letter);
    // A click: true when it ended the list with a choice.
    bool ClickInList(const InputEvent& event);
    void ClickInTopic(const InputEvent& event);
    // -1 above the slider, +1 below, 0 on an arrow or off the bar; the
    // arrows give -2 and +2.
    int ScrollBarPart(const InputEvent& event, int first, int total) const;
    // Searching a topic (help_window_search.cpp). False when not found.
    bool FindInTopic(const std::string& text, int line, int column);
    bool FindNextInTopic();
    bool AskAndFind();
    void DrawMatch();
    void DrawLinePosition();
    // A key of a topic that its table leaves to the window; false when the
    // text looked for was not found.
    bool TopicKey(int command, KeyCode key);

    const CommandProcessor* processor_;
    HelpSource& source_;
    std::string listIndicator_ = " || for more ";
    std::string topicIndicator_ = " PgUp/PgDn for more ";
    unsigned helpOnHelp_ = 0;

    Mode mode_ = Mode::List;
    int current_ = 0;  // list entry
    int listTop_ = 0;
    unsigned topic_ = 0;
    HelpPage page_;
    int top_ = 0;
    int left_ = 0;
    int selected_ = -1;
    std::vector<Visit> history_;
    std::string needle_;
    Found match_;
};

}  // namespace toolkit
