// Windows. Derive from Window, override OnMessage, and call Create. Every window keeps its own pixels,
// so what is drawn stays until it is drawn over, and a child window is never painted over by its parent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/flags.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/menu.h"
#include "platform/ui/message.h"

namespace platform {

// Callers of the media libraries pass these values.
enum class WindowStyle : uint32_t {
    MinimizeBox = 0x00020000,
    ThickFrame = 0x00040000,  // the user can size it
    SysMenu = 0x00080000,
    DialogFrame = 0x00400000,
    Border = 0x00800000,   // one pixel
    Caption = 0x00C00000,  // both of the two above: test it with HasAll
    ClipChildren = 0x02000000,
    ClipSiblings = 0x04000000,
    Visible = 0x10000000,
    Child = 0x40000000,
    Popup = 0x80000000,
};

struct WindowOptions {
    Flags<WindowStyle> style;
    // With its frame. In the parent's client pixels for a child, else in screen pixels.
    Rect rect;
    std::string text;
    // The parent of a child, the owner of any other window; either takes this one along when it goes.
    WindowHandle parent = WindowHandle::None;
    bool topMost = false;
};

struct WindowState;

class Window {
public:
    Window();
    // Destroys the window if that has not happened. The derived class is gone by then and sees no WM_DESTROY.
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Null when no such window exists (any more).
    static Window* FromHandle(WindowHandle handle);

    // False when there is no display, or a child has no parent.
    bool Create(const WindowOptions& options);
    // Destroys the windows that it owns, sends WM_DESTROY, destroys its children, and last calls
    // OnDestroyed. The object stays, and without a window its operations do nothing.
    void Destroy();

    WindowHandle Handle() const;
    bool Exists() const { return Handle() != WindowHandle::None; }
    WindowHandle Parent() const;
    // Of a child window only.
    void SetParent(WindowHandle parent);

    // Of a top-level window. A change leaves it hidden and without a menu, to be placed and shown again.
    void SetStyle(Flags<WindowStyle> style);

    void Show(bool visible = true);
    // It and all its parents.
    bool IsVisible() const;

    std::string Text() const;
    void SetText(std::string_view text);
    // The bar takes its height from the client area. An empty menu takes the bar away.
    void SetMenu(const Menu& menu);

    // With the frame, in screen pixels.
    Rect WindowRect() const;
    // Starts at (0, 0).
    Rect ClientRect() const;
    // In the terms of WindowOptions::rect.
    void Move(const Rect& rect);
    Point ClientToScreen(Point point) const;
    Point ScreenToClient(Point point) const;

    // Asks for a WM_PAINT; without an area, of the whole client area.
    void Invalidate(std::optional<Rect> area = {});
    void Validate(std::optional<Rect> area = {});
    // Sends the WM_PAINT now, if one is owed.
    void Update();

    // Draws on the client area. It reaches the screen when the canvas is flushed or goes away, whether or
    // not messages are being pumped. The canvas may outlive the window.
    Canvas GetCanvas();
    // For WM_PAINT: a canvas clipped to the invalid area (see ClipBox), which becomes valid.
    Canvas BeginPaint();

    // WM_TIMER with this id, again and again. Setting an id that runs restarts it.
    void SetTimer(int32_t id, uint32_t milliseconds);
    void KillTimer(int32_t id);

    int32_t Send(uint32_t id, int32_t wParam = 0, int32_t lParam = 0) {
        return SendMessage({Handle(), id, wParam, lParam});
    }
    bool Post(uint32_t id, int32_t wParam = 0, int32_t lParam = 0) const {
        return PostMessage({Handle(), id, wParam, lParam});
    }

    // Pass on to this what you do not handle: WM_CLOSE destroys the window, WM_PAINT validates it,
    // WM_SETCURSOR asks the parent of a child and else sets the arrow.
    virtual int32_t OnMessage(const Message& message);
    // The main loop shows each message to its window first. True swallows it.
    virtual bool PreTranslateMessage(Message& /*message*/) { return false; }

protected:
    // The layer does not touch the object after this call, so it may be deleted here.
    virtual void OnDestroyed() {}

private:
    std::shared_ptr<WindowState> state_;
};

}  // namespace platform
