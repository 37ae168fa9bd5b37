// Draws the frame: its rectangle, its text, its scroll bar, and the border of a selected frame.
#include "draw/device/win_dc.h"
#include "model/shapes/shape_drawing.h"
#include "platform/resources/resource_library.h"
#include "raster/device/mapping.h"
#include "typeset/frame/text_frame.h"
#include "typeset/output/line_output.h"

namespace {

constexpr int32_t kHatchBitmap = 11;
constexpr int32_t kScrollPartsBitmap = 12;
constexpr int32_t kScrollTrackBitmap = 13;
constexpr int32_t kPatternSize = 8;

// The cells of kScrollPartsBitmap. Its second row shows the arrows pressed.
enum class ScrollCell { Up, Down, Right, Left, Thumb };
constexpr int32_t kScrollCellSize = 18;

constexpr int32_t kSideOverhang = 4;  // How far glyphs may reach out of the frame.
constexpr int32_t kHatchDistance = 6;
constexpr int32_t kHatchWidth = 5;
constexpr auto kInvertOutsidePattern = platform::RasterOp{0xA50065};

// Narrows the device's clip for as long as it lives.
class ClipScope {
public:
    // The old region is saved before the new one is set. Intersecting with the present clip box
    // keeps a nested scope from widening what an outer one allows.
    ClipScope(WinDC& device, const Box& pixels) : device_(device), before_(device.clipRegion) {
        device.SetClipRegion(pixels.Intersected(device.ClipBox()));
    }
    ~ClipScope() { device_.clipRegion = before_; }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    WinDC& device_;
    std::optional<GREGION> before_;
};

// Paints with a pattern of the UI resource library for as long as it lives.
class PatternScope {
public:
    PatternScope(platform::Canvas& canvas, int32_t bitmap, Point corner)
        : canvas_(canvas), colors_(canvas), brush_(canvas.brush), origin_(canvas.brushOrigin) {
        const auto tile = platform::LoadBitmap(bitmap);
        canvas.brush = tile ? platform::Brush::Pattern(*tile) : platform::Brush();
        // Ties the pattern to the corner of what is painted, so that it moves along with it. A
        // corner at x = 21 gives an origin of 5.
        canvas.brushOrigin = {corner.x % kPatternSize, corner.y % kPatternSize};
    }
    ~PatternScope() {
        canvas_.brush = brush_;
        canvas_.brushOrigin = origin_;
    }
    PatternScope(const PatternScope&) = delete;
    PatternScope& operator=(const PatternScope&) = delete;

private:
    platform::Canvas& canvas_;
    MaskColors colors_;
    platform::Brush brush_;
    Point origin_;
};

// A mapping that flips an axis would swap the sides, hence the normalizing after both corners are
// converted.
Rect InPixels(const DeviceCONTEXT& device, const Rect& logical) {
    return Rect::Between(gkLPtoDP(device, logical.TopLeft()), gkLPtoDP(device, logical.BottomRight()))
        .Normalized();
}

TxtOutputCONTEXT txtInitOutputContext(DeviceCONTEXT& device, const ShapeTxtFRAME& frame) {
    Rect clip = frame.PixelBox().Inflated(1, 1);
    if (!device.TransformsPoints())
        clip = clip.Intersected(LogicalBoxAround(device, device.VisibleBox()).AsRect());
    return {device, txtDocumentFormats(), frame.Plane(), clip};
}

}  // namespace

// The order is the stacking: the rectangle lies beneath the text, and the scroll bar covers both.
void ShapeTxtFRAME::Draw(WinDC& device, DrawPass pass, EditMarks marks) {
    ShapeRECT::Draw(device, pass, marks);
    DrawText(device, pass, marks);
    DrawScrollBar(device, pass);
}

void ShapeTxtFRAME::Paint(WinDC& device, EditMarks marks) {
    const MaskColors colors(device.GetCanvas());
    Draw(device, DrawPass::Color, marks);
}

void ShapeTxtFRAME::DrawText(WinDC& device, DrawPass pass, EditMarks marks) {
    const LineBlock* lines = Lines();
    if (!lines) return;
    // Widened after the conversion to pixels, so the overhang stays the same at every scale. Top
    // and bottom get none, which cuts off lines that are scrolled partly out of the frame.
    const ClipScope clip(device, Box::Covering(InPixels(device, PixelBox()).Inflated(kSideOverhang, 0)));
    TxtOutputCONTEXT context = txtInitOutputContext(device, *this);
    // The mask pass needs the shape of the glyphs, not their colours.
    context.blackInk = pass == DrawPass::Mask;
    context.ShowFlags.Set(ShowFlag::LineEndMarks, marks == EditMarks::Shown);
    txtDrawFrame(context, *lines, *frameInfo.Text());
}

void ShapeTxtFRAME::DrawScrollBar(WinDC& device, DrawPass pass) const {
    const auto parts = GetScrollParts();
    if (!parts || totalLines == 0) return;
    platform::Canvas& canvas = device.GetCanvas();
    const Rect bar = InPixels(device, parts->bar);
    // The bar is solid, so one black rectangle masks it, arrows and thumb included.
    if (pass == DrawPass::Mask) return canvas.FillRect(bar, platform::kBlack);

    const PatternScope track(canvas, kScrollTrackBitmap, bar.TopLeft());
    canvas.FillRect(bar, canvas.brush);
    const auto cells = platform::LoadBitmap(kScrollPartsBitmap);
    // Without the bitmap the track just painted is all that shows.
    if (!cells) return;
    const auto draw = [&](const Rect& part, ScrollCell cell, bool pressed) {
        // The cell picks the column and the pressed state the row: a pressed Down arrow is copied
        // from (18, 18).
        const Point from = {static_cast<int32_t>(cell) * kScrollCellSize, pressed ? kScrollCellSize : 0};
        // Only the corner of the part is used. The size is fixed in pixels, so the picture is
        // copied unscaled.
        canvas.Blit(Rect::At(InPixels(device, part).TopLeft(), {kScrollCellSize, kScrollCellSize}), *cells,
                    from);
    };
    // Lines of vertical text follow one another from right to left, so going back points right and
    // going forward points left.
    const bool vertical = frameInfo.Vertical();
    draw(parts->backArrow, vertical ? ScrollCell::Right : ScrollCell::Up,
         attr.Has(TextFrameAttr::BackArrowPressed));
    draw(parts->forwardArrow, vertical ? ScrollCell::Left : ScrollCell::Down,
         attr.Has(TextFrameAttr::ForwardArrowPressed));
    draw(parts->thumb, ScrollCell::Thumb, false);
}

void ShapeTxtFRAME::DrawHandles(WinDC& device, int activeHandle) {
    const Rect outer = InPixels(device, PixelBox()).Inflated(kHatchDistance, kHatchDistance);
    // For a frame from 100 to 200 pixels the outer edge runs from 94 to 206 and the inner from 99
    // to 201, which leaves one pixel free between frame and hatch.
    const Rect inner = outer.Inflated(-kHatchWidth, -kHatchWidth);
    const PatternScope hatch(device.GetCanvas(), kHatchBitmap, outer.TopLeft());
    // The top and bottom strips take the corners, and the side strips fit between them. They must
    // not overlap, since inverting a pixel twice would restore it.
    for (const Rect& side : {Rect{outer.left, outer.top, outer.right, inner.top},
                             Rect{outer.left, inner.top, inner.left, inner.bottom},
                             Rect{inner.right, inner.top, outer.right, inner.bottom},
                             Rect{outer.left, inner.bottom, outer.right, outer.bottom}}) {
        device.GetCanvas().PatBlt(side, kInvertOutsidePattern);
    }
    // Comes last so that the hatch does not invert the handles.
    ShapeRECT::DrawHandles(device, activeHandle);
}
