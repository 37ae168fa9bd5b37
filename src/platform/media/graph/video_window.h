// The window of a video renderer. Its owner and style are set after the renderer is made, and many are
// never shown, so this keeps the settings and makes the real window only when it is needed.
#pragma once

#include <string>

#include "platform/media/media_window.h"

namespace platform {

class VideoWindow {
public:
    // Without a painter there is never a real window, only the settings.
    explicit VideoWindow(MediaWindow::Painter painter) : painter_(painter), window_(std::move(painter)) {}

    void SetOwner(WindowHandle owner);
    void SetStyle(Flags<WindowStyle> style);
    void SetCaption(std::string caption);
    void EnableMouse(bool enabled) { window_.EnableMouse(enabled); }

    // In the owner's client pixels.
    Rect Placement() const { return window_.Exists() ? PlacementOf(window_) : rect_; }
    void Place(const Rect& rect, Flags<PlaceFlag> flags = {});

    // False when it is to be shown but no window can be made for it, as when its owner is gone.
    bool Show(bool visible);

    // Makes the real window, hidden, if there is none yet.
    void Realize();
    // None until the real window is made.
    WindowHandle Handle() const { return window_.Handle(); }

private:
    void Remake();
    void PaintNow();

    MediaWindow::Painter painter_;
    MediaWindow window_;
    WindowHandle owner_ = WindowHandle::None;
    Flags<WindowStyle> style_;
    std::string caption_;
    Rect rect_;
    bool visible_ = false;
};

}  // namespace platform
