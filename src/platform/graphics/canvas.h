// Drawing on a bitmap or a window: exact pixels, no smoothing. Any coordinates are allowed; what lies
// outside the surface, the clip or the source is left alone.
//
// A screen of 4 or 8 bits has one fixed palette (ScreenPalette), and every colour drawn on it becomes
// its nearest entry. So there is no palette to select or realise.
#pragma once

#include <functional>
#include <optional>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/raster_op.h"
#include "platform/graphics/region.h"

namespace platform {

class Canvas {
public:
    // Draws nothing until a bitmap is selected.
    Canvas() = default;
    // The bitmap must outlive its use here.
    explicit Canvas(Bitmap& bitmap) : bitmap_(&bitmap) {}
    // `present` is told what has been drawn, at Flush and when the canvas goes away.
    Canvas(Bitmap& bitmap, std::function<void(const Rect&)> present);

    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&&) = delete;
    ~Canvas();

    // Gives the one selected before. The rest of the state stays.
    Bitmap* Select(Bitmap* bitmap);
    Bitmap* Selected() const { return bitmap_; }
    Rect Bounds() const { return bitmap_ ? bitmap_->Bounds() : Rect{}; }
    // The screen's while no bitmap is selected.
    int Depth() const { return bitmap_ ? bitmap_->Depth() : ScreenDepth(); }
    // This canvas as the source of a blit, with its background colour.
    ImageView View() const;
    operator ImageView() const { return View(); }

    // Nothing means no clip.
    void SetClip(std::optional<Region> clip) { clip_ = std::move(clip); }
    const std::optional<Region>& Clip() const { return clip_; }
    // The bounds of what can be drawn on.
    Rect ClipBox() const { return clip_ ? Bounds().Intersected(clip_->Bounds()) : Bounds(); }

    // Fills an area with the given brush, or combines it with the canvas's own.
    void FillRect(const Rect& area, const Brush& with);
    void FillRect(const Rect& area, Color color);
    // As much of each run as lies inside `within`.
    void FillRuns(std::span<const PixelRun> runs, const Rect& within, Color color);
    void PatBlt(const Rect& area, RasterOp op);
    void InvertRect(const Rect& area) { PatBlt(area, RasterOp::DstInvert); }
    // The outermost pixels of the area.
    void FrameRect(const Rect& area, const Brush& with);
    // Without its last pixel.
    void DrawLine(Point from, Point to, const Pen& pen);
    void SetPixel(Point at, Color color) { FillRect(Rect::At(at, {1, 1}), color); }
    Color Pixel(Point at) const { return View().Pixel(at); }

    // Combines `source`, from its point `from`, with the area and the brush. It may be this canvas.
    void Blit(const Rect& area, const ImageView& source, Point from = {}, RasterOp op = RasterOp::SrcCopy);

    // The same with the nearest source pixel for each pixel's centre. A rectangle whose right lies
    // left of its left (a negative width) covers the columns between the two, mirrored; rows likewise.
    void Stretch(const Rect& area, const ImageView& source, const Rect& from,
                 RasterOp op = RasterOp::SrcCopy);

    // Paints the pixels of the area where a one-bit image, with its top left at `corner`, has a 1: a glyph.
    void FillMask(const Rect& area, const ImageView& mask, Point corner, Color color);

    // On a window, puts what has been drawn on the screen now.
    void Flush();

    Brush brush;
    Point brushOrigin;
    Color textColor = kBlack;        // of a mask's 0 bits
    Color backgroundColor = kWhite;  // of a mask's 1 bits

private:
    template <class Draw>
    void ForEachVisiblePart(const Rect& area, Draw draw);
    void Combine(const Rect& area, const Brush& with, class SourceRows* source, RasterOp op);

    Bitmap* bitmap_ = nullptr;
    std::optional<Region> clip_;
    std::function<void(const Rect&)> present_;
    Rect drawn_;
};

}  // namespace platform
