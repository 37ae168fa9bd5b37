// The one export of the library that decodes still pictures: TIFF, JPEG and PNG with their own
// libraries, the other formats with FFmpeg.
#pragma once

#include <optional>

#include "draw/picture/picture_file.h"
#include "platform/graphics/bitmap.h"

inline constexpr char kStillCodecsLibrary[] = "libstill_codecs.so";

// Gives a mask, or 8 bits of black and white, for a file of one bit; 8 bits for a palette or greys; and
// else 24 bits. What the file leaves transparent lies on white. Nothing when the bytes are no picture of
// that type, or too large a one.
extern "C" void DecodeStill(ByteSpan file, PictureType type, std::optional<platform::Bitmap>& picture);
