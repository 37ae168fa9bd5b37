// Puts cached pictures on a canvas: plain, through a mask, or tinted through a pattern brush, which
// lets the picture through where its bits are 0 and keeps the canvas where they are 1.
//
// Masks and mask brushes take the canvas's text and background colours: keep those black and white.
#pragma once

#include <optional>

#include "draw/cache/image_cache.h"
#include "platform/graphics/canvas.h"

class WinDC;

// 1 where the bitmap has the key colour; one column and one row larger than the bitmap.
platform::Bitmap imgMakeMask(const platform::Bitmap& bitmap, platform::Color key);

// The rectangle that cuts all unstretched blits of this file. Setting it gives the one before.
std::optional<Rect> imgSetBlitClip(std::optional<Rect> clip);
std::optional<Rect> imgGetBlitClip();

// When the sizes differ: whether the source is stretched (negative sizes mirror), or only the size
// that both have in common is copied.
enum class Stretching { Never, Allowed };

void imgStretchBlt(platform::Canvas& canvas, const Rect& area, const platform::ImageView& source,
                   const Rect& from, Stretching stretching,
                   platform::RasterOp op = platform::RasterOp::SrcCopy);

// A picture and the way it is put down.
struct BlitSource {
    platform::ImageView image;
    platform::ImageView mask;  // 1 where the image is transparent; may be empty.
    std::optional<platform::Brush> tint;
};

// One blit, or the three (image, mask, image) that leave the transparent pixels alone.
void imgBlit(platform::Canvas& canvas, const Rect& area, const BlitSource& source, const Rect& from,
             Stretching stretching);

struct ImageDrawOptions {
    bool useMask = false;
    Stretching stretching = Stretching::Never;
    std::optional<platform::Brush> tint;
    Point from;
    // The entry's own when not given.
    std::optional<int32_t> sourceWidth;
    std::optional<int32_t> sourceHeight;
};

// Draws nothing for a null entry.
void imgDrawBitmap(WinDC& device, const Rect& area, const ImageBuffNODE* image,
                   const ImageDrawOptions& options = {});

// What a transition draws its pieces from: `source`, lying with its corner at `origin` of the canvas.
struct BlitContext {
    platform::Canvas& canvas;
    BlitSource source;
    Point origin;
};

// Shows the part of the source that lies over `area`.
void imgBlitFromContext(const BlitContext& context, const Rect& area);
