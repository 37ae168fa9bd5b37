/*
 * Transfers a picture to a canvas in one raster operation, or in three when it has a mask.
 * imgDrawBitmap and imgBlitFromContext work out the rectangles, imgBlit chooses the operations and
 * sets the brush, and imgStretchBlt carries out each transfer. The blit clip is a single value
 * shared by all canvases, and stretched transfers ignore it.
 */
#include "draw/cache/blit.h"

#include <utility>

#include "draw/device/win_dc.h"

using platform::Bitmap, platform::Canvas, platform::ImageView, platform::RasterOp;

namespace {

struct BlitOps {
    RasterOp copy;
    RasterOp invert;
    RasterOp keep;
};

constexpr BlitOps kPlainOps{RasterOp::SrcCopy, RasterOp::SrcInvert, RasterOp::SrcAnd};

// The same three where the brush is 0; no change where it is 1.
constexpr BlitOps kTintedOps{RasterOp{0xAC0744}, RasterOp{0xA60706}, RasterOp{0xA803A9}};

std::optional<Rect> blitClip;

}  // namespace

Bitmap imgMakeMask(const Bitmap& bitmap, platform::Color key) {
    Bitmap mask = Bitmap::CreateMask({bitmap.Width() + 1, bitmap.Height() + 1}).value_or(Bitmap());
    ImageView source = bitmap;
    // A copy into a monochrome bitmap sets the pixels that equal the source's background colour to
    // 1 and the others to 0, so the copy itself does the comparison with the key.
    source.background = key;
    Canvas(mask).Blit(bitmap.Bounds(), source);
    return mask;
}

std::optional<Rect> imgSetBlitClip(std::optional<Rect> clip) {
    return std::exchange(blitClip, clip);
}

std::optional<Rect> imgGetBlitClip() {
    return blitClip;
}

void imgStretchBlt(Canvas& canvas, const Rect& area, const ImageView& source, const Rect& from,
                   Stretching stretching, RasterOp op) {
    // Equal sizes take the unstretched path even when stretching is allowed, and so obey the clip.
    if (stretching == Stretching::Allowed && area.Extent() != from.Extent()) {
        canvas.Stretch(area, source, from, op);
        return;
    }
    Rect common = Rect::At(area.TopLeft(),
                           {std::min(area.Width(), from.Width()), std::min(area.Height(), from.Height())});
    if (blitClip) common = common.Intersected(*blitClip);
    // The source corner moves by what the clip cut off: if an area from x 10 is cut to start at
    // 15, reading starts 5 columns further in.
    if (!common.Empty())
        canvas.Blit(common, source, from.TopLeft() + (common.TopLeft() - area.TopLeft()), op);
}

void imgBlit(Canvas& canvas, const Rect& area, const BlitSource& source, const Rect& from,
             Stretching stretching) {
    const BlitOps& ops = source.tint ? kTintedOps : kPlainOps;
    const platform::Brush savedBrush = std::exchange(canvas.brush, source.tint.value_or(canvas.brush));
    if (source.mask.Empty()) {
        imgStretchBlt(canvas, area, source.image, from, stretching, ops.copy);
    } else {
        // The first step leaves canvas XOR image. Where the mask is 1 the AND keeps that, and the
        // second XOR brings the canvas back; where it is 0 the AND clears it, and the XOR leaves
        // the image. The order must stay.
        imgStretchBlt(canvas, area, source.image, from, stretching, ops.invert);
        imgStretchBlt(canvas, area, source.mask, from, stretching, ops.keep);
        imgStretchBlt(canvas, area, source.image, from, stretching, ops.invert);
    }
    canvas.brush = savedBrush;
}

void imgDrawBitmap(WinDC& device, const Rect& area, const ImageBuffNODE* image,
                   const ImageDrawOptions& options) {
    if (!image) return;
    const Size sourceSize{options.sourceWidth.value_or(image->size.width),
                          options.sourceHeight.value_or(image->size.height)};
    imgBlit(device.GetCanvas(), area,
            {image->bitmap, options.useMask ? image->mask.View() : ImageView(), options.tint},
            Rect::At(options.from, sourceSize), options.stretching);
}

void imgBlitFromContext(const BlitContext& context, const Rect& area) {
    // Moves the area from canvas to source coordinates: with the origin at (100, 50), an area at
    // (120, 60) reads from (20, 10).
    imgBlit(context.canvas, area, context.source, area.Moved(-context.origin), Stretching::Never);
}
