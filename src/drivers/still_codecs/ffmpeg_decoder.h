// Windows bitmaps, PCX, GIF, Targa and GEM images, through FFmpeg's still decoders.
#pragma once

#include "draw/picture/picture_file.h"
#include "drivers/still_codecs/decoded_picture.h"

namespace still {

// Nothing for a type that FFmpeg does not decode here, or when the frame is not what it claims.
std::optional<Bitmap> DecodeWithFfmpeg(ByteSpan file, PictureType type);

}  // namespace still
