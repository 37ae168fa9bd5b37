// The geometry of the scroll bar. It runs down the right edge, or in vertical text from right to left
// along the bottom:
//
//   | back arrow | back page | thumb | forward page | forward arrow |
#include <algorithm>

#include "typeset/frame/text_frame.h"

namespace {

constexpr int32_t kButton = 18;
// From an end of the bar to the nearest that the thumb's centre comes.
constexpr int32_t kTrackInset = kButton + kButton / 2;
constexpr Size kLeastFrame = {41, 61};  // Along and across the lines.

// Measures a bar from its back end.
struct Bar {
    int32_t Length() const { return vertical ? box.Width() : box.Height(); }
    int32_t Track() const { return Length() - 2 * kTrackInset; }
    int64_t DistanceOf(Point point) const {
        return vertical ? int64_t{box.right} - point.x : int64_t{point.y} - box.top;
    }
    Rect Part(int32_t from, int32_t to) const {
        return vertical ? Rect{box.right - to, box.top, box.right - from, box.bottom}
                        : Rect{box.left, box.top + from, box.right, box.top + to};
    }

    Rect box;
    bool vertical = false;
};

Bar BarOf(const ShapeTxtFRAME& frame) {
    const Rect bounds = frame.PixelBox();
    if (frame.frameInfo.Vertical())
        return {{bounds.left, bounds.bottom - kButton, bounds.right, bounds.bottom}, true};
    return {{bounds.right - (kButton - 1), bounds.top, bounds.right, bounds.bottom + 1}, false};
}

}  // namespace

bool ShapeTxtFRAME::HasScrollBar() const {
    const Size size = TextPlane{{}, frameInfo.Vertical()}.Turned(PixelBox().Extent());
    return scrollBar != 0 && size.width >= kLeastFrame.width && size.height >= kLeastFrame.height;
}

Rect ShapeTxtFRAME::GetTextRect() const {
    Rect area = PixelBox();
    if (HasScrollBar()) (frameInfo.Vertical() ? area.bottom : area.right) -= kButton;
    return area;
}

std::optional<ScrollParts> ShapeTxtFRAME::GetScrollParts() const {
    if (!HasScrollBar()) return std::nullopt;
    const Bar bar = BarOf(*this);
    const int32_t last = std::max(totalLines, 1) - 1;
    const int32_t thumb = kButton + gkMulDiv(bar.Track(), std::clamp(startLine, 0, last), last);
    const int32_t end = bar.Length() - kButton;
    return ScrollParts{.bar = bar.box,
                       .backArrow = bar.Part(0, kButton),
                       .forwardArrow = bar.Part(end, end + kButton),
                       .thumb = bar.Part(thumb, thumb + kButton),
                       .backPage = bar.Part(kButton, thumb),
                       .forwardPage = bar.Part(thumb + kButton, end)};
}

int32_t ShapeTxtFRAME::ThumbToLine(Point point) const {
    if (!HasScrollBar()) return 0;
    const Bar bar = BarOf(*this);
    const int64_t along = std::clamp<int64_t>(bar.DistanceOf(point) - kTrackInset, 0, bar.Track());
    return gkMulDiv(totalLines, static_cast<int32_t>(along), bar.Track());
}
