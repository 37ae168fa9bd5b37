/*
 * The settings kept here outlive the real window: a change of owner or style destroys it, and Show
 * opens another from them if it is to be visible.
 */
#include "platform/media/graph/video_window.h"

namespace platform {

void VideoWindow::SetOwner(WindowHandle owner) {
    owner_ = owner;
    Remake();
}

void VideoWindow::SetStyle(Flags<WindowStyle> style) {
    style_ = style;
    // Visibility is decided by Show alone, so the style must not carry it.
    style_.Clear(WindowStyle::Visible);
    Remake();
}

void VideoWindow::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    window_.SetText(caption_);
}

void VideoWindow::Place(const Rect& rect, Flags<PlaceFlag> flags) {
    rect_ = PlacedRect(Placement(), rect, flags);
    window_.Move(rect_);
    PaintNow();
}

bool VideoWindow::Show(bool visible) {
    visible_ = visible;
    if (visible) Realize();
    window_.Show(visible);
    PaintNow();
    return !visible || !painter_ || window_.Exists();
}

void VideoWindow::Realize() {
    if (!painter_ || window_.Exists()) return;
    window_.Open(owner_, style_, rect_);
    window_.SetText(caption_);
}

void VideoWindow::Remake() {
    // The placement has to be read before the window is destroyed, as it may have moved since it
    // was opened.
    rect_ = Placement();
    window_.Destroy();
    Show(visible_);
}

void VideoWindow::PaintNow() {
    if (!window_.IsVisible()) return;
    window_.Invalidate();
    window_.Update();
}

}  // namespace platform
