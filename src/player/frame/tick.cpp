// The play tick, in which everything that moves takes its step.
#include "player/base/scoped_value.h"
#include "player/frame/play_frame.h"

namespace {

// Between two rounds of the effects while a script waits.
constexpr PlayTime kWaitingStep = 10;

// No window ticks inside the tick of any other.
bool tickBusy = false;

}  // namespace

void PlayFRAME::OnTimer() {
    if (guards_.inTimer) return;
    const ScopedValue inTimer(guards_.inTimer, true);
    OnPlayTick();
}

void PlayFRAME::OnPlayTick() {
    const PlayTime now = GetPlayTime();
    if (const PlayTime gap = now - lastTick_; gap > 0 && gap < kTickPeriod) {
        // With the last tick at 1000, a call at 1004 moves the mark back to 996, so a call at 1008
        // sees a gap of 12 instead of 8.
        lastTick_ -= gap;  // a busy mouse brings the next tick nearer
        return;
    }
    if (tickBusy || guards_.pagesFrozen) return;
    const ScopedValue busy(tickBusy, true);

    EvaluateConditions();
    RunTickProcessors(now);
    RunDueAutoLink(now);
    RunTimeActions(now);
    RunQueuedCommands();
    // Comes after all steps and actions, so that what they have marked as dirty is painted
    // together.
    RedrawDirtyRects(now);
    lastTick_ = now;
}

void PlayFRAME::RunTickProcessors(PlayTime now) {
    if (pages_.entering) StepEnterPage(now);
    if (pages_.leaving) StepLeavePage(now);
    mediaIdle();
    StepMoves(now);
    StepObjectLives(now);
    StartDueSounds(now);
    StepRunningMedia(now);
    StartDueAnimations(now);
    StepEffects(now);
}

void PlayFRAME::RedrawDirtyRects(std::optional<PlayTime> asOf) {
    const ScopedValue moment(repaintTime_, asOf);
    const Rect changed = dirty_.UnionWithin(ClientRect());
    // Emptied before painting, so that what is marked meanwhile waits for the next redraw.
    dirty_.ClearDirtyRects();
    RedrawRect(changed);
}

void PlayFRAME::RedrawRect(const Rect& rect) {
    if (rect.Empty()) return;
    Invalidate(rect);
    Update();
}

// The moving part of a tick, without conditions, links, time actions or queued commands. It looks
// at neither tickBusy nor lastTick_, so it also works while a tick is under way.
void PlayFRAME::StepAndRedraw() {
    if (guards_.pagesFrozen) return;
    const PlayTime now = GetPlayTime();
    RunTickProcessors(now);
    RedrawDirtyRects(now);
}

bool PlayFRAME::WaitForNextStep(PlayTime longest) {
    const bool stepIsDue = !guards_.pagesFrozen && !actions_.effects.RoundIsOver();
    // An unfinished round of effects makes the pause 0; otherwise a longest of 200 gives 10, and
    // one of 4 gives 4.
    const std::chrono::milliseconds pause(stepIsDue ? 0 : std::min(longest, kWaitingStep));
    const platform::MessageFilter closeRequest{Handle(), platform::WM_CLOSE, platform::WM_CLOSE};
    // Once set, closing_ stays set, and later calls give false without waiting.
    closing_ = closing_ || platform::WaitForMessage(closeRequest, platform::Now() + pause);
    return !closing_;
}
