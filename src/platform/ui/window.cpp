/*
 * Implements windows as objects over a shared WindowState, which the window table finds by handle.
 * A top-level window has a Frame from the display; a child has none and is shown through its
 * parent. Create registers the state first and shows the window last, while Destroy and the
 * destructor both end in Remove, which undoes the registration. Drawing goes into the state's
 * pixels and is then presented. The state is reference-counted, so a canvas or a running Destroy
 * can outlive the Window object.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <utility>

#include "platform/ui/timers.h"
#include "platform/ui/window_tree.h"

namespace platform {
namespace {

WindowHandle NewHandle() {
    // Well clear of the small numbers that a script might pass by mistake.
    static int32_t last = 0x10000;
    return WindowHandle{++last};
}

Rect ClientOf(const Rect& window, const FrameMargins& margins) {
    return Rect::Between(window.TopLeft() + Point{margins.left, margins.top},
                         window.BottomRight() - Point{margins.right, margins.bottom});
}

Rect FrameOf(const Rect& client, const FrameMargins& margins) {
    // Negative margins turn the calculation round: with a left margin of 4, a client area starting
    // at 100 gives a frame starting at 100 - (-4 * -1) = 96.
    return ClientOf(client, {-margins.left, -margins.top, -margins.right, -margins.bottom});
}

// Its children, or the windows that it owns.
void DestroyDependants(WindowHandle parent, bool children) {
    // Walks a copy, because Destroy erases from the table. One destroyed along the way is still in
    // the copy, but its window is null by then and it is skipped.
    for (const auto& [handle, state] : WindowTable(Windows())) {
        if (state->window && state->parent == parent && state->IsChild() == children)
            state->window->Destroy();
    }
}

void Unlink(WindowState& state) {
    WindowState* parent = state.ParentOfChild();
    if (!parent) return;
    // Out of the list first, so that the parent is presented without it and shows what lay
    // beneath.
    std::erase(parent->children, &state);
    if (state.style.Has(WindowStyle::Visible)) parent->Present(state.client);
}

void LinkOnTop(WindowState& state) {
    WindowState* parent = state.ParentOfChild();
    if (!parent) return;
    parent->children.push_back(&state);
    state.Present(state.pixels.Bounds());
}

// Takes the window out of the layer; its object is not called.
void Remove(WindowState& state) {
    // The children go while their parent still has its handle, by which they are found. The timers
    // too must go before the handle is cleared below.
    DestroyDependants(state.handle, true);
    Unlink(state);
    Timers().KillAllOf(state.handle);
    state.window = nullptr;
    state.frame.reset();
    Windows().erase(std::exchange(state.handle, WindowHandle::None));
}

}  // namespace

Window::Window() : state_(std::make_shared<WindowState>()) {}

Window::~Window() {
    if (!Exists()) return;
    // This window gets no WM_DESTROY here, since the derived part of the object is gone already.
    // Its owned windows and children are destroyed in the usual way and do get theirs.
    DestroyDependants(Handle(), false);
    Remove(*state_);
}

Window* Window::FromHandle(WindowHandle handle) {
    const WindowState* state = FindWindow(handle);
    return state ? state->window : nullptr;
}

bool Window::Create(const WindowOptions& options) {
    WindowState* parent = FindWindow(options.parent);
    const bool child = options.style.Has(WindowStyle::Child);
    // For a window that is not a child the parent is its owner, and one that cannot be found just
    // means no owner.
    if (Exists() || !Display::Current() || (child && !parent)) return false;

    state_ =
        std::make_shared<WindowState>(WindowState{.handle = NewHandle(),
                                                  .window = this,
                                                  .style = options.style,
                                                  .parent = parent ? options.parent : WindowHandle::None});
    // Cleared until the end, because Show returns early when the flag already has the wanted
    // value.
    state_->style.Clear(WindowStyle::Visible);
    Windows()[Handle()] = state_;
    if (!child) {
        Frame* owner = parent ? parent->TopLevel().frame.get() : nullptr;
        state_->frame = Display::Current()->CreateFrame(Handle(), options, owner);
    }
    LinkOnTop(*state_);
    SetText(options.text);
    Move(options.rect);
    Show(options.style.Has(WindowStyle::Visible));
    return true;
}

void Window::Destroy() {
    // Keeps the state alive should a handler delete this object.
    const std::shared_ptr<WindowState> state = state_;
    // The flag stops a WM_DESTROY handler that calls Destroy from starting it all again.
    if (!state->window || std::exchange(state->destroying, true)) return;
    DestroyDependants(state->handle, false);
    // Owned windows are gone by now, but the children still exist and the handler can use them;
    // Remove destroys them afterwards.
    SendMessage({state->handle, WM_DESTROY});
    if (!state->window) return;  // a handler has deleted this object
    Remove(*state);
    OnDestroyed();
}

WindowHandle Window::Handle() const {
    return state_->handle;
}

WindowHandle Window::Parent() const {
    return state_->parent;
}

void Window::SetParent(WindowHandle parent) {
    const WindowState* next = FindWindow(parent);
    // A window inside this one cannot become its parent, as that would close a circle.
    if (!Exists() || !state_->IsChild() || (next && next->IsWithin(Handle()))) return;
    Unlink(*state_);
    state_->parent = parent;
    // It becomes the topmost child, even when the parent is the same as before.
    LinkOnTop(*state_);
}

void Window::SetStyle(Flags<WindowStyle> style) {
    const Flags<WindowStyle> visible = WindowStyle::Visible;
    // Visibility does not count as a change here. A real change leaves the Visible flag clear, so
    // a following Show(true) does its full work on the new frame.
    if (!state_->frame || (state_->style | visible) == (style | visible)) return;
    style.Clear(visible);
    state_->style = style;
    WindowState* owner = FindWindow(state_->parent);
    state_->frame = Display::Current()->CreateFrame(Handle(), {.style = style},
                                                    owner ? owner->TopLevel().frame.get() : nullptr);
    state_->frame->SetText(state_->text);
}

void Window::Show(bool visible) {
    if (!Exists() || state_->style.Has(WindowStyle::Visible) == visible) return;
    state_->style.Set(WindowStyle::Visible, visible);
    if (state_->frame) state_->frame->Show(visible);
    if (visible) {
        Invalidate();
        state_->Present(ClientRect());
    } else {
        // The parent has to fill the place that a hidden child leaves.
        state_->PresentInParent(state_->client);
    }
}

bool Window::IsVisible() const {
    return state_->IsVisible();
}

std::string Window::Text() const {
    return state_->text;
}

void Window::SetText(std::string_view text) {
    state_->text = text;
    if (state_->frame) state_->frame->SetText(state_->text);
}

void Window::SetMenu(const Menu& menu) {
    if (!state_->frame) return;
    // The outer rectangle is kept and the client area gives way: a menu 19 pixels high, as in the
    // headless display, costs it 19 rows.
    const Rect place = WindowRect();
    state_->frame->SetMenu(menu);
    Move(place);
}

Rect Window::WindowRect() const {
    return FrameOf(Rect::At(state_->ScreenOrigin(), state_->client.Extent()), state_->Margins());
}

Rect Window::ClientRect() const {
    return Rect::Of(state_->client.Extent());
}

void Window::Move(const Rect& rect) {
    if (!Exists()) return;
    const Rect before = state_->client;
    state_->SetClient(ClientOf(rect, state_->Margins()));
    if (state_->frame) {
        state_->frame->Place(state_->client);
    } else if (IsVisible()) {
        // Covers the old place as well as the new, or the child's image would remain where it was.
        state_->PresentInParent(before.United(state_->client));
    }
}

Point Window::ClientToScreen(Point point) const {
    return point + state_->ScreenOrigin();
}

Point Window::ScreenToClient(Point point) const {
    return point - state_->ScreenOrigin();
}

void Window::Invalidate(std::optional<Rect> area) {
    state_->Invalidate(area.value_or(ClientRect()));
}

void Window::Validate(std::optional<Rect> area) {
    state_->invalid -= area.value_or(ClientRect());
    // While part of the area is still invalid, the paint stays owed.
    if (state_->invalid.Empty()) state_->paintOwed = false;
}

void Window::Update() {
    // Paints at once, without the queue. The flag is cleared first so that the queue does not ask
    // again; a hidden window keeps its flag for later.
    if (IsVisible() && std::exchange(state_->paintOwed, false)) Send(WM_PAINT);
}

Canvas Window::GetCanvas() {
    // The canvas holds the state itself, so drawing after the window is gone still has pixels to
    // go to.
    return {state_->pixels, [state = state_](const Rect& drawn) { state->Present(drawn); }};
}

Canvas Window::BeginPaint() {
    Canvas canvas = GetCanvas();
    // Emptied before any drawing, so an area invalidated during the paint is kept for the next
    // one. With nothing invalid, the clip is empty.
    canvas.SetClip(std::exchange(state_->invalid, {}));
    state_->paintOwed = false;
    return canvas;
}

void Window::SetTimer(int32_t id, uint32_t milliseconds) {
    if (Exists()) Timers().Set(Handle(), id, milliseconds);
}

void Window::KillTimer(int32_t id) {
    if (Exists()) Timers().Kill(Handle(), id);
}

int32_t Window::OnMessage(const Message& message) {
    if (message.id == WM_CLOSE) {
        Destroy();
    } else if (message.id == WM_PAINT) {
        // A window that does not paint gives up its invalid area.
        Validate();
    } else if (message.id == WM_SETCURSOR) {
        // The question climbs from parent to parent, still naming the window under the cursor,
        // until one answers; at the top it becomes the arrow.
        if (state_->IsChild()) return SendMessage({Parent(), WM_SETCURSOR, message.wParam});
        SetCursor(nullptr);
        return 1;
    }
    return 0;
}

}  // namespace platform
