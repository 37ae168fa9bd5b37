// A page while it is shown, and the tree of such pages: pop-ups and sub-pages are children of the page
// over which they lie.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/layout/layout.h"
#include "player/base/play_time.h"
#include "player/base/shares.h"

// Shown pages, oldest first. Every search goes through the whole tree below, from the newest page to the
// oldest and through a page's children before the page: what lies on top comes first.
class PlayPageLIST {
public:
    enum class Place { After, Inside };

    const std::vector<SharedPage>& Pages() const { return pages_; }
    // The oldest and the newest of this list itself; null when it is empty.
    SharedPage First() const { return pages_.empty() ? nullptr : pages_.front(); }
    SharedPage Last() const { return pages_.empty() ? nullptr : pages_.back(); }

    SharedPage Find(const std::function<bool(PlayPAGE&)>& matches) const;
    SharedPage FindShownPage(const PageNODE& node) const;
    bool IsPageShown(const PlayPAGE& page) const;
    // Counts the link of the page that it finds as followed.
    SharedPage FindDueAutoLinkPage(PlayTime now) const;
    // Null for a page of this list itself, and for one that is not shown.
    SharedPage ParentOf(const PlayPAGE& page) const;

    // Appends to this list when `relative` is null or not shown.
    void InsertShownPage(SharedPage page, Place place, const PlayPAGE* relative);
    // With its children.
    void RemoveShownPage(const PlayPAGE& page);

private:
    std::vector<SharedPage>& SiblingsOf(const PlayPAGE& page);

    std::vector<SharedPage> pages_;
};

struct TimeActionSLOT {
    TimeACTION* action;
    PlayTime due;
    PlayTime period;      // 0 for once
    PlayTime fired = -1;  // the number of the period in which it last did
};

struct KeyActionSLOT {
    KeyboardSCRIPT* action;
    int64_t fired = 0;
};

enum class KeyDirection { Up, Down };

// A path leads from the top of the title; any other name is looked for near a page.
constexpr bool IsPagePath(std::string_view name) {
    return name.starts_with('\\');
}

class PlayPAGE {
public:
    // The page's programs are compiled afresh for each showing.
    PlayPAGE(SharedTitle title, PageNODE& node, int32_t gotoState);

    PageSCRIPT& Script() const { return node.GetItem(); }
    // Whether `page` is this one or is shown somewhere over it.
    bool Includes(const PlayPAGE& page) const { return &page == this || children.IsPageShown(page); }
    // The page at that path, or the sub-page of that name; null if the title has none.
    PageNODE* FindPage(std::string_view name) const;

    // Time actions and the automatic link count from `start`, when the page has entered.
    void StartTimers(PlayTime start);

    // Each finds what is to run and counts it as run; null, or false, when nothing is.
    // Several actions for one key take turns. `key` carries the modifier bits of KeyboardSCRIPT.
    FeedbackSCRIPT* FindKeyAction(uint32_t key, KeyDirection direction);
    // A periodic action that has fallen behind skips the periods that it missed.
    FeedbackSCRIPT* FindTimeAction(PlayTime now);
    bool TakeDueAutoLink(PlayTime now);

    const SharedTitle title;
    PageNODE& node;
    const int32_t gotoState;
    PlayPageLIST children;

private:
    std::vector<KeyActionSLOT> keySlots_;
    std::vector<TimeActionSLOT> timeSlots_;
    std::optional<PlayTime> autoLinkDue_;
};
