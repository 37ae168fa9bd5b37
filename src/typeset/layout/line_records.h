// What layout makes of a text: records in reading order, in the coordinates of the text plane.
//
//   SectionStart  ParagraphStart  TxtLINE TxtLINE ObjectLine ...  ParagraphStart  TxtLINE ...
//
// Records name their text by position, so they can never lead outside it.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/base/flags.h"
#include "typeset/layout/glue.h"
#include "typeset/text/stored_text.h"

enum class LineStart : uint8_t { Wrapped, AfterForcedBreak, Paragraph };
enum class LineEnding : uint8_t { Wrapped, Hyphen, Tab, BeforeObject, ForcedBreak, Paragraph };

enum class LineFlag : uint16_t {
    HoldsExternalObject = 0x80,
    EndsRun = 0x200,     // The column, or the side of a floating object, ends after it.
    HoldsMarks = 0x400,  // Emphasis marks or hot text.
    StartsInGroup = 0x1000,
    EndsInGroup = 0x2000,
    ToRepaint = 0x4000,  // By an edit since the layout.
    Changed = 0x8000,
};

// How far a line's ink reaches beyond one side of its box, rounded up to fit a byte.
class InkReach {
public:
    InkReach() = default;
    InkReach(int32_t distance, int32_t lineHeight);

    uint8_t Code() const { return code_; }
    int32_t Distance(int32_t lineHeight) const;

private:
    uint8_t code_ = 0;
};

// A line of text, or one piece of a line with tabs.
struct TxtLINE {
    LineStart start = LineStart::Wrapped;
    LineEnding end = LineEnding::Wrapped;
    Flags<LineFlag> flags;
    size_t piece = 0;

    LineAlignment alignment = LineAlignment::Left;
    SpreadLevel level = SpreadLevel::Exhausted;  // Of a justified line.
    int32_t slack = 0;                           // In a justified line, what is left for that level.
    int32_t levelTotal = 0;

    int32_t x0 = 0;
    int32_t x1 = 0;
    int32_t top = 0;
    int32_t baseline = 0;  // The top of the characters that have the paragraph's own size.
    int32_t bottom = 0;
    InkReach inkLeft, inkTop, inkRight, inkBottom;

    size_t codeStart = 0;
    size_t codeEnd = 0;
};

enum class TextBeside : uint8_t { BothSides, Right, Left, None };

// A floating item or object.
struct ObjectLine {
    Rect box;
    TextBeside beside = TextBeside::None;
    Flags<LineFlag> flags;
    size_t codeStart = 0;
    size_t itemOffset = 0;
    size_t codeEnd = 0;
};

struct ParagraphStart {
    TextPosition position;  // Of the first line that follows.
};

struct SectionStart {
    int32_t section = 0;  // Counts from 1.
    Rect box;             // Its width, and the height of its lines.
};

using LineRecord = std::variant<TxtLINE, ObjectLine, ParagraphStart, SectionStart>;

// Where the text of a line begins and ends, once it is aligned.
LineInterval txtRunAnchor(const TxtLINE& line);
// All that the line draws on.
Rect txtGetInkRect(const TxtLINE& line);
SlackSpreader txtSpreaderOf(const TxtLINE& line);

// The box of a text line or an object line.
std::optional<Rect> txtGetLineRect(const LineRecord& record);
void txtMoveLine(LineRecord& record, int32_t dy);

// The laid-out text of one frame. It scrolls by *rows*: each is the next line that lies wholly below the
// last, so tab pieces and the lines of other columns do not count again.
class LineBlock {
public:
    LineBlock() = default;
    explicit LineBlock(std::vector<LineRecord> records);

    const std::vector<LineRecord>& Records() const { return records_; }
    std::vector<LineRecord>& Records() { return records_; }

    int32_t RowCount() const { return static_cast<int32_t>(rowTops_.size()); }
    // The first row that begins below y.
    std::optional<int32_t> RowBelow(int32_t y) const;
    // Moves all records so that this row lies `inset` below where layout put the first.
    void ScrollTo(int32_t row, int32_t inset);

private:
    std::vector<LineRecord> records_;
    std::vector<int32_t> rowTops_;  // As laid out.
    int32_t shift_ = 0;
};
