#include "drivers/vectors/hpgl_labels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCellWidths = 1.5;  // Of the character's width: the body and the space after it.
constexpr double kLineHeights = 2;   // Of the capitals' height, from one baseline to the next.

constexpr char kBackspace = '\b', kLineFeed = '\n', kCarriageReturn = '\r', kSpace = ' ';
constexpr unsigned char kDelete = 0x7F, kFirstUpperCode = 0xA0;

// The upper half of the plotter's character set, from 0xA0; 0 where it has no character.
constexpr char16_t kUpperHalf[] = {
    0x00A0, 0x00C0, 0x00C2, 0x00C8, 0x00CA, 0x00CB, 0x00CE, 0x00CF, 0x00B4, 0x02CB, 0x02C6, 0x00A8,
    0x02DC, 0x00D9, 0x00DB, 0x20A4, 0x00AF, 0x00DD, 0x00FD, 0x00B0, 0x00C7, 0x00E7, 0x00D1, 0x00F1,
    0x00A1, 0x00BF, 0x00A4, 0x00A3, 0x00A5, 0x00A7, 0x0192, 0x00A2, 0x00E2, 0x00EA, 0x00F4, 0x00FB,
    0x00E1, 0x00E9, 0x00F3, 0x00FA, 0x00E0, 0x00E8, 0x00F2, 0x00F9, 0x00E4, 0x00EB, 0x00F6, 0x00FC,
    0x00C5, 0x00EE, 0x00D8, 0x00C6, 0x00E5, 0x00ED, 0x00F8, 0x00E6, 0x00C4, 0x00EC, 0x00D6, 0x00DC,
    0x00C9, 0x00EF, 0x00DF, 0x00D4, 0x00C1, 0x00C3, 0x00E3, 0x00D0, 0x00F0, 0x00CD, 0x00CC, 0x00D3,
    0x00D2, 0x00D5, 0x00F5, 0x0160, 0x0161, 0x00DA, 0x0178, 0x00FF, 0x00DE, 0x00FE, 0x00B7, 0x00B5,
    0x00B6, 0x00BE, 0x2014, 0x00BC, 0x00BD, 0x00AA, 0x00BA, 0x00AB, 0x25A0, 0x00BB, 0x00B1, 0x0000,
};

// 0 for a code that draws nothing.
char16_t Printed(unsigned char code) {
    if (code >= kFirstUpperCode) return kUpperHalf[code - kFirstUpperCode];
    return code > kSpace && code < kDelete ? code : 0;
}

int32_t Rounded(double value) {
    return Truncate32(std::round(value));
}

constexpr int kOriginsApart = 10;  // From each origin to the same one off the label.
constexpr int kOriginsAcross = 3;

struct Along {
    double x = 0, y = 0;  // Along the baseline, and down across it.
};

// The point of the label at which the pen stands, given its top left corner and its bottom right one.
Along OriginOf(int origin, Along first, Along last, const PlottedLabel& label) {
    const int position = origin % kOriginsApart - 1;
    const int column = position / kOriginsAcross, row = position % kOriginsAcross;  // 0: left; 0: bottom.
    const double half = 0.5;
    Along at{first.x + column * half * (last.x - first.x), last.y + row * half * (first.y - last.y)};
    if (origin > kOriginsApart) {
        at.x += (column - 1) * half * label.width;
        at.y -= (row - 1) * half * label.height;
    }
    return at;
}

}  // namespace

bool hpglIsLabelOrigin(int origin) {
    const int position = origin % kOriginsApart;
    return origin >= 1 && origin < 2 * kOriginsApart && position != 0;
}

Point PlottedLabel::ToPlotter(Point along) const {
    return {Rounded(origin.x + along.x * cos + along.y * sin),
            Rounded(origin.y + along.x * sin - along.y * cos)};
}

Box PlottedLabel::Bounds() const {
    Box bounds = Box::Between(origin, origin);
    for (const PlottedCharacter& character : characters) {
        const Point corners[] = {character.at, character.at + Point{Rounded(width), 0},
                                 character.at + Point{0, -Rounded(height)},
                                 character.at + Point{Rounded(width), -Rounded(height)}};
        for (Point corner : corners) bounds = bounds.Including(ToPlotter(corner));
    }
    return bounds;
}

LaidOutLabel hpglLayOutLabel(std::string_view text, PlottedLabel label, int origin) {
    const double cell = kCellWidths * label.width, line = kLineHeights * label.height;
    double along = 0, down = 0, length = 0;
    for (const char byte : text) {
        if (byte == kCarriageReturn) {
            along = 0;
        } else if (byte == kLineFeed) {
            down += line;
        } else if (byte == kBackspace) {
            along -= cell;
        } else if (const char16_t code = Printed(byte); code != 0 || byte == kSpace) {
            if (code != 0 && code != kUpperHalf[0])
                label.characters.push_back({{Rounded(along), Rounded(down)}, code});
            along += cell;
        }
        length = std::max(length, along);
    }
    const Along at = OriginOf(origin, {0, -label.height}, {length, 0}, label);
    const Point shift{Rounded(at.x), Rounded(at.y)};
    for (PlottedCharacter& character : label.characters) character.at = character.at - shift;
    const Point end = label.ToPlotter(Point{Rounded(along), Rounded(down)} - shift);
    return {std::move(label), end};
}
