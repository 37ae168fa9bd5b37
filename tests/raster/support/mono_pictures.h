// 1-bit images as rows of text: '#' is set and '.' is clear.
#pragma once

#include <string>
#include <vector>

#include "raster/font/mono_bits.h"

using Picture = std::vector<std::string>;

// The first row sets the width, so the picture needs at least one row and no later row may be
// shorter. A character other than '#' counts as clear.
inline MonoImage ImageOf(const Picture& picture) {
    MonoImage image({static_cast<int32_t>(picture[0].size()), static_cast<int32_t>(picture.size())});
    for (int32_t y = 0; y < image.Height(); ++y) {
        for (int32_t x = 0; x < image.Width(); ++x) image.SetSpan(y, {x, x}, picture[y][x] == '#');
    }
    return image;
}

// Undoes ImageOf, so tests can compare images as text.
inline Picture PictureOf(const MonoImage& image) {
    Picture picture(image.Height());
    for (int32_t y = 0; y < image.Height(); ++y) {
        for (int32_t x = 0; x < image.Width(); ++x) picture[y] += image.At({x, y}) ? '#' : '.';
    }
    return picture;
}
