// The window in which an animation or a video plays by itself.
#pragma once

#include <functional>

#include "platform/ui/window.h"

namespace platform {

// Which parts of a new rectangle a window takes, and what else happens to it.
enum class PlaceFlag : uint32_t {
    KeepSize = 0x1,
    KeepPosition = 0x2,
    KeepOrder = 0x4,
    Show = 0x40,
    Hide = 0x80,
};
Rect PlacedRect(const Rect& old, const Rect& wanted, Flags<PlaceFlag> flags);

// Where a window waits until it is wanted.
constexpr Point kOffScreen{-10000, -10000};

// A window's rectangle in the terms of Window::Move.
Rect PlacementOf(const Window& window);

// The whole picture, stretched if need be.
void DrawPicture(Canvas& canvas, const Rect& area, const ImageView& picture, RasterOp op = RasterOp::SrcCopy);

class MediaWindow final : public Window {
public:
    using Painter = std::function<void(Canvas& canvas, const Rect& area)>;

    explicit MediaWindow(Painter paint) : paint_(std::move(paint)) {}

    // As a child of `parent`, whatever the style says, or at the top level when there is none.
    bool Open(WindowHandle parent, Flags<WindowStyle> style, const Rect& rect);

    // Without the mouse, its moves and clicks go to the parent.
    void EnableMouse(bool enabled) { mouseEnabled_ = enabled; }

    int32_t OnMessage(const Message& message) override;

private:
    Painter paint_;
    bool mouseEnabled_ = true;
};

}  // namespace platform
