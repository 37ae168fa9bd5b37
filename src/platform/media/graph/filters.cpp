/*
 * A renderer accepts only the decoder type it can use, and from then on draws on that decoder's
 * source. A presented picture is held as a view of the decoder's pixels, and OnNewFrame tells the
 * derived renderer. The window renderer then sets the caller's flag and paints at once, on
 * whichever window Target() names.
 */
#include "platform/media/graph/filters.h"

namespace platform {

bool SoundRenderer::Accept(MediaFilter& upstream) {
    const auto* decoder = dynamic_cast<SoundDecoderFilter*>(&upstream);
    if (decoder) voice_.emplace(decoder->source);
    return decoder != nullptr;
}

bool VideoRenderer::Accept(MediaFilter& upstream) {
    const auto* decoder = dynamic_cast<VideoDecoderFilter*>(&upstream);
    if (!decoder) return false;
    decoder_ = decoder->source;
    // The old picture points into the previous decoder's pixels, whose last owner may have been
    // the pointer just replaced.
    picture_ = {};
    videoSize_ = decoder->source->FrameSize();
    window_.Place(Rect::Of(videoSize_), PlaceFlag::KeepPosition);
    return true;
}

ImageView VideoRenderer::Frame() const {
    constexpr int kDepth = 32;
    const ByteSpan bytes(reinterpret_cast<const uint8_t*>(picture_.pixels.data()),
                         picture_.pixels.size_bytes());
    // The stride is counted in pixels and the view wants bytes: 640 becomes 2560.
    return {bytes, picture_.size, kDepth, picture_.stride * sizeof(uint32_t)};
}

// Copying the frame would cost as much memory traffic again as drawing it.
void VideoRenderer::Present(const VideoPicture& picture) {
    picture_ = picture;
    OnNewFrame();
}

WindowRenderer::WindowRenderer() : VideoRenderer([this](Canvas& canvas, const Rect&) { Paint(canvas); }) {}

void WindowRenderer::SetDestination(const Rect& destination) {
    destination_ = destination;
    Repaint();
}

void WindowRenderer::SetTarget(WindowHandle target) {
    // The own window is hidden before frames go elsewhere, or it would stay up with a stale
    // picture.
    if (target != Window().Handle()) Window().Show(false);
    target_ = target;
    Repaint();
}

WindowHandle WindowRenderer::Target() {
    return target_ != WindowHandle::None ? target_ : Window().Handle();
}

void WindowRenderer::OnNewFrame() {
    if (frameFlag_) *frameFlag_ = 1;
    Repaint();
}

// Straight onto the window, since nobody may be pumping paint messages.
void WindowRenderer::Repaint() {
    platform::Window* window = platform::Window::FromHandle(Target());
    if (!window || !window->IsVisible()) return;
    Canvas canvas = window->GetCanvas();
    Paint(canvas);
}

}  // namespace platform
