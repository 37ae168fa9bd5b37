/*
 * Keeps the tree of shown pages and picks the key action, time action or automatic link that is to
 * run next. Lookups in the tree go through Find, which stops at the first match. Each page counts
 * what it has handed out, so asking is also what marks an action as run. Time actions and the link
 * wait for StartTimers, while key actions are ready from construction.
 */
#include "player/pages/play_page.h"

#include <algorithm>

#include "model/document/document.h"

namespace {

constexpr int32_t kAutoLinkAfterEnter = 1;

auto PlaceOf(const std::vector<SharedPage>& pages, const PlayPAGE& page) {
    return std::ranges::find(pages, &page, &SharedPage::get);
}

// A page shown anew compiles its actions anew, and tries again those that have failed.
void Forget(FeedbackSCRIPT& action) {
    action.compiled.reset();
    action.givenUp = false;
}

}  // namespace

SharedPage PlayPageLIST::Find(const std::function<bool(PlayPAGE&)>& matches) const {
    for (size_t index = pages_.size(); index-- > 0;) {  // the newest first
        const SharedPage& page = pages_[index];
        if (SharedPage found = page->children.Find(matches)) return found;
        // The test may change the page it accepts, as TakeDueAutoLink does. Stopping here leaves
        // the due links of other pages for later calls.
        if (matches(*page)) return page;
    }
    return nullptr;
}

SharedPage PlayPageLIST::FindShownPage(const PageNODE& node) const {
    return Find([&](const PlayPAGE& each) { return &each.node == &node; });
}

bool PlayPageLIST::IsPageShown(const PlayPAGE& page) const {
    return Find([&](const PlayPAGE& each) { return &each == &page; }) != nullptr;
}

SharedPage PlayPageLIST::FindDueAutoLinkPage(PlayTime now) const {
    return Find([&](PlayPAGE& each) { return each.TakeDueAutoLink(now); });
}

SharedPage PlayPageLIST::ParentOf(const PlayPAGE& page) const {
    return Find([&](const PlayPAGE& each) {
        return PlaceOf(each.children.pages_, page) != each.children.pages_.end();
    });
}

// A page that is not shown has no parent either and yields the top list, so callers must still
// check that it is there.
std::vector<SharedPage>& PlayPageLIST::SiblingsOf(const PlayPAGE& page) {
    const SharedPage parent = ParentOf(page);
    return parent ? parent->children.pages_ : pages_;
}

void PlayPageLIST::InsertShownPage(SharedPage page, Place place, const PlayPAGE* relative) {
    // A null relative matches no page and so leads to the append below.
    const SharedPage shown = Find([&](const PlayPAGE& each) { return &each == relative; });
    if (!shown) {
        pages_.push_back(std::move(page));
    } else if (place == Place::Inside) {
        shown->children.pages_.push_back(std::move(page));
    } else {
        std::vector<SharedPage>& siblings = SiblingsOf(*shown);
        // With A and B in the list and A as the relative, the order becomes A, the new page, B.
        siblings.insert(PlaceOf(siblings, *shown) + 1, std::move(page));
    }
}

void PlayPageLIST::RemoveShownPage(const PlayPAGE& page) {
    std::vector<SharedPage>& siblings = SiblingsOf(page);
    if (const auto place = PlaceOf(siblings, page); place != siblings.end()) siblings.erase(place);
}

PlayPAGE::PlayPAGE(SharedTitle title, PageNODE& node, int32_t gotoState)
    : title(std::move(title)), node(node), gotoState(gotoState) {
    // The slots keep the addresses of the script's actions, which therefore must not move or be
    // destroyed while the page is shown.
    for (KeyboardSCRIPT& action : Script().keyActions) {
        Forget(action);
        keySlots_.push_back({&action});
    }
    for (TimeACTION& action : Script().timeActions) Forget(action);
    for (CommandSCRIPT& action : Script().commandActions) Forget(action);
}

PageNODE* PlayPAGE::FindPage(std::string_view name) const {
    return IsPagePath(name) ? title->FindPageByPath(nullptr, name) : node.FindSubPage(name);
}

void PlayPAGE::StartTimers(PlayTime start) {
    if (Script().afterEnter == kAutoLinkAfterEnter) autoLinkDue_ = start + FromTenths(Script().holdTime);
    // Starting again replaces the slots, so no action is listed twice and one-time actions can run
    // once more.
    timeSlots_.clear();
    for (TimeACTION& action : Script().timeActions) {
        timeSlots_.push_back({&action, start + FromTenths(action.startTime), FromTenths(action.period)});
    }
}

FeedbackSCRIPT* PlayPAGE::FindKeyAction(uint32_t key, KeyDirection direction) {
    KeyActionSLOT* chosen = nullptr;
    for (KeyActionSLOT& slot : keySlots_) {
        const KeyboardSCRIPT& action = *slot.action;
        // An action whose key is 0 answers every key.
        const bool matches = (action.key == 0 || action.key == key) &&
                             action.useKeyDown == static_cast<int32_t>(direction) &&
                             !(action.onlyOnce && slot.fired > 0);
        // The least used match wins, and the earlier one on a tie. Two actions for a key run
        // first, second, first, unless onlyOnce rules one out.
        if (matches && (!chosen || slot.fired < chosen->fired)) chosen = &slot;
    }
    if (!chosen) return nullptr;
    ++chosen->fired;
    return chosen->action;
}

// Gives one action per call. Repeated calls with the same time hand out the other due ones and
// then end with null.
FeedbackSCRIPT* PlayPAGE::FindTimeAction(PlayTime now) {
    for (auto slot = timeSlots_.begin(); slot != timeSlots_.end(); ++slot) {
        if (now <= slot->due) continue;
        TimeACTION* action = slot->action;
        // The action was read from the slot beforehand, because erasing makes the iterator
        // invalid.
        if (slot->period == 0) {
            timeSlots_.erase(slot);
            return action;
        }
        // With due 100 and period 50, time 101 gives period 0, which exceeds the initial -1 and
        // runs. Time 149 is still period 0 and does not. Time 270 gives 3 and runs once, passing
        // over 1 and 2.
        if (const PlayTime periods = (now - slot->due) / slot->period; periods > slot->fired) {
            slot->fired = periods;
            return action;
        }
    }
    return nullptr;
}

bool PlayPAGE::TakeDueAutoLink(PlayTime now) {
    if (!autoLinkDue_ || now < *autoLinkDue_) return false;
    // Clearing the time makes the link fire once per StartTimers.
    autoLinkDue_.reset();
    return true;
}
