/*
 * Builds the filter graph of one video and controls its window and positions. Create only stores
 * the file name and style; Render then loads the file, may swap the standard video renderer for
 * the one that hands out frames, removes unwanted streams and places the window off the screen.
 * Render comes before playing, as it alone fills video_ and frames_. Both point into filters that
 * the graph owns.
 */
#include "reelbox/anim_graph.h"

#include "platform/media/graph/filter_classes.h"
#include "platform/text/gbk.h"

using platform::MediaFilter;

std::unique_ptr<AnimGRAPH> AnimGRAPH::Create(std::string fileName, Flags<platform::WindowStyle> style) {
    auto anim = std::make_unique<AnimGRAPH>();
    anim->fileName_ = std::move(fileName);
    anim->style_ = style;
    return anim;
}

bool AnimGRAPH::Render(const RenderOptions& options) {
    if (graph_.RenderFile(fileName_) != platform::MediaGraph::RenderResult::Rendered) return false;
    // Leaving out the video wins over useRenderer, so no frame renderer is then looked for.
    if (options.noVideo) {
        RemoveVideo();
    } else if (options.useRenderer && !UseFrameRenderer()) {
        return false;
    }
    if (options.noAudio) RemoveAudio();
    // Looked up only after filters were swapped or removed, so that the pointer does not name one
    // that has gone.
    video_ = FindFilterByInterface<platform::VideoRenderer>();
    if (video_) PrepareWindow(options);
    return true;
}

bool AnimGRAPH::UseFrameRenderer() {
    MediaFilter* standard = FindFilterByName("Video Renderer");
    MediaFilter* renderer = standard ? AddRendererFilter() : nullptr;
    if (!renderer || !ReplaceRenderer(*standard, *renderer)) return false;
    frames_ = static_cast<FrameInterface*>(renderer->QueryInterface(FrameInterface::kId));
    return frames_ && frames_->Enable(true) >= 0;
}

void AnimGRAPH::PrepareWindow(const RenderOptions& options) {
    platform::VideoWindow& window = video_->Window();
    window.SetOwner(options.owner);
    window.SetStyle(style_);
    window.Place(Rect::At(platform::kOffScreen, options.windowSize.value_or(video_->VideoSize())));
}

bool AnimGRAPH::Run() {
    if (video_ && !video_->Window().Show(true)) return false;
    ReelGRAPH::Run();
    return true;
}

void AnimGRAPH::SetPositions(std::optional<int32_t> start, std::optional<int32_t> stop) {
    const auto timeOf = [&](std::optional<int32_t> frame) -> std::optional<platform::MediaTime> {
        constexpr int32_t kNoChange = -1;
        // Both an absent frame and -1 leave that end of the range as it is.
        if (!frame || frame == kNoChange) return std::nullopt;
        return graph_.FrameRate().TimeOf(*frame);
    };
    graph_.SetPositions(timeOf(start), timeOf(stop));
}

MediaFilter* AnimGRAPH::FindFilterByName(std::string_view text) const {
    for (const auto& filter : graph_.Filters()) {
        // A part of the name is enough, in either case of letters; the first match wins.
        if (platform::ToLower(filter->Name()).find(platform::ToLower(text)) != std::string::npos)
            return filter.get();
    }
    return nullptr;
}

MediaFilter* AnimGRAPH::AddRendererFilter() {
    std::unique_ptr<MediaFilter> filter = platform::CreateFilter(kFrameRendererClass);
    return filter ? &graph_.AddFilter(std::move(filter), kFrameRendererName) : nullptr;
}

bool AnimGRAPH::ReplaceRenderer(MediaFilter& old, MediaFilter& replacement) {
    // Read before the pins are disconnected, which loses this link.
    MediaFilter* upstream = old.ConnectedTo();
    DisconnectPins(old);
    if (upstream) graph_.Connect(*upstream, replacement);
    graph_.RemoveFilter(old);
    // The connection itself tells whether the swap worked, which also covers a renderer that had
    // nothing upstream.
    return IsFilterConnected(replacement);
}

void AnimGRAPH::RemoveAudio() {
    if (auto* renderer = FindFilterByInterface<platform::SoundRenderer>()) graph_.RemoveFilter(*renderer);
}

void AnimGRAPH::RemoveVideo() {
    if (auto* renderer = FindFilterByInterface<platform::VideoRenderer>()) graph_.RemoveFilter(*renderer);
}
