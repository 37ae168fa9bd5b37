// Running effects take turns, one in each tick.
#include "player/frame/play_frame.h"

using Progress = ActionSTATE::Progress;

SharedEffect PlayFRAME::StartEffectNode(SharedPage page, SharedFeedback feedback) {
    auto effect = std::make_shared<EffectNODE>(std::move(page), std::move(feedback));
    if (effect->IsConcurrent()) {
        const PlayTime now = GetPlayTime();
        for (ActionSTATE& state : effect->actions) StartSimpleAction(state, effect->page, now);
    }
    actions_.effects.Add(effect);
    return effect;
}

// A row of actions takes one step in its turn, and ends in the turn after its last.
void PlayFRAME::StepEffects(PlayTime now) {
    const SharedEffect effect = actions_.effects.TakeTurn();
    if (!effect) return;

    for (ActionSTATE& state : effect->actions) {
        if (state.progress == Progress::Waiting) {
            if (!pages_.shown.IsPageShown(*effect->page)) break;
            StartSimpleAction(state, effect->page, now);
        }
        if (state.progress == Progress::Done) continue;
        StepSimpleAction(state, effect->page, now);
        if (!effect->IsConcurrent()) return;
    }
    if (effect->IsConcurrent() && !effect->IsDone()) return;
    if (actions_.effects.Remove(*effect)) RunLinkScript(effect->page, effect->feedback->linkScript.get());
}
