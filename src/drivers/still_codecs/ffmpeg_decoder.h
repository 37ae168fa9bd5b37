// Windows bitmaps, PCX, Targa and GEM images, through FFmpeg's still decoders. GIF pictures go to the
// animation's own decoder.
#pragma once

#include "draw/picture/picture_file.h"
#include "drivers/still_codecs/decoded_picture.h"

namespace still {

// Nothing for a type that FFmpeg does not decode here, or when the frame is not what it claims.
std::optional<Bitmap> DecodeWithFfmpeg(ByteSpan file, PictureType type);

}  // namespace still
