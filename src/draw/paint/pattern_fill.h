// Which drawing of a pattern suits a device, and how large it comes out.
#pragma once

#include <optional>

#include "platform/graphics/bitmap.h"

class DeviceCONTEXT;

struct ScaledPattern {
    platform::Bitmap bitmap;
    Size cell;  // In device pixels.
};

// Nothing for a number that names no pattern.
std::optional<ScaledPattern> fillPatternScale(const DeviceCONTEXT& device, int32_t number);
