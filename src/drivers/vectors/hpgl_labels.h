// Labels as a plotter lays them out: each character in a cell of its own, cell after cell along the
// label's direction, in the plotter's character set.
//
//        cell: 3/2 of the width          The pen starts at the left end of the first baseline, and
//      +--------------+                  ends after the last cell. A line feed goes down twice the
//      |  ######      |  ^               capitals' height, a carriage return back to the label's start.
//      |  #    #      |  | height
//      |  ######      |  |
//      |  #           |  |
//      *--#-----------+  v
//      <-width->
#pragma once

#include <string_view>
#include <vector>

#include "raster/device/ink.h"
#include "raster/math/box.h"

struct PlottedCharacter {
    // The left end of its baseline, in plotter units along the label's direction and down across it,
    // from the label's origin.
    Point at;
    char16_t code = 0;
};

struct PlottedLabel {
    Point origin;             // In plotter units.
    double cos = 1, sin = 0;  // Of the angle from the x axis to the baseline, anticlockwise.
    double width = 0;         // Of a character's body, in plotter units.
    double height = 0;        // Of its capitals.
    DeviceColor color = kDeviceBlack;
    std::vector<PlottedCharacter> characters;

    // In plotter units.
    Point ToPlotter(Point along) const;
    // The characters' bodies, from the baseline to the capitals' height, in plotter units.
    Box Bounds() const;
};

struct LaidOutLabel {
    PlottedLabel label;
    Point penAfter;  // In plotter units.
};

// Where the pen stands on a label: 1 to 9 at its left, middle or right, and at its bottom, middle or top;
// 11 to 19 at the same points moved off the label by half a character's width and height.
//
//      3   6   9       The label spans its cells along the baseline of its longest line, and the
//      2   5   8       capitals of its first line across it; further lines follow below.
//      1   4   7
constexpr int kLabelOriginAtStart = 1;
bool hpglIsLabelOrigin(int origin);

// `text` is in the plotter's character set; control codes other than the carriage return, line feed and
// backspace are passed over. `label` holds all but the characters.
LaidOutLabel hpglLayOutLabel(std::string_view text, PlottedLabel label, int origin = kLabelOriginAtStart);
