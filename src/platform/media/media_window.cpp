/*
 * Places, opens and paints a window whose picture comes from a callback. Paint messages end in
 * `paint_`, given the clip box as the area to draw. While the mouse is disabled, mouse messages
 * are re-addressed to the parent, if there is one; other messages go on to Window.
 */
#include "platform/media/media_window.h"

namespace platform {

// The two flags act independently: with KeepSize alone, an old window of 100 by 50 moves to the
// wanted corner and stays 100 by 50.
Rect PlacedRect(const Rect& old, const Rect& wanted, Flags<PlaceFlag> flags) {
    return Rect::At((flags.Has(PlaceFlag::KeepPosition) ? old : wanted).TopLeft(),
                    (flags.Has(PlaceFlag::KeepSize) ? old : wanted).Extent());
}

Rect PlacementOf(const Window& window) {
    const Rect onScreen = window.WindowRect();
    const Window* parent = Window::FromHandle(window.Parent());
    return parent ? Rect::At(parent->ScreenToClient(onScreen.TopLeft()), onScreen.Extent()) : onScreen;
}

void DrawPicture(Canvas& canvas, const Rect& area, const ImageView& picture, RasterOp op) {
    if (area.Extent() == picture.Extent()) {
        canvas.Blit(area, picture, {}, op);
    } else if (!picture.Empty()) {
        canvas.Stretch(area, picture, picture.Bounds(), op);
    }
}

bool MediaWindow::Open(WindowHandle parent, Flags<WindowStyle> style, const Rect& rect) {
    style.Clear(WindowStyle::Popup);
    style.Set(WindowStyle::Child, parent != WindowHandle::None);
    return Create({.style = style, .rect = rect, .parent = parent});
}

int32_t MediaWindow::OnMessage(const Message& message) {
    if (message.id == WM_PAINT) {
        Canvas canvas = BeginPaint();
        paint_(canvas, canvas.ClipBox());
        return 0;
    }
    if (const Window* parent = FromHandle(Parent()); parent && message.IsMouse() && !mouseEnabled_) {
        Message passed = message;
        passed.window = parent->Handle();
        // The point is relative to this window, so it travels through screen coordinates: 5,5 in a
        // client area that begins at 20,30 of the parent's becomes 25,35.
        passed.point = parent->ScreenToClient(ClientToScreen(message.point));
        // Posted, not sent: what the click starts may well close this window.
        PostMessage(passed);
        return 0;
    }
    return Window::OnMessage(message);
}

}  // namespace platform
