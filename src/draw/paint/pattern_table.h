// The built-in fill patterns. Some are also drawn two and three times as finely, for dense devices.
#pragma once

#include <optional>

#include "platform/graphics/bitmap.h"

constexpr int32_t kPatternCount = 45;
constexpr int32_t kFinestPatternFactor = 3;

// One cell, 1 where it has the foreground. Nothing when there is no such pattern, or none that fine.
std::optional<platform::Bitmap> fillPatternBitmap(int32_t number, int32_t factor);
