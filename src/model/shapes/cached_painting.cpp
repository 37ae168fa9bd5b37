// Painting a drawing object by way of a mask and an image that are rendered once.
#include <utility>

#include "model/shapes/shape_drawing.h"

namespace {

// With the right column and the bottom row, where the device's boxes end.
Size BitmapSizeFor(const Rect& area) {
    return CornersOf(area).AsRect().Extent();
}

// The ground has to be the colour that leaves the target alone when the bitmap is blitted: white
// for the mask, which is combined by AND, and black for the image, combined by OR.
void DrawOnto(platform::Bitmap& bitmap, platform::Color ground, DrawOBJ& object, DrawPass pass,
              EditMarks marks) {
    const std::unique_ptr<WinDC> device = dcCreateMemoryDC(&bitmap);
    device->SetClipRegion(Box::Covering(bitmap.Bounds()));
    device->GetCanvas().FillRect(bitmap.Bounds(), ground);
    object.Draw(*device, pass, marks);
}

}  // namespace

MaskedImage DrawOBJ::CreateMaskBitmaps(EditMarks marks) {
    const Rect area = GetInvalidRect();
    auto mask = platform::Bitmap::CreateMask(BitmapSizeFor(area));
    auto image = platform::Bitmap::CreateForScreen(BitmapSizeFor(area));
    if (!mask || !image) return {};

    // The object itself is changed while it is rendered: it moves to the bitmap's origin and gets
    // a mask fill. Both are put back below, so an early return in between would leave it displaced
    // or with the wrong fill.
    Offset(-area.TopLeft());
    std::unique_ptr<FillSTRUCT> ownFill = std::exchange(fill, FillSTRUCT::CloneForMask(fill.get()));
    fillForceSolid = true;  // for the members of a group too
    DrawOnto(*mask, platform::kWhite, *this, DrawPass::Mask, marks);
    fillForceSolid = false;
    fill = std::move(ownFill);
    DrawOnto(*image, platform::kBlack, *this, DrawPass::Color, marks);
    Offset(area.TopLeft());
    return {std::move(*mask), std::move(*image)};
}

void DrawOBJ::RebuildBitmaps(EditMarks marks) {
    // Frees the old bitmaps before new ones are allocated. If that fails, the cache stays empty
    // and Paint draws directly.
    ReleaseBitmaps();
    cached_ = CreateMaskBitmaps(marks);
}

void DrawOBJ::Paint(WinDC& device, EditMarks marks) {
    platform::Canvas& canvas = device.GetCanvas();
    const MaskColors colors(canvas);
    const Rect area = GetInvalidRect();
    const bool slowToDraw = fill && fill->NeedsBitmaps();
    // Only the size is compared, so a moved object keeps its bitmaps while a resized one is
    // rendered again. Changes of look have to release them explicitly.
    if (slowToDraw && cached_.mask.Extent() != BitmapSizeFor(area)) RebuildBitmaps(marks);
    if (!slowToDraw || cached_.Empty()) return Draw(device, DrawPass::Color, EditMarks::Shown);

    canvas.Blit(area, cached_.mask, {}, platform::RasterOp::SrcAnd);
    canvas.Blit(area, cached_.image, {}, platform::RasterOp::SrcPaint);
}
