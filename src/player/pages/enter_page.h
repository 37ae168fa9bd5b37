// One half of a page change while it goes on: a page that enters, or one that leaves.
#pragma once

#include <vector>

#include "model/title/page_script.h"
#include "platform/graphics/bitmap.h"
#include "player/base/play_time.h"
#include "player/base/shares.h"

// A page's EnterOption or ExitOption.
enum class PageOption {
    WholePage,   // one transition over a picture of the page
    OneByOne,    // each object after the one before
    EachInTime,  // each object at its own start time
};

constexpr PageOption PageOptionOf(int32_t stored) {
    return stored == 1 ? PageOption::OneByOne : stored == 2 ? PageOption::EachInTime : PageOption::WholePage;
}

struct EnterPAGE {
    // Of the page's own transition, or of its objects' by that script of theirs.
    PlayTime TotalLength(EnterSCRIPT ObjectSCRIPT::*ofObject) const;

    SharedPage page;
    PageOption option = PageOption::WholePage;
    const EnterSCRIPT& script;      // the page's, with the effect, its fade and its block rate
    std::vector<SharedNode> nodes;  // still to be dealt with
    Rect area;                      // of the page's objects
    PlayTime start = 0;
    PlayTime duration = 0;

    // Of a whole-page transition that takes time: the page, from the top left of `area`. Else empty.
    platform::Bitmap picture;
    // Of an entering page that keeps what was on the screen behind it. Else empty.
    platform::Bitmap background;
};
