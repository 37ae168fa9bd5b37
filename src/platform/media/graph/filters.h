// The parts of a media graph. Each has one pin, so a graph is a set of pairs:
//
//     sound decoder ---- sound renderer    (a voice of the mixer)
//     video decoder ---- video renderer    (a window, or whatever a registered library makes)
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/media/graph/video_window.h"
#include "platform/media/sound/mixer.h"
#include "platform/media/sources.h"

namespace platform {

class MediaFilter {
public:
    virtual ~MediaFilter() = default;

    // Given by the graph.
    const std::string& Name() const { return name_; }
    MediaFilter* ConnectedTo() const { return peer_; }

    // An interface that the layer knows nothing of, by its identifier; null when it is not offered.
    virtual void* QueryInterface(std::string_view /*interfaceId*/) { return nullptr; }

protected:
    // Whether this can take what `upstream` gives.
    virtual bool Accept(MediaFilter& /*upstream*/) { return false; }

private:
    friend class MediaGraph;

    std::string name_;
    MediaFilter* peer_ = nullptr;
};

template <class Source>
struct DecoderFilter final : MediaFilter {
    explicit DecoderFilter(std::shared_ptr<Source> decoded) : source(std::move(decoded)) {}

    const std::shared_ptr<Source> source;
};
using SoundDecoderFilter = DecoderFilter<SoundSource>;
using VideoDecoderFilter = DecoderFilter<VideoSource>;

class SoundRenderer final : public MediaFilter {
public:
    // Only while connected.
    Voice& Output() { return *voice_; }

private:
    bool Accept(MediaFilter& upstream) override;

    std::optional<Voice> voice_;
};

// Holds the current frame, and has a window.
class VideoRenderer : public MediaFilter {
public:
    VideoWindow& Window() { return window_; }
    Size VideoSize() const { return videoSize_; }

    // Empty until the first frame has come. The pixels are the decoder's, which this keeps alive; they
    // change when the graph has the decoder give another frame, which it hands on here at once.
    ImageView Frame() const;

    // The graph calls this when another frame is due.
    void Present(const VideoPicture& picture);

protected:
    explicit VideoRenderer(MediaWindow::Painter painter) : window_(std::move(painter)) {}

    virtual void OnNewFrame() = 0;

private:
    bool Accept(MediaFilter& upstream) override;

    Size videoSize_;
    std::shared_ptr<VideoSource> decoder_;
    VideoPicture picture_;
    VideoWindow window_;
};

// The standard renderer, which shows the frames in its window.
class WindowRenderer final : public VideoRenderer {
public:
    WindowRenderer();

    // Where in the window the picture goes; it fills the window until this is set.
    void SetDestination(const Rect& destination);

    // Shows the frames in a window of the caller's instead of its own.
    void SetTarget(WindowHandle target);
    WindowHandle Target();

    // A word that is set to 1 with every new frame, or null.
    void SetFrameFlag(int32_t* flag) { frameFlag_ = flag; }

private:
    void OnNewFrame() override;
    void Paint(Canvas& canvas) const { DrawPicture(canvas, destination_.value_or(canvas.Bounds()), Frame()); }
    void Repaint();

    std::optional<Rect> destination_;
    WindowHandle target_ = WindowHandle::None;
    int32_t* frameFlag_ = nullptr;
};

}  // namespace platform
