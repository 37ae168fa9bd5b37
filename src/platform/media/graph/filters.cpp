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
    videoSize_ = decoder->source->FrameSize();
    window_.Place(Rect::Of(videoSize_), PlaceFlag::KeepPosition);
    return true;
}

void VideoRenderer::Present(const VideoPicture& picture) {
    if (frame_.Extent() != picture.size) frame_ = Bitmap::Create(picture.size).value_or(Bitmap());
    for (int32_t y = 0; y < frame_.Height(); ++y) {
        std::ranges::transform(picture.Row(y), frame_.Words(y).begin(), [](uint32_t pixel) {
            constexpr uint32_t kColorBits = 0xFFFFFF;
            return pixel & kColorBits;
        });
    }
    OnNewFrame();
}

WindowRenderer::WindowRenderer() : VideoRenderer([this](Canvas& canvas, const Rect&) { Paint(canvas); }) {}

void WindowRenderer::SetDestination(const Rect& destination) {
    destination_ = destination;
    Repaint();
}

void WindowRenderer::SetTarget(WindowHandle target) {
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
