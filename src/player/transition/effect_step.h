// What the builder of an effect is given, and what it answers with.
//
// A builder knows one direction only. The other members of its family are that one transposed or
// mirrored, which the effect's row in the table says and the functions here carry out.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/flags.h"
#include "platform/graphics/region.h"

// Mirroring comes after transposing, so it names the axes of the screen.
enum class Orientation : uint8_t { Transposed = 1, MirrorX = 2, MirrorY = 4 };

using Outline = std::vector<Point>;

// One piece of the new picture. Sizes that differ stretch it, and a negative size mirrors it.
struct EffectREGION {
    Rect area;
    Rect from;                               // from the picture's top left
    std::optional<platform::Region> region;  // clips it
};

class EffectStep {
public:
    static constexpr int32_t kBlockRates = 10;
    // Coordinates of the area stay below this, so that no product of the builders overflows.
    static constexpr int32_t kReach = 1 << 20;

    // 0 <= elapsed < total, in milliseconds, and the area is not empty.
    EffectStep(int32_t elapsed, int32_t total, const Rect& screenArea, int32_t blockRate,
               Flags<Orientation> orientation);

    // That share of a length which the time has reached.
    int32_t Part(int64_t length) const { return Scale(length, elapsed, total); }
    // value * numerator / denominator, truncated. A phase of no duration counts as complete.
    static int32_t Scale(int64_t value, int64_t numerator, int64_t denominator) {
        return Saturate32(denominator > 0 ? value * numerator / denominator : value);
    }

    // Cells along each side, by the block rate.
    int32_t GridSize() const { return GridSizeOf(blockRate); }
    static int32_t GridSizeOf(int32_t blockRate);
    // Where the lines of an even grid over the area lie.
    int32_t Column(int32_t index, int32_t count) const { return left + Scale(width, index, count); }
    int32_t Row(int32_t index, int32_t count) const { return top + Scale(height, index, count); }

    Rect Area() const { return {left, top, right, bottom}; }
    // A piece that shows what belongs at its place.
    EffectREGION InPlace(const Rect& rect) const { return {rect, rect.Moved({-left, -top})}; }

    // From the builder's frame to the screen.
    Rect OnScreen(const Rect& rect) const { return Orient(rect, screenArea_); }
    Rect InPicture(const Rect& rect) const { return Orient(rect, Rect::Of(screenArea_.Extent())); }
    platform::Region Box(const Rect& rect) const { return OnScreen(rect); }
    platform::Region Polygon(Outline outline, platform::FillRule rule = platform::FillRule::Winding) const;
    // All that any of the outlines encloses. None crosses itself.
    platform::Region Joined(std::vector<Outline> outlines) const;

    const int32_t elapsed, total, blockRate;
    // In the builder's frame.
    int32_t left, top, right, bottom, width, height;
    Point center;

private:
    Point Orient(Point point, const Rect& within) const;
    Rect Orient(const Rect& rect, const Rect& within) const;

    Rect screenArea_;
    Flags<Orientation> orientation_;
};

// The three kinds of builder. The first says through which region the picture shows (nothing: all of it),
// the second which rectangles of it show, the third where its pieces go.
using Clip = std::optional<platform::Region>;
using Reveals = std::vector<Rect>;
using Pieces = std::vector<EffectREGION>;
