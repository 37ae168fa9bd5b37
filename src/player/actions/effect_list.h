// The effects of feedbacks while they run: each a row of simple actions, one after another or together.
#pragma once

#include <optional>
#include <vector>

#include "model/actions/feedback.h"
#include "player/base/shares.h"
#include "player/nodes/move_info.h"

struct ActionSTATE {
    enum class Progress { Waiting, Running, Done };

    const ScriptSWITCH& action;
    Progress progress = Progress::Waiting;
    PlayTime start = 0;
    std::weak_ptr<PlayNODE> target;
    std::optional<MoveINFO> move;
};

class EffectNODE {
public:
    // The feedback has an effect script. Its link runs when the last action is done.
    EffectNODE(SharedPage page, SharedFeedback feedback);

    bool IsConcurrent() const { return feedback->effectScript->concurrent != 0; }
    bool IsDone() const;

    const SharedPage page;
    const SharedFeedback feedback;
    std::vector<ActionSTATE> actions;
};

// The running effects, which take turns.
class EffectLIST {
public:
    bool Empty() const { return effects_.empty(); }
    bool Contains(const EffectNODE& effect) const;
    SharedEffect FindEffectOfFeedback(const FeedbackSCRIPT& feedback) const;

    // The one whose turn it is; null when there are none.
    SharedEffect TakeTurn();
    // Whether each has had its turn, so that the first is next.
    bool RoundIsOver() const { return next_ == 0; }

    void Add(SharedEffect effect) { effects_.push_back(std::move(effect)); }
    // False when it was not here.
    bool Remove(const EffectNODE& effect);
    // Those of the page and of the pages shown over it.
    void RemoveThoseOf(const PlayPAGE& page);

private:
    std::vector<SharedEffect> effects_;
    size_t next_ = 0;
};
