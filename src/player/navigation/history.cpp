/*
 * Snapshots the tree of shown pages and keeps a bounded queue of entries, from which the newest
 * one for a page can be taken.
 */
#include "player/navigation/history.h"

#include <algorithm>

PageSTATE PageSTATE::FromPage(const PlayPAGE& page) {
    PageSTATE state{&page.node, page.gotoState};
    for (const SharedPage& child : page.children.Pages()) state.children.push_back(FromPage(*child));
    return state;
}

void HistoryLIST::Add(HistoryNODE entry) {
    if (entries_.size() == kMaxEntries) entries_.pop_front();
    entries_.push_back(std::move(entry));
}

std::optional<HistoryNODE> HistoryLIST::TakeWayBackFrom(const PageNODE& entered) {
    const auto newest =
        std::ranges::find(entries_.rbegin(), entries_.rend(), &entered, &HistoryNODE::entered);
    if (newest == entries_.rend()) return std::nullopt;
    if (newest->kind == HistoryNODE::Kind::Replaced && !newest->before.node) return std::nullopt;
    HistoryNODE entry = std::move(*newest);
    // A reverse iterator's base lies one past its element, hence the step back to the entry just
    // moved from.
    entries_.erase(std::prev(newest.base()));
    return entry;
}
