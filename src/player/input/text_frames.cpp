// The mouse on a text frame: its scroll bar and its hot texts.
#include "platform/ui/input.h"
#include "player/base/scoped_value.h"
#include "player/frame/play_frame.h"
#include "typeset/frame/text_frame.h"

using namespace platform;

namespace {

// A part that is held repeats after the delay, once in each period.
constexpr PlayTime kRepeatDelay = 500;
constexpr std::chrono::milliseconds kRepeatPeriod{30};

// Follows the mouse from a press on a scroll bar to its release. It takes the mouse messages itself and
// dispatches nothing, so the title stands still meanwhile.
class ScrollTracker {
public:
    ScrollTracker(PlayFRAME& window, PlayNODE& node, Point point)
        : window_(window), node_(node), frame_(*node.object->ItemAs<ShapeTxtFRAME>()), point_(point) {}

    // False when the point is on no part of a bar.
    bool Track() {
        if (!frame_.HasScrollBar()) return false;
        if (IsOn(&ScrollParts::backArrow)) {
            TrackArrow(&ScrollParts::backArrow, TextFrameAttr::BackArrowPressed, -1);
        } else if (IsOn(&ScrollParts::forwardArrow)) {
            TrackArrow(&ScrollParts::forwardArrow, TextFrameAttr::ForwardArrowPressed, 1);
        } else if (IsOn(&ScrollParts::thumb)) {
            TrackThumb();
        } else if (IsOn(&ScrollParts::backPage)) {
            TrackPage(&ScrollParts::backPage, txtPageUpLine);
        } else if (IsOn(&ScrollParts::forwardPage)) {
            TrackPage(&ScrollParts::forwardPage, txtPageDownLine);
        } else {
            return false;
        }
        SetCapture(WindowHandle::None);
        return true;
    }

private:
    using Part = Rect ScrollParts::*;

    Rect PlaceOf(Part part) const { return frame_.GetScrollParts().value_or(ScrollParts{}).*part; }
    bool IsOn(Part part) const { return PlaceOf(part).Contains(point_); }
    bool Repeats() const { return held_ && idle_ && GetPlayTime() - since_ > kRepeatDelay; }

    // Until the mouse does something, or a period has passed. True while the button is held.
    bool AwaitMouse() {
        idle_ = !WaitForMessage(MessageFilter::Mouse(), Now() + kRepeatPeriod);
        if (!idle_) TakeMessage(MessageFilter::Mouse());
        point_ = window_.ScreenToClient(CursorPosition());
        // A release may never be reported, when another program has taken the mouse.
        const bool held = idle_ ? held_ && IsKeyDownNow(VK_LBUTTON) : IsKeyDown(VK_LBUTTON);
        if (std::exchange(held_, held) != held) since_ = GetPlayTime();
        return held_;
    }

    // Quick clicks are all taken here, where the second does not count as a double click.
    void TrackArrow(Part arrow, TextFrameAttr pressed, int32_t lines) {
        bool wasHeld = false;
        while (held_ || (IsOn(arrow) && GetPlayTime() - since_ <= kDoubleClickMilliseconds)) {
            const bool down = held_ && IsOn(arrow);
            ShowArrow(pressed, down);
            if (down && (!wasHeld || Repeats())) ScrollTextFrame(lines);
            wasHeld = held_;
            AwaitMouse();
        }
        ShowArrow(pressed, false);
    }

    void TrackThumb() {
        const Point grabOffset = point_ - PlaceOf(&ScrollParts::thumb).Center();
        for (Point last = point_; AwaitMouse(); last = point_) {
            if (point_ != last && IsOn(&ScrollParts::bar)) ScrollTo(frame_.ThumbToLine(point_ - grabOffset));
        }
    }

    void TrackPage(Part region, int32_t (*lineOfPage)(ShapeTxtFRAME&)) {
        ScrollTo(lineOfPage(frame_));
        while (AwaitMouse()) {
            if (Repeats() && IsOn(region)) ScrollTo(lineOfPage(frame_));
        }
    }

    void ShowArrow(TextFrameAttr pressed, bool down) {
        if (frame_.attr.Has(pressed) == down) return;
        frame_.attr.Set(pressed, down);
        Redraw();
    }

    void ScrollTo(int32_t line) {
        if (line >= 0) ScrollTextFrame(WrapSub(line, frame_.startLine));
    }

    void ScrollTextFrame(int32_t lines) {
        if (txtScrollLines(frame_, lines)) Redraw();
    }

    void Redraw() {
        node_.RefreshNodeImage();
        window_.RedrawRect(node_.GetDrawRect());
    }

    PlayFRAME& window_;
    PlayNODE& node_;
    ShapeTxtFRAME& frame_;
    Point point_;
    bool held_ = true;
    PlayTime since_ = GetPlayTime();  // the last press or release
    bool idle_ = false;               // the last wait ended without a message
};

HotTXT* HotTextAt(const PlayNODE& node, Point point) {
    auto* frame = node.object->ItemAs<ShapeTxtFRAME>();
    return frame && !frame->hotTxtArray.empty() ? frame->GetHitHotText(point) : nullptr;
}

}  // namespace

// True when the scroll bar or a hot text has taken the press.
// Holds its own share, since what it runs may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool PlayFRAME::TrackDrag(SharedNode node, Point point) {
    if (!node->enabled) return false;
    const ScopedValue eventsOff(guards_.eventsOff, true);
    if (ScrollTracker(*this, *node, point).Track()) return true;

    const HotTXT* hotText = HotTextAt(*node, point);
    if (!hotText || !hotText->feedback) return false;
    RunFeedback(hotText->feedback.get(), node->page, node);
    return true;
}

bool PlayFRAME::IsOverHotText(const PlayNODE& node, Point point) {
    return HotTextAt(node, point) != nullptr;
}
