// Animated GIFs among the fixtures, with their frames as another program composes them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/color.h"

struct GifReference {
    // animations/NAME.gif and its frames, animations/NAME.rgba.
    static GifReference Load(std::string_view name);

    // What no image covers is transparent in the frames; the GIF standard gives it the background colour.
    platform::Color At(size_t frame, Point at) const;

    std::vector<uint8_t> gif;
    Size size;
    std::vector<std::vector<uint8_t>> frames;  // rows of red, green, blue and alpha
    platform::Color background;                // of the global colour table
};
