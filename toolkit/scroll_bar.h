#pragma once
// A vertical scroll bar drawn in a window's right frame side: an arrow at
// each end of the interior's rows and a track with one slider between.

#include "toolkit/colours.h"
#include "toolkit/rect.h"
#include "toolkit/screen.h"

namespace toolkit {

// What a click on the bar hits.
enum class ScrollBarPart { None, UpArrow, DownArrow, TrackAbove, TrackBelow, Slider };

struct ScrollBar {
    int column = 0;  // the frame column it stands in
    int top = 1;     // first and last row: the arrows
    int bottom = 0;

    // Rows of the track, between the arrows.
    int Track() const { return bottom - top - 1; }
    // Whether the bar has room for its arrows and a track.
    bool Usable() const { return Track() >= 1; }
    // The slider's row for a position from 0 to last (last 0: at the top).
    int SliderRow(long long position, long long last) const;
    void Draw(Screen& screen, long long position, long long last, const ColourTable& table, bool monochrome) const;
    ScrollBarPart Hit(int clickColumn, int clickRow, long long position, long long last) const;
};

}  // namespace toolkit
