// The clock of a MediaGraph, and what it drives.
#include <cmath>

#include "platform/media/graph/media_graph.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr double kLowestRate = 0.01;
constexpr double kHighestRate = 100;
constexpr Cadence kTenths{10, 1};

// The alarm rings no sooner than this: frames that come faster are dropped, and an empty medium that
// its owner plays again and again cannot take all of the processor.
constexpr Duration kShortestWait = 4ms;

}  // namespace

MediaTime MediaGraph::Length() const {
    const auto* sound = Find<SoundDecoderFilter>();
    const auto* video = Find<VideoDecoderFilter>();
    // The longer stream decides: 10 seconds of sound with 8 seconds of pictures last 10 seconds.
    return std::max(sound ? sound->source->Length() : 0,
                    video ? video->source->FrameRate().TimeOf(video->source->FrameCount()) : 0);
}

Cadence MediaGraph::FrameRate() const {
    const auto* video = Find<VideoDecoderFilter>();
    return video ? video->source->FrameRate() : kTenths;
}

int32_t MediaGraph::FrameCount() const {
    const auto* video = Find<VideoDecoderFilter>();
    return video ? video->source->FrameCount() : Saturate32(kTenths.IndexAt(Length()));
}

int32_t MediaGraph::FramePosition() {
    return std::min(Saturate32(FrameRate().IndexAt(Position())), FrameCount());
}

MediaTime MediaGraph::Position() {
    if (!IsMoving()) return position_;
    auto* sound = Connected<SoundRenderer>();
    // What the device reports as heard becomes the new anchor. When it reports nothing, the old
    // anchor stays and the clock alone carries the position on.
    if (const std::optional<MediaTime> heard = sound ? sound->Output().Heard() : std::nullopt) {
        anchorPosition_ = *heard;
        anchorTime_ = Now();
    }
    // Clock time becomes media time through the rate: 3 ms at rate 2 move the position by 6 ms.
    const MediaTime travelled = std::llround(static_cast<double>((Now() - anchorTime_).count()) * rate_);
    // The maximum keeps the position from stepping back when the device reports less than was told
    // before.
    position_ = std::max(position_, std::min(anchorPosition_ + travelled, StopPosition()));
    return position_;
}

void MediaGraph::SetPositions(std::optional<MediaTime> current, std::optional<MediaTime> stop) {
    if (!current && !stop) return;
    position_ = std::clamp<MediaTime>(current.value_or(Position()), 0, Length());
    if (stop) stop_ = std::clamp<MediaTime>(*stop, 0, Length());
    ShowFrameAt(position_);
    // This also sets a graph going again that had completed, since it is still in the Running
    // state.
    if (state_ == State::Running) StartMoving();
}

bool MediaGraph::SetRate(double rate) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(rate >= kLowestRate && rate <= kHighestRate)) return false;
    if (rate == rate_) return true;
    // Brings position_ up to date at the old rate. StartMoving anchors there, so without this call
    // playing would jump back to the position last told.
    Position();
    rate_ = rate;
    if (IsMoving()) StartMoving();
    return true;
}

void MediaGraph::Run() {
    if (IsMoving()) return;
    state_ = State::Running;
    ShowFrameAt(position_);
    StartMoving();
}

void MediaGraph::StartMoving() {
    complete_ = false;
    if (auto* sound = Connected<SoundRenderer>()) sound->Output().Play(position_, StopPosition(), rate_);
    anchorPosition_ = position_;
    anchorTime_ = Now();
    SetAlarm();
}

void MediaGraph::Halt(State state) {
    // This has to come before the state changes, because Position() advances only while the graph
    // is moving.
    CueFrame();
    state_ = state;
    alarm_.Cancel();
    if (auto* sound = Connected<SoundRenderer>()) sound->Output().Stop();
}

void MediaGraph::Advance() {
    CueFrame();
    if (Position() < StopPosition()) return SetAlarm();
    // Stops the alarm and the sound but leaves the state at Running; complete_ is what then ends
    // the movement.
    Halt(State::Running);
    complete_ = true;
    ++completions_;
    if (notification_) PostMessage(*notification_);
}

void MediaGraph::SetAlarm() {
    MediaTime next = StopPosition();
    // After the last frame, or without pictures, only the stop position is left to wait for.
    if (shownFrame_ && *shownFrame_ + 1 < FrameCount())
        next = std::min(next, FrameRate().TimeOf(*shownFrame_ + 1));
    // Dividing by the rate turns media time into clock time: 40 ms at rate 2 are 20 ms of waiting.
    // Rounding up keeps the alarm from ringing just before the frame is due.
    const Duration wait(std::llround(std::ceil(static_cast<double>(next - Position()) / rate_)));
    alarm_.Set(Now() + std::max(wait, kShortestWait));
}

void MediaGraph::ShowFrameAt(MediaTime time) {
    auto* renderer = Connected<VideoRenderer>();
    if (!renderer) return;
    // The cast relies on VideoRenderer::Accept, which takes no other kind of filter.
    VideoSource& video = *static_cast<VideoDecoderFilter*>(renderer->ConnectedTo())->source;
    // At the very end the index equals the frame count, so the last picture is held: with 100
    // frames, index 100 becomes 99.
    const int32_t frame = std::min(Saturate32(video.FrameRate().IndexAt(time)), video.FrameCount() - 1);
    if (frame == shownFrame_) return;
    shownFrame_ = frame;
    renderer->Present(video.Frame(frame));
}

// Bounded by the medium's length: when the sound device stalls, the layer's clock takes over.
void MediaGraph::WaitForCompletion() {
    while (IsMoving()) WaitForEvent(std::nullopt);
}

bool MediaGraph::TakeCompletion() {
    if (completions_ == 0) return false;
    --completions_;
    return true;
}

}  // namespace platform
