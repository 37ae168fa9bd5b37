// Running an action: its program, its effect and its link.
#include "player/base/scoped_value.h"
#include "player/frame/play_frame.h"

namespace {

// Commands that send each other on for ever must leave the window time for its messages.
constexpr int kMostCommandsInOneTick = 1000;

}  // namespace

// The feedback is part of the node's object if there is a node, else of the page's title.
// Holds its own share, since what it runs may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void PlayFRAME::RunFeedback(FeedbackSCRIPT* feedback, SharedPage page, SharedNode node) {
    if (!feedback || !page || guards_.pagesFrozen) return;
    if (pages_.leaving && pages_.leaving->page == page) return;
    StopInterruptibleSounds();

    const SharedFeedback share = node ? SharedFeedback(node, feedback) : SharedFeedback(page, feedback);
    const bool effectsFirst = feedback->order != FeedbackOrder::ProgramFirst;
    bool effectRuns = effectsFirst && RunEffectScript(share, page);
    if (RunProgramText(*feedback, page, node.get()) == ProgramEnd::TookOver) return;
    if (!effectsFirst) effectRuns = RunEffectScript(share, page);
    if (!effectRuns) RunLinkScript(page, feedback->linkScript.get());
}

// False when the object does not answer the event.
// Holds its own share, since what it runs may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool PlayFRAME::RunObjectEvent(SharedNode node, ObjectEvent event) {
    FeedbackSCRIPT* feedback = node ? node->GetScriptForEvent(event) : nullptr;
    if (feedback) RunFeedback(feedback, node->page, node);
    return feedback != nullptr;
}

// True when there are simple actions, whose end then runs the link.
// Holds its own share, since what it runs may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool PlayFRAME::RunEffectScript(SharedFeedback feedback, const SharedPage& page) {
    const EffectSCRIPT* effect = feedback->effectScript.get();
    if (!effect || page->title != title_) return false;
    StartScriptSound(page, effect->sound.get());
    if (effect->effects.empty()) return false;

    if (!actions_.effects.FindEffectOfFeedback(*feedback)) StartEffectNode(page, feedback);
    if (!effect->concurrent) StepEffects(GetPlayTime());
    RedrawDirtyRects();
    return true;
}

void PlayFRAME::RunQueuedCommands() {
    if (pages_.entering || pages_.leaving || !actions_.effects.Empty()) return;
    const ScopedValue unattended(guards_.unattended, true);
    for (int count = 0; count < kMostCommandsInOneTick && !actions_.commands.empty(); ++count) {
        const CommandNODE command = std::move(actions_.commands.front());
        actions_.commands.pop_front();
        const SharedPage page = pages_.shown.FindShownPage(*command.page);
        if (!page) continue;
        for (CommandSCRIPT& action : page->Script().commandActions) {
            if (action.command == command.name && pages_.shown.IsPageShown(*page)) RunFeedback(&action, page);
        }
    }
}
