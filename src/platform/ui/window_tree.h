// The layer's own record of each window, and the tree that they form.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/display.h"

namespace platform {

// Shared, so that a canvas or a handler that outlives its window has something left to look at.
struct WindowState {
    WindowHandle handle = WindowHandle::None;
    Window* window = nullptr;  // null once it is destroyed
    Flags<WindowStyle> style;
    WindowHandle parent = WindowHandle::None;  // or owner
    std::vector<WindowState*> children;        // bottom first
    std::string text;
    bool destroying = false;

    Rect client;  // in the parent's client pixels, or in screen pixels
    Bitmap pixels;
    Region invalid;
    bool paintOwed = false;

    // Of a top-level window: its pixels with its children's over them, and what shows that.
    Bitmap composed;
    std::unique_ptr<Frame> frame;

    bool IsChild() const { return style.Has(WindowStyle::Child); }
    // Null for a top-level window.
    WindowState* ParentOfChild() const;
    WindowState& TopLevel();
    bool IsVisible() const;
    // Whether it is that window or lies inside it.
    bool IsWithin(WindowHandle other) const;
    Point ScreenOrigin() const;
    FrameMargins Margins() const;

    // The innermost visible window at a point of this one's client area.
    WindowState& WindowAt(Point point);

    void SetClient(const Rect& rect);
    void Invalidate(const Rect& area);
    // Puts a part of the client area on the screen, with whatever covers it.
    void Present(const Rect& area);
    // Has the parent show again what this child covers or covered.
    void PresentInParent(const Rect& place) const;
};

// In order of creation.
using WindowTable = std::map<WindowHandle, std::shared_ptr<WindowState>>;
WindowTable& Windows();
WindowState* FindWindow(WindowHandle handle);

}  // namespace platform
