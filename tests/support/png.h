// Pictures for people to look at. Tests that draw a contact sheet save it through here.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/graphics/bitmap.h"

// Writes NAME.png into the folder that $STAGERUN_SHEETS names; does nothing when it is not set.
// Pixels are 0x00RRGGBB, row after row from the top.
void SaveSheet(std::string_view name, int width, int height, std::span<const uint32_t> pixels);
void SaveSheet(std::string_view name, const platform::Bitmap& picture);
