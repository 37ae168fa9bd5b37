// Decodes one still picture with FFmpeg's libraries.
#pragma once

#include <optional>

#include "draw/picture/picture_file.h"
#include "platform/graphics/bitmap.h"

// A mask for a file of one bit, 8 bits for a palette or greys, else 24 bits. Whatever the file leaves
// transparent lies on white. Nothing when the bytes are no picture of that type, or it is too large.
std::optional<platform::Bitmap> DecodeStill(ByteSpan file, PictureType type);
