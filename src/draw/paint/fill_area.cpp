/*
 * Finds the renderer for a fill's kind and gives it a box to paint together with the visible part
 * of that box. Gradients in a rectangle can go to a raster device directly, a plain solid path
 * goes as spans, and the rest is painted through a clip path that is pushed before rendering and
 * popped after it. Without a fill, or with a kind that has no renderer, nothing is drawn.
 */
#include "draw/paint/fill_area.h"

#include "draw/paint/renderers.h"
#include "draw/picture/image_drawing.h"
#include "draw/picture/vector_drawing.h"
#include "raster/device/mapping.h"

namespace {

// One row for each kind that paints: `raster` serves devices with the Raster flag and `native` the
// others.
struct Renderer {
    FillKind kind;
    void (*raster)(const FillJob&);
    void (*native)(const FillJob&);
    bool isGradient = false;
};

constexpr Renderer kRenderers[] = {
    {FillKind::Solid, fillSolid, fillSolid},
    {FillKind::Pattern, fillPatternRaster, fillPatternDevice},
    {FillKind::Picture, fillPicture, fillPicture},
    {FillKind::Linear, gradLinearRaster, gradLinearDevice, true},
    {FillKind::Radial, gradRadialRaster, gradRadialDevice, true},
    {FillKind::Conical, gradConicalRaster, gradConicalDevice, true},
    {FillKind::Square, gradSquareRaster, gradSquareDevice, true},
    {FillKind::SolidToo, fillSolid, fillSolid},
};
// Refers to the first row by position, so Solid has to stay there.
constexpr const Renderer& kSolidRenderer = kRenderers[0];

const Renderer* RendererFor(const FillSTRUCT* fill) {
    if (!fill) return nullptr;
    const Renderer* renderer = std::ranges::find(kRenderers, fill->type, &Renderer::kind);
    if (renderer == std::end(kRenderers)) return nullptr;
    // Forcing comes after the lookup, so a kind that paints nothing is not turned into a solid
    // box.
    return fillForceSolid ? &kSolidRenderer : renderer;
}

bool Rasterises(const DeviceCONTEXT& device) {
    return device.deviceFlags.Has(DeviceFlag::Raster);
}

void Render(const Renderer& renderer, DeviceCONTEXT& device, const FillPaint& paint, const Box& bounds) {
    const Box clip = bounds.Intersected(device.VisibleBox());
    if (clip.Empty()) return;
    const auto render = Rasterises(device) ? renderer.raster : renderer.native;
    // The bounds are passed uncut beside the clip because pictures place their tiles from them;
    // cut bounds would shift the tiles whenever the visible part changed.
    render({device, *paint.fill, paint.color1, paint.color2, bounds, clip});
}

// A solid copy with no clip path and no transform in force covers exactly the spans of the path, which
// the device can be given straight away instead of cutting its box into them.
bool PaintsPathSpans(const DeviceCONTEXT& device, const Renderer& renderer, const FillPaint& paint,
                     const MatrixRecord* matrixRecord) {
    // Comparing the function instead of the kind also takes in SolidToo and fills forced to be
    // solid.
    return renderer.raster == fillSolid && WriteModeFrom(paint.fill->writeMode) == WriteMode::Copy &&
           Rasterises(device) && device.ClipDepth() == 0 && !matrixRecord && !device.HasTransform() &&
           !device.WarpTop();
}

// The path is the clip of the renderer, which paints its box.
void RenderInPath(const Renderer& renderer, DeviceCONTEXT& device, const FillPaint& paint, PathView path,
                  FillRule rule, const MatrixRecord* matrixRecord) {
    // When the push returns false there is nothing to pop. pathBox is read only after the push,
    // from the clip then on top.
    if (!device.PushClipPath(path, rule, matrixRecord)) return;
    Render(renderer, device, paint, Box(device.ClipTop()->pathBox));
    device.PopClipPath();
}

}  // namespace

void fillDrawArea(DeviceCONTEXT& device, const FillPaint& paint, const Box& rectangle) {
    const Renderer* renderer = RendererFor(paint.fill);
    if (!renderer) return;
    // A gradient forced to solid gets the first row, without the gradient flag, and so goes by the
    // path below, as do gradients under a warp.
    if (renderer->isGradient && Rasterises(device) && !device.WarpTop()) {
        const Box corners =
            device.HasTransform() ? grTransformRectCorners(rectangle, device.matrix) : rectangle;
        Render(*renderer, device, paint, gkLPtoDP(device, corners).Ordered());
        return;
    }
    const auto [left, top, right, bottom] = rectangle;
    const Point corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    constexpr uint8_t kFlags[] = {kPathMove, kPathLine, kPathLine, kPathLine};
    // Upright, it clips as a box, which is one piece to paint.
    RenderInPath(*renderer, device, paint, {corners, kFlags}, FillRule::Alternate, nullptr);
}

void fillDrawArea(DeviceCONTEXT& device, const FillPaint& paint, PathView path, FillRule rule,
                  const MatrixRecord* matrixRecord) {
    const Renderer* renderer = RendererFor(paint.fill);
    if (!renderer || path.points.empty()) return;
    if (PaintsPathSpans(device, *renderer, paint, matrixRecord)) {
        // fillSolid is bypassed here, so its test for kNoColor has to be repeated.
        if (paint.color1 != kNoColor) device.FillPath(path, {WriteMode::Copy, paint.color1}, rule);
        return;
    }
    RenderInPath(*renderer, device, paint, path, rule, matrixRecord);
}

void fillSolid(const FillJob& job) {
    if (job.color1 != kNoColor) job.device.FillBox(job.clip, {job.Mode(), job.color1});
}

void fillPicture(const FillJob& job) {
    const FillSTRUCT& fill = job.fill;
    if (fill.name.empty()) return;
    // Seldom there: it is the second look, in the base folder, that finds the title's picture.
    const std::string path = "\\" + fill.name;
    const GraphFillCELL& cell = fill.cell;
    const TilePlacement tiles{
        job.bounds, {cell.ox, cell.oy}, {cell.w, cell.h}, cell.rowOffset, cell.colOffset};
    // Both loaders take the same arguments, so the condition picks the function and the call is
    // written once.
    const auto type = static_cast<PictureType>(fill.imageType);
    (IsVectorType(type) ? ldrDrawFile : imgDrawFileStretchedEx)(job.device, tiles, type, path);
}
