// Brings the rows of a picture down to the colours of a screen that has few.
#pragma once

#include <memory>

#include "platform/graphics/bitmap.h"
#include "raster/device/bitmaps.h"

class RowReducer {
public:
    // Null for a depth that shows every colour.
    static std::unique_ptr<RowReducer> ForDepth(int depth);
    virtual ~RowReducer() = default;

    static constexpr bool Takes(ImageFormat format) {
        return format == ImageFormat::Indexed8 || format == ImageFormat::Rgb24;
    }

    // `phase` is that of the first row. The view is valid until the next call.
    virtual platform::ImageView Reduce(const ImageRecord& image, int32_t phase) = 0;
};
