// What areas are filled and lines are drawn with. Both are small values; copy them freely.
#pragma once

#include <memory>

#include "platform/graphics/bitmap.h"

namespace platform {

class Brush {
public:
    Brush(Color color = kWhite) : color_(color) {}
    // Repeats a copy of the tile from the canvas's brush origin. A mask takes the canvas's text and
    // background colours when it is used. An empty tile gives a white brush.
    static Brush Pattern(const ImageView& tile);

    Color SolidColor() const { return color_; }
    // Null for a solid brush.
    const Bitmap* Tile() const { return tile_.get(); }

private:
    Color color_;
    std::shared_ptr<const Bitmap> tile_;
};

// One pixel wide.
struct Pen {
    enum class Style { Solid, Dotted };

    Color color = kBlack;
    Style style = Style::Solid;
};

}  // namespace platform
