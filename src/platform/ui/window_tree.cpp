#include "platform/ui/window_tree.h"

#include <algorithm>

namespace platform {
namespace {

// Far beyond any screen, and still within what a bitmap may be.
constexpr int32_t kMaxWindowSide = 8192;

// Keeps the top left of the old picture.
void Resize(Bitmap& bitmap, Size size, int depth) {
    Bitmap resized = Bitmap::Create(size, depth).value_or(Bitmap());
    Canvas(resized).Blit(bitmap.Bounds(), bitmap);
    bitmap = std::move(resized);
}

void Compose(Canvas& canvas, const WindowState& window, Point origin, const Rect& area) {
    const Rect part = window.pixels.Bounds().Moved(origin).Intersected(area);
    if (part.Empty()) return;
    canvas.Blit(part, window.pixels, part.TopLeft() - origin);
    for (const WindowState* child : window.children) {
        if (child->style.Has(WindowStyle::Visible))
            Compose(canvas, *child, origin + child->client.TopLeft(), part);
    }
}

}  // namespace

// Never destroyed: a window may belong to a static object that goes later.
WindowTable& Windows() {
    static WindowTable& windows = *new WindowTable;
    return windows;
}

WindowState* FindWindow(WindowHandle handle) {
    const auto found = Windows().find(handle);
    return found == Windows().end() ? nullptr : found->second.get();
}

WindowState* WindowState::ParentOfChild() const {
    return IsChild() ? FindWindow(parent) : nullptr;
}

WindowState& WindowState::TopLevel() {
    WindowState* above = ParentOfChild();
    return above ? above->TopLevel() : *this;
}

bool WindowState::IsVisible() const {
    if (!window || !style.Has(WindowStyle::Visible)) return false;
    const WindowState* above = ParentOfChild();
    return above ? above->IsVisible() : !IsChild();
}

bool WindowState::IsWithin(WindowHandle other) const {
    const WindowState* above = ParentOfChild();
    return handle == other || (above && above->IsWithin(other));
}

Point WindowState::ScreenOrigin() const {
    const WindowState* above = ParentOfChild();
    return client.TopLeft() + (above ? above->ScreenOrigin() : Point{});
}

FrameMargins WindowState::Margins() const {
    return frame ? frame->Margins() : FrameMargins{};
}

WindowState& WindowState::WindowAt(Point point) {
    const auto hit = std::find_if(children.rbegin(), children.rend(), [point](const WindowState* child) {
        return child->style.Has(WindowStyle::Visible) && child->client.Contains(point);
    });
    return hit == children.rend() ? *this : (*hit)->WindowAt(point - (*hit)->client.TopLeft());
}

void WindowState::SetClient(const Rect& rect) {
    const Size size{std::clamp(rect.Width(), 0, kMaxWindowSide),
                    std::clamp(rect.Height(), 0, kMaxWindowSide)};
    const bool resized = size != client.Extent();
    client = Rect::At(rect.TopLeft(), size);
    if (!resized) return;

    Resize(pixels, size, ScreenDepth());
    if (frame) Resize(composed, size, 32);
    Invalidate(pixels.Bounds());
    PostMessage({.window = handle, .id = WM_SIZE, .area = pixels.Bounds()});
}

void WindowState::Invalidate(const Rect& area) {
    const Rect part = area.Intersected(pixels.Bounds());
    if (part.Empty()) return;
    invalid |= part;
    paintOwed = true;
}

void WindowState::Present(const Rect& area) {
    if (!IsVisible()) return;
    const Rect part = area.Intersected(pixels.Bounds());
    if (part.Empty()) return;
    if (IsChild()) return PresentInParent(part.Moved(client.TopLeft()));

    Canvas canvas(composed);
    Compose(canvas, *this, {}, part);
    frame->Present(composed, part);
}

void WindowState::PresentInParent(const Rect& place) const {
    if (WindowState* above = ParentOfChild()) above->Present(place);
}

void ReportPlaced(WindowHandle window, const Rect& client) {
    if (WindowState* state = FindWindow(window)) state->SetClient(client);
}

}  // namespace platform
