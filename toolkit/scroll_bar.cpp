/*
 * Draws a one-column vertical scroll bar and tells which part of it a click hits. Draw and Hit
 * both place the slider through SliderRow, so a click is judged against the same slider row that
 * the same position and last would draw.
 */
#include "toolkit/scroll_bar.h"

namespace toolkit {

namespace {
constexpr std::uint8_t kArrowUp = 24;
constexpr std::uint8_t kArrowDown = 25;
constexpr std::uint8_t kTrack = 176;
constexpr std::uint8_t kSlider = 178;
constexpr int kColourTrack = 12;
constexpr int kColourSlider = 13;
constexpr int kColourArrows = 14;
}  // namespace

// Scales position over last onto the track rows top+1 to top+track, with both ends pinned.
// Example: top 2 and bottom 12 give a track of 9, and position 50 of 100 gives 2 + 1 + 50*8/100 =
// row 7.
int ScrollBar::SliderRow(long long position, long long last) const {
    const int track = Track();
    if (track < 1) return top;
    if (last <= 0 || position <= 0) return top + 1;
    if (position >= last) return top + track;
    return top + 1 + static_cast<int>(position * (track - 1) / last);
}

void ScrollBar::Draw(Screen& screen, long long position, long long last, const ColourTable& table,
                     bool monochrome) const {
    if (!Usable()) return;
    const auto attr = [&](int entry) {
        const ColourPair& pair = table[static_cast<std::size_t>(entry)];
        return monochrome ? pair.mono : pair.colour;
    };
    screen.Put(column, top, kArrowUp, attr(kColourArrows));
    screen.Put(column, bottom, kArrowDown, attr(kColourArrows));
    const int slider = SliderRow(position, last);
    for (int row = top + 1; row < bottom; ++row)
        screen.Put(column, row, row == slider ? kSlider : kTrack, attr(row == slider ? kColourSlider : kColourTrack));
}

ScrollBarPart ScrollBar::Hit(int clickColumn, int clickRow, long long position, long long last) const {
    if (!Usable() || clickColumn != column || clickRow < top || clickRow > bottom) return ScrollBarPart::None;
    if (clickRow == top) return ScrollBarPart::UpArrow;
    if (clickRow == bottom) return ScrollBarPart::DownArrow;
    const int slider = SliderRow(position, last);
    // Track rows between the up arrow and the slider count as above it, and those between the
    // slider and the down arrow as below it.
    if (clickRow < slider) return ScrollBarPart::TrackAbove;
    if (clickRow > slider) return ScrollBarPart::TrackBelow;
    return ScrollBarPart::Slider;
}

}  // namespace toolkit
