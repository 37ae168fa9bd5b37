// The frame's lines: when they are made, and how they scroll.
#include <algorithm>

#include "typeset/format/doc_info.h"
#include "typeset/frame/text_frame.h"

namespace {

// Gathers what the layout of the lines depends on, so that Lines() can tell by one comparison
// whether they still fit. Only the extent of the text rectangle goes in, not its place, so a frame
// that has merely moved compares equal.
FrameGeometry GeometryOf(const ShapeTxtFRAME& frame) {
    const FrameINFO& info = frame.frameInfo;
    return {frame.GetTextRect().Extent(),
            {info.marginLeft, info.marginTop, info.marginRight, info.marginBottom},
            info.Vertical()};
}

// Keeps the start line between 0 and the last row, and at 0 when there are no rows. The line comes
// as 64 bits so that a caller's sum cannot overflow before it is clamped.
void ShowFromLine(ShapeTxtFRAME& frame, LineBlock& lines, int64_t line) {
    frame.startLine = static_cast<int32_t>(std::clamp<int64_t>(line, 0, std::max(lines.RowCount() - 1, 0)));
    lines.ScrollTo(frame.startLine, kFrameInset);
}

// Needs info.text to be set. The old start line is kept, but clamped to the new number of rows.
void txtLayoutFromStart(ShapeTxtFRAME& frame, FrameTxtINFO& info) {
    info.start = {.section = 1};
    info.linesGeometry = GeometryOf(frame);
    FrameLayout layout = txtLayoutFrame(*info.text, info.start, info.linesGeometry, txtDocumentFormats());
    info.end = layout.end;
    info.lines = std::move(layout.lines);
    frame.totalLines = info.lines->RowCount();
    ShowFromLine(frame, *info.lines, frame.startLine);
}

// The first line that begins below y of the text plane.
std::optional<int32_t> txtLineAtY(ShapeTxtFRAME& frame, int32_t y) {
    const LineBlock* lines = frame.Lines();
    return lines ? lines->RowBelow(y) : std::nullopt;
}

int32_t PageHeight(const ShapeTxtFRAME& frame) {
    return frame.Plane().Turned(frame.GetTextRect().Extent()).height;
}

}  // namespace

LineBlock* ShapeTxtFRAME::Lines() {
    if (!frameInfo.Text()) return nullptr;
    FrameTxtINFO& info = *frameInfo.Attached();
    // A loaded or copied frame has this flag clear, so its stored positions are dropped once
    // before they are used.
    if (!attr.Has(TextFrameAttr::LayoutReset) || info.linesGeometry != GeometryOf(*this)) {
        txtInvalidateFrame(*this);
    }
    if (!info.lines) txtLayoutFromStart(*this, info);
    return &*info.lines;
}

void txtInvalidateFrame(ShapeTxtFRAME& frame) {
    frame.attr.Set(TextFrameAttr::LayoutReset);
    if (FrameTxtINFO* info = frame.frameInfo.Attached()) {
        info->lines.reset();
        // Section 0 means not laid out; a layout begins at section 1.
        if (info->start.section != 0) info->start.section = info->end.section = 0;
    }
}

bool txtScrollLines(ShapeTxtFRAME& frame, int32_t count, bool reset) {
    LineBlock* lines = frame.Lines();
    if (!lines || (count == 0 && !reset)) return false;
    const int32_t before = frame.startLine;
    ShowFromLine(frame, *lines, int64_t{reset ? 0 : before} + count);
    return reset || frame.startLine != before;
}

int32_t txtPageDownLine(ShapeTxtFRAME& frame) {
    const auto line = txtLineAtY(frame, PageHeight(frame));
    // On the last screenful no line begins below the page, so this falls back to the last line.
    return line.value_or(std::max(frame.totalLines, 0) - 1);
}

int32_t txtPageUpLine(ShapeTxtFRAME& frame) {
    return txtLineAtY(frame, -PageHeight(frame)).value_or(0);
}
