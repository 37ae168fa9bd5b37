// A device that can draw text in the host's own faces is offered each character before the kernel draws it.
#pragma once

#include "raster/text/text_state.h"

class DcTextHOOKER {
public:
    virtual ~DcTextHOOKER() = default;

    // `at` is in device pixels. True when the character was drawn or queued. `flags` are the state's
    // flags as they were before the kernel brought it up to date; a character that is warped or clipped away
    // is offered as code 0, so that the hook misses no change.
    virtual bool DrawText(Point at, const TextState& state, char16_t code, Flags<TextFlag> flags) = 0;

    // From Hold to Release characters may be queued. Flush and Release write out the queue.
    virtual void Hold() = 0;
    virtual void Flush() = 0;
    virtual void Release() = 0;
};
