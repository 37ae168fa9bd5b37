/*
 * Drives one media graph for a sound, turning its callers' seconds into the graph's media time and
 * back. Create only stores the file name; Render then gives the file to the graph, and reports
 * whether it was rendered.
 */
#include "reelbox/sound_graph.h"

#include <cmath>

namespace {

platform::MediaTime TimeOf(double seconds) {
    // Rounds to the nearest unit, as a plain cast would drop the fraction.
    return std::llround(seconds * platform::kMediaSecond);
}

double SecondsOf(platform::MediaTime time) {
    return static_cast<double>(time) / platform::kMediaSecond;
}

}  // namespace

std::unique_ptr<SoundGRAPH> SoundGRAPH::Create(std::string fileName) {
    auto sound = std::make_unique<SoundGRAPH>();
    sound->fileName_ = std::move(fileName);
    return sound;
}

bool SoundGRAPH::Render() {
    return graph_.RenderFile(fileName_, platform::MediaStream::Sound) ==
           platform::MediaGraph::RenderResult::Rendered;
}

double SoundGRAPH::GetDuration() const {
    return SecondsOf(graph_.Length());
}

double SoundGRAPH::GetCurrentPosition() {
    return SecondsOf(graph_.Position());
}

void SoundGRAPH::SetCurrentPosition(double seconds) {
    graph_.SetPositions(TimeOf(seconds));
}

void SoundGRAPH::SetStopTime(double seconds) {
    // Hands over no position, only the stop time.
    graph_.SetPositions(std::nullopt, TimeOf(seconds));
}
