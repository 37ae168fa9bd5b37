// The mouse: clicks, dragging, entering and leaving objects, and the cursor's shape.
#include "platform/resources/resource_library.h"
#include "platform/ui/input.h"
#include "player/base/scoped_value.h"
#include "player/frame/play_frame.h"

namespace {

// Limits both the length of the entered list and the number of leave events in one move.
constexpr size_t kMaxEnteredNodes = 100;
constexpr int32_t kHotTextCursor = 1006;

// A press that comes while another is still being answered is dropped.
bool mouseDownBusy = false;

void ReleaseCaptureOf(const platform::Window& window) {
    // Another window's capture is left alone.
    if (platform::GetCapture() == window.Handle()) platform::SetCapture(platform::WindowHandle::None);
}

}  // namespace

void PlayFRAME::OnLButtonDown(Point point) {
    // Captured even when events are off, so that moves and the release outside the window still
    // arrive here.
    platform::SetCapture(Handle());
    if (guards_.eventsOff || mouseDownBusy) return;
    const ScopedValue busy(mouseDownBusy, true);
    mouse_.pressed.reset();
    mouse_.dragged.reset();

    const SharedNode node = HitTestNode(point);
    if (!node) return;
    if (node->Kind() == ClassCode::Button && PressButton(node)) return;
    if (node->Kind() == ClassCode::TextFrame && TrackDrag(node, point)) return;
    // The dragged node and the one that answers the press may differ: each search goes down from
    // the hit node by its own condition.
    Grab(node, point);
    RunObjectEvent(RouteEventFrom(node, ObjectEvent::LeftDown, point), ObjectEvent::LeftDown);
}

void PlayFRAME::OnLButtonUp(Point point) {
    ReleaseCaptureOf(*this);
    if (guards_.eventsOff) return;
    // Both are emptied before any action runs, so a nested message loop finds no press to end a
    // second time.
    const SharedNode pressed = std::exchange(mouse_.pressed, nullptr);
    const SharedNode dragged = std::exchange(mouse_.dragged, nullptr);
    // A push button that the cursor has left is already up, so ReleaseButton gives false and the
    // release goes on as a drop or a plain LeftUp.
    if (pressed && ReleaseButton(*pressed) && RunObjectEvent(pressed, ObjectEvent::LeftUp)) return;
    if (RunObjectEvent(dragged, ObjectEvent::Dropped)) return;
    RunObjectEvent(RouteEvent(ObjectEvent::LeftUp, point), ObjectEvent::LeftUp);
}

void PlayFRAME::OnLButtonDblClk(Point point) {
    platform::SetCapture(Handle());
    if (guards_.eventsOff) return;
    mouse_.pressed.reset();
    const SharedNode node = HitTestNode(point);
    // Windows sends a double click in place of the second press, so the button has to be pressed
    // here too for quick clicks to count.
    if (node && node->Kind() == ClassCode::Button && PressButton(node)) return;
    RunObjectEvent(RouteEventFrom(node, ObjectEvent::DoubleClick, point), ObjectEvent::DoubleClick);
}

void PlayFRAME::OnRButtonDown(Point point) {
    if (!guards_.eventsOff) RunObjectEvent(RouteEvent(ObjectEvent::RightDown, point), ObjectEvent::RightDown);
}

void PlayFRAME::OnMouseMove(Point point) {
    if (guards_.inMouseMove || guards_.eventsOff) return;
    const ScopedValue inMouseMove(guards_.inMouseMove, true);
    mouse_.lastPoint = point;
    if (platform::IsKeyDown(platform::VK_LBUTTON)) {
        if (mouse_.dragged) DragTo(point);
        // Tested after DragTo, whose action may have ended the press; TrackButton needs a node.
        if (mouse_.pressed) TrackButton(point);
    } else {
        Hover(point);
    }
    // Timer messages wait until the queue holds nothing else, so during a stream of moves the tick
    // has to be driven from here.
    OnPlayTick();
}

void PlayFRAME::Hover(Point point) {
    ForgetLostPress();
    // Those that a leaving action brings back beside the cursor are left again; the next move goes on with
    // what remains of such a round.
    for (size_t popped = 0; popped < kMaxEnteredNodes; ++popped) {
        const SharedNode left = PopLeftNode(point);
        if (!left) break;
        RunObjectEvent(left, ObjectEvent::CursorLeaves);
    }

    // Chosen after the leave events, whose actions may have changed what lies under the cursor.
    // Hot text wins over the node's own cursor, and a disabled node gets the arrow.
    mouse_.cursorId.reset();
    if (const SharedNode node = HitTestNode(point); node && node->enabled) {
        if (node->flags.Has(NodeFlag::Interactive)) mouse_.cursorId = node->CursorId();
        if (IsOverHotText(*node, point)) mouse_.cursorId = kHotTextCursor;
    }
    OnSetCursor();

    // The node that answers leaving may be another than the one that answers entering, so the two
    // are looked up and remembered separately.
    if (const SharedNode node = RouteEvent(ObjectEvent::CursorLeaves, point)) AddEnteredNode(node);
    const SharedNode entered = RouteEvent(ObjectEvent::CursorEnters, point);
    // The new node is stored before its action runs. Moving on within the same node gives no
    // second event, while a move over nothing clears the memory, so that coming back counts as
    // entering.
    if (entered != std::exchange(mouse_.lastEntered, entered).lock())
        RunObjectEvent(entered, ObjectEvent::CursorEnters);
}

// A dialog that the press has opened takes the release.
void PlayFRAME::ForgetLostPress() {
    // The button comes up and the drag ends without LeftUp or Dropped events.
    if (const SharedNode pressed = std::exchange(mouse_.pressed, nullptr)) ReleaseButton(*pressed);
    mouse_.dragged.reset();
    ReleaseCaptureOf(*this);
}

bool PlayFRAME::OnSetCursor() const {
    platform::SetCursor(mouse_.cursorId ? platform::LoadCursor(*mouse_.cursorId) : nullptr);
    return true;
}

void PlayFRAME::AddEnteredNode(SharedNode node) {
    // A node is owed one leave event however often it is passed. When the list is full, a further
    // node gets none.
    if (mouse_.entered.size() < kMaxEnteredNodes && std::ranges::count(mouse_.entered, node) == 0) {
        mouse_.entered.push_back(std::move(node));
    }
}

// The newest of the entered nodes that the cursor is no longer on.
SharedNode PlayFRAME::PopLeftNode(Point point) {
    std::vector<SharedNode>& entered = mouse_.entered;
    const auto left = std::find_if(entered.rbegin(), entered.rend(),
                                   [&](const SharedNode& each) { return !each->Touches(point); });
    if (left == entered.rend()) return nullptr;
    SharedNode node = *left;
    // Removed before the caller runs the leave event, so that it is not found again unless it is
    // entered anew.
    std::erase(entered, node);
    return node;
}

void PlayFRAME::Grab(SharedNode node, Point point) {
    while (node && !node->drag) node = HitTestNextNode(*node, point);
    // A disabled draggable node ends the search; nothing below it is grabbed instead.
    if (!node || !node->enabled) return;
    mouse_.grabOffset = point - node->Bounds().Center();
    mouse_.lastDragPoint = point;
    mouse_.dragged = std::move(node);
}

void PlayFRAME::DragTo(Point point) {
    const SharedNode node = mouse_.dragged;
    // The node's centre is confined, not the cursor. Grabbed at (110, 60) with its centre at (100,
    // 50), the offset is (10, 10). A cursor at (210, 60) asks for centre (200, 50); if Confine
    // gives (180, 50), the target is (190, 60) and the node moves by (80, 0).
    const Point target = node->drag->Confine(point - mouse_.grabOffset) + mouse_.grabOffset;
    OffsetNode(*node, target - std::exchange(mouse_.lastDragPoint, target));
    RedrawDirtyRects();
    RunObjectEvent(node, ObjectEvent::Dragged);
}
