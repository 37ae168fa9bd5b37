/*
 * Reads events until the queue gives a negative result or a completion turns up, freeing each
 * before judging its code.
 */
#include "player/media/graph_events.h"

#include "reelbox/reelbox.h"

bool TakeGraphEventsUpToEnd(MediaHandle medium) {
    int32_t event = 0, first = 0, second = 0;
    while (AMGetEventByLParam(medium, &event, &first, &second) >= 0) {
        AMFreeEventByLParam(medium, event, first, second);
        if (event == kReelboxEventComplete) return true;
    }
    return false;
}
