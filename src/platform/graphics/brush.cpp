/*
 * A pattern brush shares its own copy of the tile, independent of the caller's pixels.
 */
#include "platform/graphics/brush.h"

namespace platform {

Brush Brush::Pattern(const ImageView& tile) {
    Brush brush;
    if (auto copy = Bitmap::CopyOf(tile)) brush.tile_ = std::make_shared<const Bitmap>(std::move(*copy));
    return brush;
}

}  // namespace platform
