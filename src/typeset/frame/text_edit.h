// Keeps a frame's positions and lines in step with an edit of its text, until it is laid out again.
#pragma once

#include "typeset/frame/frame_info.h"

// Codes of one paragraph that have been replaced.
struct TextEdit {
    static constexpr int32_t kToParagraphEnd = 0x7FFFFFFF;  // As `newCount`.

    TextPosition at;
    int32_t oldCount = 0;
    int32_t newCount = 0;
};

// Moves what lies behind the edit, and marks the lines that it touches as Changed and those that reach its
// end as ToRepaint. Gives the position from which layout has to be done again.
TextPosition txtTypesetRange(FrameTxtINFO& info, const TextEdit& edit);
