// The stars that twinkle at the corners of a flashing object.
//
//     * Diagonal         * TopRight
//       +--------------+
//       |              |
//       +--------------+
//     * BottomLeft       * Diagonal
#pragma once

#include "platform/graphics/canvas.h"
#include "player/base/play_time.h"

struct Sparkles {
    enum class Corner { TopRight, BottomLeft, Diagonal };

    // How far the stars reach beyond the object.
    static constexpr int32_t kReach = 25;

    // The stars go `rounds` times through the three corners in `period`, which is above 0.
    static Sparkles At(PlayTime elapsed, PlayTime period, int32_t rounds, platform::Color color);

    void Draw(platform::Canvas& canvas, const Rect& bounds) const;
    bool operator==(const Sparkles&) const = default;

    Corner corner = Corner::TopRight;
    int32_t phase = 0;  // 0-9: a star shrinks as it grows older
    platform::Color color;
};
