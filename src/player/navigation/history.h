// The way back: for each page that was entered, what was shown before it.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "player/pages/play_page.h"

// A shown page as it would have to be entered again.
struct PageSTATE {
    // With the pages shown over it.
    static PageSTATE FromPage(const PlayPAGE& page);

    PageNODE* node = nullptr;
    int32_t gotoState = 0;
    std::vector<PageSTATE> children;
};

struct HistoryNODE {
    enum class Kind {
        Replaced = 1,  // the entered page took the place of the one in `before`, if there was any
        LaidOver = 2,  // it is a pop-up or a sub-page
        Jumped = 3,    // it took the place of the whole tree in `before`
    };

    Kind kind;
    const PageNODE* entered;
    PageSTATE before;
};

class HistoryLIST {
public:
    static constexpr size_t kMaxEntries = 500;

    // A full history forgets its oldest entry.
    void Add(HistoryNODE entry);

    // Takes out the newest entry of that page, unless it leads nowhere.
    std::optional<HistoryNODE> TakeWayBackFrom(const PageNODE& entered);

private:
    std::deque<HistoryNODE> entries_;  // oldest first
};
