// DeviceCONTEXT::DrawChar and the operations that put a glyph's layers on the device.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "raster/codes/ideograph_forms.h"
#include "raster/device/mapping.h"
#include "raster/fill/color_ramp.h"
#include "raster/font/glyph_cache.h"
#include "raster/text/glyph_source.h"
#include "raster/text/outline_effects.h"

namespace {

// A glyph box is three cells each way, so glyphs of up to 128 pixels are cached.
constexpr int32_t kLargestCachedBox = 3 * 128 + 8;

// An extrusion's slice of up to this many pixels each way is rendered once for all its copies.
constexpr int32_t kLargestSharedSlice = 512;

// ---- Keeping the text state up to date

// The cell with a neighbour on every side: accents, overhangs and shifted marks stay within that.
Rect GlyphBoxOf(const TextState& text) {
    const bool fromRight =
        text.textDirection == TextDirection::TopRight || text.textDirection == TextDirection::BottomRight;
    const bool fromBottom = text.textDirection >= TextDirection::BottomRight;
    const TextMatrix& m = text.textMatrix;
    // A huge size under a huge matrix passes 64 bits before the shift.
    const auto turned = [](int32_t p, int64_t x, int32_t q, int64_t y) {
        return static_cast<int64_t>((Int128{p} * x + Int128{q} * y) >> 16);
    };
    std::array<Point, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const int64_t x = int64_t{text.charWidth} * ((corner & 1 ? 2 : -1) - fromRight);
        const int64_t y = int64_t{text.charHeight} * ((corner & 2 ? 2 : -1) - fromBottom);
        corners[corner] = SaturatedPoint(turned(m.a, x, m.c, y), turned(m.b, x, m.d, y));
    }
    // The effects' reach, rounded outwards to whole pixels.
    const auto pixels = [](int32_t x, int32_t y, int64_t roundUp) {
        return SaturatedPoint((x + roundUp) >> kSubpixelBits, (y + roundUp) >> kSubpixelBits);
    };
    const Rect& extent = text.effectExtent;
    const Point before = pixels(extent.left, extent.top, 0);
    const Point after = pixels(extent.right, extent.bottom, kOnePixel - 1);
    const Box cells = grPointsBoundingBox(corners).Inflated(1, 1).Moved(text.refOffset);
    return Box::Between(cells.First() + before, cells.Last() + after).AsRect();
}

void Refresh(DeviceCONTEXT& device) {
    TextState& text = device.text;
    if (text.textFlags.Has(TextFlag::MetricsStale)) {
        const auto [a, b, c, d] = text.textMatrix;
        // Only a matrix that enlarges makes a fraction of a pixel in the size worth keeping.
        if (std::max({a, b, c, d}) <= TextMatrix::kOne && std::min({a, b, c, d}) >= -TextMatrix::kOne) {
            text.fracCharWidth = text.fracCharHeight = 0;
        }
        text.effectExtent = grEffectExtent(text);
        text.glyphBox = GlyphBoxOf(text);
        device.deviceFlags.Set(DeviceFlag::OffsetText,
                               std::ranges::any_of(grEffectLayers(text.effectLayers), &EffectLayer::IsMoved));
    }
    text.textFlags.Set(TextFlag::DotFontsUsable, !device.WarpTop() && DotFontsSuit(text));
    text.textFlags.Clear({TextFlag::MetricsStale, TextFlag::FontChoiceStale});
}

// ---- Layers

bool IsInvisible(const DeviceCONTEXT& device, DeviceColor color) {
    return color == kNoColor && !device.deviceFlags.Has(DeviceFlag::DrawsNoColor);
}

// Where a layer that is not graded goes, and in what ink. Nothing when it has no colour.
struct LayerPlacement {
    Point at;
    Ink ink;
};

std::optional<LayerPlacement> PlaceLayer(const DeviceCONTEXT& device, EffectLayer layer, Point at) {
    const DeviceColor color = device.text.textColors[layer.colorIndex];
    if (IsInvisible(device, color)) return std::nullopt;
    if (layer.kind == EffectLayer::kShadow) at += PixelOf(device.text.effectOffset);
    return LayerPlacement{at, {WriteMode::Copy, color}};
}

// What can be seen of `bounds` when their origin lies at `at`.
Box VisiblePart(const DeviceCONTEXT& device, const Box& bounds, Point at) {
    return bounds.Intersected(device.VisibleBox().Moved(-at));
}

void PutOutline(DeviceCONTEXT& device, const GlyphOutline& outline, std::span<const EffectRecord> records,
                const LayerPlacement& placement) {
    const Box window = VisiblePart(device, vctEffectBounds(outline, records), placement.at);
    if (window.Empty()) return;
    device.PutMonoBitmap(placement.at + window.First(), vctOutlineEffects(outline, records, window),
                         placement.ink);
}

// The part of the offset that one of `slices` covers, in whole pixels along its longer side.
Point SliceOffset(Point offset, int32_t slices) {
    const int64_t length = std::max(std::abs(int64_t{offset.x}), std::abs(int64_t{offset.y}));
    if (length == 0) return {};
    const int64_t slice = -FloorDiv(-length, int64_t{slices} * kOnePixel) * kOnePixel;
    return SaturatedPoint(offset.x * slice / length, offset.y * slice / length);
}

// A short extrusion is put down again and again, from the far end to the glyph, changing colour as it goes.
void PutGradedExtrusion(DeviceCONTEXT& device, const GlyphOutline& outline, EffectLayer layer, Point at) {
    const TextState& text = device.text;
    const Point offset = text.effectOffset;
    const ColorRamp ramp =
        grRampSteps(device, text.textColors[layer.colorIndex], text.textColors[layer.colorIndex + 1], offset);
    const int32_t slices = ramp.steps + 1;
    std::vector<EffectRecord> records = grBuildEffectRecords(text, layer);
    records.front().offset = SliceOffset(offset, slices);

    const Box bounds = vctEffectBounds(outline, records);
    const bool shared = std::max(bounds.Width(), bounds.Height()) <= kLargestSharedSlice;
    const MonoImage slice = shared ? vctOutlineEffects(outline, records, bounds) : MonoImage();
    for (int32_t step = 0; step < slices; ++step) {
        const int32_t fromGlyph = ramp.steps - step;
        const Point back =
            PixelOf({gkMulDiv(offset.x, fromGlyph, slices), gkMulDiv(offset.y, fromGlyph, slices)});
        const LayerPlacement placement{at + back, {WriteMode::Copy, ramp.ColorAt(step)}};
        if (IsInvisible(device, placement.ink.color)) continue;
        if (shared) {
            device.PutMonoBitmap(placement.at + bounds.First(), slice, placement.ink);
        } else {
            PutOutline(device, outline, records, placement);
        }
    }
}

// ---- The three ways of drawing a glyph

// The effect's only layer, if the glyph is one that the cache takes.
std::optional<EffectLayer> CacheableLayer(const TextState& text) {
    const Size box = text.glyphBox.Extent();
    if (box.Empty() || std::max(box.width, box.height) > kLargestCachedBox) return std::nullopt;
    if (text.effectLayers == kPlainTextEffect) return EffectLayer{.kind = kPlainTextEffect};
    const std::vector<EffectLayer> layers = grEffectLayers(text.effectLayers);
    if (layers.size() != 1 || layers[0].kind == EffectLayer::kGradedExtrusion) return std::nullopt;
    return layers[0];
}

CachedGlyph RenderWhole(char16_t code, const TextState& text, EffectLayer layer) {
    const std::optional<PlacedGlyph> glyph = FindGlyph(code, text);
    if (!glyph) return {};
    if (const auto* dots = std::get_if<ScaledDotGlyph>(&glyph->shape)) {
        return {gkStretchBits1(dots->bitmap, dots->stretch), glyph->origin};
    }
    const auto& outline = std::get<GlyphOutline>(glyph->shape);
    const std::vector<EffectRecord> records = grBuildEffectRecords(text, layer);
    // Only a damaged glyph could reach this far.
    const Box limit = Box{}.Inflated(2 * kLargestCachedBox, 2 * kLargestCachedBox);
    const Box bounds = vctEffectBounds(outline, records).Intersected(limit);
    return {vctOutlineEffects(outline, records, bounds), glyph->origin + bounds.First()};
}

void DrawCached(DeviceCONTEXT& device, Point pixel, char16_t code, EffectLayer layer) {
    const auto placement = PlaceLayer(device, layer, pixel);
    if (!placement) return;
    const CachedGlyph* glyph = fontFindCachedGlyph(code, device.text);
    if (!glyph) glyph = &fontCacheGlyph(code, device.text, RenderWhole(code, device.text, layer));
    if (glyph->image.Bytes() > 0)
        device.PutMonoBitmap(placement->at + glyph->offset, glyph->image, placement->ink);
}

// Warps work on logical points, so the outline goes back to them, around the logical drawing point.
void DrawWarped(DeviceCONTEXT& device, GlyphOutline outline, Point origin, Point logical) {
    const auto toLogical = [](int32_t subpixels, int32_t pixels, int32_t window, int32_t viewport) {
        return viewport == 0
                   ? 0
                   : Truncate32(std::round((1.0 * subpixels / kOnePixel + pixels) * window / viewport));
    };
    for (Point& point : outline.path.points) {
        point = logical + Point{toLogical(point.x, origin.x, device.windowExtX, device.viewportExtX),
                                toLogical(point.y, origin.y, device.windowExtY, device.viewportExtY)};
    }
    grWarpPath(device.warpStack, outline.path, /*closed=*/true, /*rewrite=*/true);
    gkLPtoDPFixed(device, outline.path.points);
    device.PutCharBitmap(outline, {});
}

// True when there is nothing left for the kernel to do.
bool OfferToHook(DeviceCONTEXT& device, Point pixel, char16_t code, Flags<TextFlag> flags) {
    DcTextHOOKER& hook = *device.textHook;
    const bool warped = device.WarpTop() != nullptr;
    const bool clippedAway =
        !warped && !device.text.glyphBox.Moved(pixel).Overlaps(device.ClipBox().AsRect());
    if (hook.DrawText(pixel, device.text, warped || clippedAway ? 0 : code, flags) || clippedAway)
        return true;
    hook.Flush();
    return false;
}

}  // namespace

void DeviceCONTEXT::DrawChar(Point at, char16_t code) {
    if (code == ' ' || code == kIdeographicSpace) return;
    if (text.effectLayers == kPlainTextEffect && IsInvisible(*this, text.textColors[0])) return;
    if (text.codeStyle != 0) code = fontMapCjkCode(code, text.codeStyle).front();

    const DrawScope scope(*this);
    if (scope.Transforming() && HasTransform()) at = grTransformPoint(at, matrix);
    const Point pixel = gkLPtoDP(*this, at);
    const Flags<TextFlag> givenFlags = text.textFlags;
    Refresh(*this);
    if (textHook && OfferToHook(*this, pixel, code, givenFlags)) return;

    const bool warped = mappingOn && WarpTop();
    if (const auto layer = CacheableLayer(text); layer && !warped)
        return DrawCached(*this, pixel, code, *layer);

    std::optional<PlacedGlyph> glyph = FindGlyph(code, text);
    if (!glyph) return;
    if (auto* outline = std::get_if<GlyphOutline>(&glyph->shape)) {
        if (warped) return DrawWarped(*this, std::move(*outline), glyph->origin, at);
        return PutCharBitmap(*outline, pixel + glyph->origin);
    }
    PutCharLayers(std::get<ScaledDotGlyph>(glyph->shape), pixel + glyph->origin);
}

void DeviceCONTEXT::PutCharBitmap(const GlyphOutline& outline, Point at) {
    for (EffectLayer layer : grEffectLayers(text.effectLayers)) {
        if (layer.kind == EffectLayer::kGradedExtrusion) {
            PutGradedExtrusion(*this, outline, layer, at);
        } else if (const auto placement = PlaceLayer(*this, layer, at)) {
            PutOutline(*this, outline, grBuildEffectRecords(text, layer), *placement);
        }
    }
}

void DeviceCONTEXT::PutCharLayers(const ScaledDotGlyph& glyph, Point at) {
    for (EffectLayer layer : grEffectLayers(text.effectLayers)) {
        const auto placement = PlaceLayer(*this, layer, at);
        if (!placement) continue;
        const Box window = VisiblePart(*this, Box::Covering(Rect::Of(glyph.stretch.size)), placement->at);
        if (window.Empty()) continue;
        PutMonoBitmap(placement->at + window.First(),
                      gkStretchBits1(glyph.bitmap, glyph.stretch, window.AsRect()), placement->ink);
    }
}
