// The answer to WM_GRAPHEVENT.
#pragma once

#include "media/messages.h"

// Takes the medium's events off their queue. True when one tells that it has played to its end; any
// after that one stay.
bool TakeGraphEventsUpToEnd(MediaHandle medium);
