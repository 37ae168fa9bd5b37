#include "player/actions/effect_list.h"

#include <algorithm>

#include "player/pages/play_page.h"

EffectNODE::EffectNODE(SharedPage page, SharedFeedback feedback)
    : page(std::move(page)), feedback(std::move(feedback)) {
    for (const SimpleEFFECT& each : this->feedback->effectScript->effects) actions.push_back({each.action});
}

bool EffectNODE::IsDone() const {
    return std::ranges::all_of(
        actions, [](const ActionSTATE& each) { return each.progress == ActionSTATE::Progress::Done; });
}

bool EffectLIST::Contains(const EffectNODE& effect) const {
    return std::ranges::count(effects_, &effect, &SharedEffect::get) > 0;
}

SharedEffect EffectLIST::FindEffectOfFeedback(const FeedbackSCRIPT& feedback) const {
    const auto found =
        std::ranges::find(effects_, &feedback, [](const SharedEffect& each) { return each->feedback.get(); });
    return found == effects_.end() ? nullptr : *found;
}

SharedEffect EffectLIST::TakeTurn() {
    if (effects_.empty()) return nullptr;
    const size_t turn = next_;
    next_ = (turn + 1) % effects_.size();
    return effects_[turn];
}

bool EffectLIST::Remove(const EffectNODE& effect) {
    const auto place = std::ranges::find(effects_, &effect, &SharedEffect::get);
    if (place == effects_.end()) return false;
    if (place < effects_.begin() + next_) --next_;
    effects_.erase(place);
    if (next_ == effects_.size()) next_ = 0;
    return true;
}

void EffectLIST::RemoveThoseOf(const PlayPAGE& page) {
    for (const SharedEffect& effect : std::vector(effects_)) {
        if (page.Includes(*effect->page)) Remove(*effect);
    }
}
