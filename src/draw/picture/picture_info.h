// What can be said of a picture file without drawing it.
#pragma once

#include <optional>

#include "draw/picture/picture_file.h"
#include "platform/base/geometry.h"
#include "raster/device/bitmaps.h"

struct PictureInfo {
    std::optional<ImageFormat> format;  // Of raster images only.
    Size size;
    Point resolution;
    uint64_t fileLength = 0;
    int64_t modified = 0;  // Milliseconds since 1970.
};

// Sets the default output, with the folder of `basePath` as the base folder. `info` is complete only
// when the result is Ok.
PictureStatus imgGetFileInfoByType(PictureInfo& info, std::string_view path, PictureType type,
                                   std::string_view basePath = {});
