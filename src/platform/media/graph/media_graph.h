// One medium, ready to play: its decoders, its renderers and its clock.
//
// The clock follows the sound device while that plays the graph's sound, and else the layer's clock. An
// Alarm pulls each frame when it is due and notices the end, so a graph plays on inside any wait, and
// costs nothing between frames or while it stands still. Every change of state is complete on return.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/live_count.h"
#include "platform/media/graph/filters.h"
#include "platform/time/clock.h"
#include "platform/ui/message.h"

namespace platform {

enum class MediaStream : uint8_t { Sound = 1, Video = 2 };
constexpr Flags<MediaStream> kAllStreams{MediaStream::Sound, MediaStream::Video};

class MediaGraph {
public:
    enum class State { Stopped, Paused, Running };
    // NoCodecs: the file needs the codec module, which cannot be loaded.
    enum class RenderResult { Rendered, NotFound, Unplayable, NoCodecs };

    MediaGraph() = default;
    MediaGraph(const MediaGraph&) = delete;
    MediaGraph& operator=(const MediaGraph&) = delete;

    // ---- Building, while stopped ----

    // Adds a decoder and the standard renderer for each of the wanted streams that the file has.
    RenderResult RenderFile(std::string_view path, Flags<MediaStream> streams = kAllStreams);
    void RenderSound(std::shared_ptr<SoundSource> source);

    MediaFilter& AddFilter(std::unique_ptr<MediaFilter> filter, std::string name);
    void RemoveFilter(MediaFilter& filter);
    // False when either is connected already, or `downstream` does not take what `upstream` gives.
    bool Connect(MediaFilter& upstream, MediaFilter& downstream);
    void Disconnect(MediaFilter& filter);

    const std::vector<std::unique_ptr<MediaFilter>>& Filters() const { return filters_; }

    // The first filter of a type, or null.
    template <class Filter>
    Filter* Find() const {
        for (const auto& filter : filters_) {
            if (auto* found = dynamic_cast<Filter*>(filter.get())) return found;
        }
        return nullptr;
    }

    // ---- Playing ----

    // A graph that has reached its stop position stays running there, and says so again when run again.
    void Run();
    void Pause() { Halt(State::Paused); }
    void Stop() { Halt(State::Stopped); }
    // Sleeps until the running graph has reached its stop position.
    void WaitForCompletion();

    MediaTime Length() const;
    MediaTime Position();
    // Positions are brought within the medium; what is not given stays. The frame there is shown at once.
    void SetPositions(std::optional<MediaTime> current, std::optional<MediaTime> stop = {});
    // 1 is normal. False for a rate that is absurd.
    bool SetRate(double rate);

    // A graph without pictures counts tenths of a second as its frames.
    Cadence FrameRate() const;
    int32_t FrameCount() const;
    // From 0 to FrameCount(), which is the end.
    int32_t FramePosition();
    // Has the renderer hold the frame of the current position.
    void CueFrame() { ShowFrameAt(Position()); }

    // ---- Events ----

    // Posted at each completion.
    void SetNotification(std::optional<Message> message) { notification_ = message; }
    // Whether a completion had not been taken yet.
    bool TakeCompletion();

private:
    template <class Renderer>
    Renderer* Connected() const {
        Renderer* renderer = Find<Renderer>();
        return renderer && renderer->ConnectedTo() ? renderer : nullptr;
    }

    bool IsMoving() const { return state_ == State::Running && !complete_; }
    MediaTime StopPosition() const { return stop_.value_or(Length()); }
    void StartMoving();
    void Halt(State state);
    void Advance();
    void SetAlarm();
    void ShowFrameAt(MediaTime time);

    std::vector<std::unique_ptr<MediaFilter>> filters_;

    State state_ = State::Stopped;
    bool complete_ = false;
    double rate_ = 1;
    std::optional<MediaTime> stop_;

    // While moving, the position runs on from the anchor; `position_` is the latest that has been told.
    MediaTime position_ = 0;
    MediaTime anchorPosition_ = 0;
    Duration anchorTime_{};
    std::optional<int32_t> shownFrame_;

    std::optional<Message> notification_;
    uint64_t completions_ = 0;
    Alarm alarm_{[this] { Advance(); }};
    LiveCount<MediaGraph> counted_;
};

}  // namespace platform
