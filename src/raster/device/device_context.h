// The drawing device: every picture of the system is drawn through these operations, which rasterise it
// and hand it to the primitives of DeviceINFO. A concrete device supplies only those.
//
// Coordinates are logical unless stated. They pass, in this order, an operation's own matrix record
// (null for none), the device matrix, the warp stack, and the mapping to pixels (mapping.h). No operation
// changes the path it is given. A degenerate request draws nothing, and nothing is reported.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "raster/device/clip_stack.h"
#include "raster/device/device_info.h"
#include "raster/device/native_fills.h"
#include "raster/device/pen.h"
#include "raster/image/placement.h"
#include "raster/math/matrix.h"
#include "raster/path/point_path.h"
#include "raster/path/shapes.h"
#include "raster/path/warp.h"
#include "raster/text/text_hook.h"

class ImageTransfer;
struct GlyphOutline;
struct ScaledDotGlyph;

enum class TransformKind : int8_t { Mirroring = -1, None = 0, Direct = 1 };

// Which of two matrices acts first when a new one is combined with the device's.
enum class ComposeOrder : int32_t { NewFirst = 2, DeviceFirst = 3 };

// Whether a device draws slanting wide segments itself, through NativeWideLine.
enum class WideLines : uint8_t { ByKernel = 0, ByDevice = 2 };

// The body that a path sweeps when it is pushed back by `offset`.
struct Extrusion {
    Point offset;
    WriteMode mode = WriteMode::Copy;
    DeviceColor nearColor = 0;  // At the path.
    DeviceColor farColor = 0;   // At the full offset.
};

class DeviceCONTEXT : public DeviceINFO {
public:
    DeviceCONTEXT();
    ~DeviceCONTEXT() override;

    // The default drawing state: no mapping, transform, warp, clip region or clip path.
    void ResetState();

    // Operations call one another, and only the outermost transforms its points. BeginDraw says whether
    // this is the outermost; DrawScope below pairs the two.
    bool BeginDraw() { return ++drawDepth == 1; }
    void EndDraw() { drawDepth -= drawDepth > 0; }

    // ---- Lines and areas

    // A negative width counts as 1.
    virtual void DrawLine(Point from, Point to, const Pen& pen);

    // With `devicePoints` the points are 24.8 and continue a path: the first pixel is left out.
    virtual void DrawThinLine(Point from, Point to, Ink ink, bool devicePoints = false);

    // The pen is centred on the box's edges; width 0 for no outline.
    virtual void DrawRect(const Box& box, const Pen& pen, std::optional<Ink> fill = {});

    virtual void StrokePath(PathView path, const Pen& pen, bool closed);

    // Includes the pixels of the outline. The form is what the caller knows of the path's shape.
    virtual void FillPath(PathView path, Ink ink, FillRule rule, PathForm form = PathForm::Unknown);

    virtual void FillPathGraded(PathView path, const Extrusion& extrusion, bool closed,
                                const MatrixRecord* matrixRecord);

    // The pen draws the arc; the fill is always of the whole ellipse.
    virtual void DrawEllipse(const Box& box, const MatrixRecord* matrixRecord, ArcAngles angles,
                             const Pen& pen, std::optional<Ink> fill = {});

    // One solid piece of an arc. `nested`: the caller is inside BeginDraw and wants the transforms.
    virtual void DrawArcOutline(const Box& box, const MatrixRecord* matrixRecord, ArcAngles angles,
                                const Pen& pen, bool nested);

    // Maps the box, but applies neither the matrix nor the warp stack.
    virtual void FillEllipse(const Box& box, Ink ink);

    // ---- Text. The setters turn logical values into device ones by the mapping and matrix in force.

    // The size, unless `width` is 0 (a height of 0 is the width); no angle, direction or effect.
    void ResetTextAttributes(int32_t width, int32_t height);
    void SetCharSize(int32_t width, int32_t height);
    void SetTextMatrix(int32_t angle, int32_t slant, Flags<TextMirror> mirror = {});
    void SetTextFont(uint32_t faceKey, uint32_t fontKey);
    void SetTextStyle(uint8_t glyphStyle, uint8_t punctStyle, uint8_t codeStyle);

    // `shift` (16.16) is how far down the cell a slanted character stays in place. `offset` moves every
    // character, but counts only when neither of its components is 0.
    void SetTextDirection(TextDirection direction, int32_t shift = 0, Point offset = {});
    void SetTextEffect(uint32_t layers, int32_t size1, Point offset, int32_t size2);
    void SetTextColors(const std::array<DeviceColor, 4>& colors) { text.textColors = colors; }

    // By the text hook if it will, else from the kernel's vector or dot fonts.
    virtual void DrawChar(Point at, char16_t code);

    // The layers of the current effect, of a glyph whose origin lies at the device pixel `at`.
    virtual void PutCharBitmap(const GlyphOutline& outline, Point at);
    virtual void PutCharLayers(const ScaledDotGlyph& glyph, Point at);

    // ---- Images: Begin, any number of bands in any order, End. A device has one transfer at a time.

    // The image's first pixel goes to (x1, y1) and its last to (x2, y2), so a reversed box mirrors it.
    // Returns the source pixels that are needed, or nothing when none is visible.
    virtual std::optional<Box> BeginImage(const Box& destination, const SourceImage& source,
                                          const MatrixRecord* matrixRecord);
    virtual void PutImageRows(const ImageBand& band);
    virtual void EndImage();

    // Repeats the image over the whole clip box. False when the area is not visible.
    virtual bool BeginTiledImage(const TilePlacement& placement, const SourceImage& source);
    virtual void PutTiledImageRows(const ImageBand& band);
    virtual void EndTiledImage();

    // Whitens the clip box, then calls `drawTile` for each visible tile under a device matrix that puts
    // `frame` on that tile.
    virtual void DrawTiled(const TilePlacement& placement, const Box& frame,
                           const std::function<void()>& drawTile);

    // ---- Hooks for a device that draws such things itself. False means that it has not.

    virtual void NativeGradientFill(const NativeGradient&) {}
    virtual void NativePatternFill(const NativePattern&) {}
    virtual bool NativeImageBegin(int32_t, int32_t) { return false; }
    virtual bool NativeImageMatrix(const std::array<double, 6>&) { return false; }
    virtual bool NativeImageEnd(int32_t) { return false; }
    virtual bool NativeReserved() { return false; }
    virtual void NativeWideLine(Point /*from*/, Point /*to*/, int32_t /*width*/, Ink) {}

    // ---- Clipping

    // Confines drawing to what is inside both this path and the present clip. Returns true.
    virtual bool PushClipPath(PathView path, FillRule rule, const MatrixRecord* matrixRecord);
    virtual void PopClipPath();

    size_t ClipDepth() const { return clip_.nodes.size(); }
    const ClipNODE* ClipTop() const { return clip_.nodes.empty() ? nullptr : &clip_.nodes.back(); }

    // In device pixels.
    Box ClipBox() const { return clipRegion ? clipRegion->bounds : Box::Covering({0, 0, width, height}); }
    Box VisibleBox() const { return ClipBox().Intersected(SurfaceBox()); }
    bool ClipIsBox() const { return !clipRegion || clipRegion->marker != ClipMarker::RowMask; }

    // What the clip paths leave open of row y: separate spans from left to right, valid until the next
    // call. For primitives, when the clip is not a box.
    std::span<const RowSpan> ClipRow(int32_t y);

    // Works out the clip rows y..yLast for ClipRow; returns the row after the last one done.
    int32_t BuildClipSpans(int32_t y, int32_t yLast);

    // For primitives: calls draw(RowSpan) for each piece of a span that lies inside the clip.
    template <class Draw>
    void ForEachClipSpan(RowSpan span, int32_t y, Draw draw) {
        const Box box = ClipBox();
        span = span.Intersected(box.Columns());
        if (span.Empty() || y < box.y1 || y > box.y2) return;
        if (ClipIsBox()) {
            draw(span);
            return;
        }
        for (RowSpan open : ClipRow(y)) {
            if (const RowSpan piece = open.Intersected(span); !piece.Empty()) draw(piece);
        }
    }

    // ---- The device matrix and the warp stack

    bool HasTransform() const { return transformKind != TransformKind::None; }
    DeviceMatrix GetTransform() const { return HasTransform() ? matrix : DeviceMatrix{}; }
    void SetTransform(const DeviceMatrix& newMatrix);

    // False, with no change, for an order that is neither of the two.
    bool ComposeTransform(const DeviceMatrix& newMatrix, ComposeOrder order);

    // Composes, and returns the matrix as it was before.
    DeviceMatrix ExchangeTransform(const DeviceMatrix& newMatrix, ComposeOrder order);

    // Moves the device matrix into a new warp node, behind `callback`, until the pop.
    void PushTransform(WarpFunction callback);
    void PopTransform();
    const WarpNode* WarpTop() const { return warpStack.empty() ? nullptr : &warpStack.back(); }

    // Whether the outermost operation has to call TransformPath.
    bool TransformsPoints() const { return mappingOn && (HasTransform() || WarpTop()); }

    // Passes a path through the device matrix and the warp stack.
    void TransformPath(PointPath& path, bool closed) const;

    // ---- Drawing state

    // pixel = (logical - windowOrg) * viewportExt / windowExt + viewportOrg + deviceOrigin, or without
    // mappingOn, logical + deviceOrigin.
    bool mappingOn = false;
    int32_t deviceOriginX = 0, deviceOriginY = 0;
    int32_t windowOrgX = 0, windowOrgY = 0;
    int32_t viewportOrgX = 0, viewportOrgY = 0;
    int32_t windowExtX = 1, windowExtY = 1;
    int32_t viewportExtX = 1, viewportExtY = 1;

    // Changed only through SetTransform. The matrix means nothing while the kind is None.
    TransformKind transformKind = TransformKind::None;
    bool rotated = false;  // The matrix turns the axes by something other than quarter turns.
    DeviceMatrix matrix;
    WarpStack warpStack;

    TextState text;
    DcTextHOOKER* textHook = nullptr;

    int32_t drawDepth = 0;
    int32_t curveScale = 1;  // Logical units in which arcs are refined and arrowheads enlarged.
    PageOrientation pageOrientation = PageOrientation::Upright;
    WideLines wideLineCaps = WideLines::ByKernel;
    WideLines wideLineMode = WideLines::ByKernel;  // For the line being drawn.

private:
    ClipStack clip_;
    std::unique_ptr<ImageTransfer> transfer_;
};

// BeginDraw and EndDraw around a block.
class DrawScope {
public:
    explicit DrawScope(DeviceCONTEXT& device) : device_(device), outermost_(device.BeginDraw()) {}
    ~DrawScope() { device_.EndDraw(); }
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

    // Whether this operation is the one to apply the device matrix and the warp stack.
    bool Transforming() const { return outermost_ && device_.TransformsPoints(); }

private:
    DeviceCONTEXT& device_;
    bool outermost_;
};
