// One open video. Positions are frames.
#pragma once

#include "reelbox/frame_interface.h"
#include "reelbox/graph_table.h"
#include "reelbox/reel_graph.h"

class AnimGRAPH : public ReelGRAPH {
public:
    struct RenderOptions {
        platform::WindowHandle owner = platform::WindowHandle::None;
        bool noAudio = false;
        bool noVideo = false;
        std::optional<Size> windowSize;
        bool useRenderer = false;  // the renderer library's filter in place of the standard one
    };

    static std::unique_ptr<AnimGRAPH> Create(std::string fileName, Flags<platform::WindowStyle> style);
    bool Render(const RenderOptions& options);

    // Shows the window too.
    // False when its window cannot be shown; it is then not run.
    bool Run();
    void CueFrame() { graph_.CueFrame(); }
    // What is not given stays.
    void SetPositions(std::optional<int32_t> start, std::optional<int32_t> stop = {});
    bool SetRate(double rate) { return graph_.SetRate(rate); }
    int32_t Length() const { return graph_.FrameCount(); }
    int32_t Position() { return graph_.FramePosition(); }

    // All zero without pictures.
    Size GetVideoSize() const { return video_ ? video_->VideoSize() : Size{}; }
    Rect GetWindowRect() const { return video_ ? video_->Window().Placement() : Rect{}; }

    // Null without pictures.
    platform::VideoRenderer* Video() const { return video_; }
    // Null without the renderer library's filter.
    FrameInterface* Frames() const { return frames_; }

private:
    bool UseFrameRenderer();
    void PrepareWindow(const RenderOptions& options);

    static bool IsFilterConnected(const platform::MediaFilter& filter) { return filter.ConnectedTo(); }
    template <class Interface>
    Interface* FindFilterByInterface() const {
        return graph_.Find<Interface>();
    }
    platform::MediaFilter* FindFilterByName(std::string_view text) const;
    platform::MediaFilter* AddRendererFilter();
    void DisconnectPins(platform::MediaFilter& filter) { graph_.Disconnect(filter); }
    bool ReplaceRenderer(platform::MediaFilter& old, platform::MediaFilter& replacement);
    void RemoveAudio();
    void RemoveVideo();

    std::string fileName_;
    Flags<platform::WindowStyle> style_;
    platform::VideoRenderer* video_ = nullptr;  // both are the graph's
    FrameInterface* frames_ = nullptr;
};

using AnimTable = GraphTable<AnimGRAPH, kReelboxFirstVideo>;
