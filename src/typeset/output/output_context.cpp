/*
 * Translates typeset state into the device's font, colours, effect and slant, and draws characters
 * with them, or grey boxes where characters are too small. A state is applied first and glyphs
 * follow. The context holds one growing box and, during a slant, the matrix to go back to. The box
 * is flushed before a real character is drawn and before the matrix changes, which keeps the
 * drawing order and paints it under the matrix it was gathered in.
 */
#include "typeset/output/output_context.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/color.h"
#include "raster/codes/kernel_code.h"
#include "raster/device/drawing.h"
#include "raster/text/text_effects.h"
#include "raster/text/text_hook.h"
#include "typeset/layout/glyph_metrics.h"

namespace {

constexpr Ink kGreekingInk = {WriteMode::NotXor, 0xC0C0C0};

// Layer kinds from these on have an outline, a shadow, and a second outline in place of the shadow.
constexpr int kFirstOutlinedKind = 2;
constexpr int kFirstShadowedKind = 5;
constexpr int kFirstDoubleOutlinedKind = 13;

// An effect's lengths in pixels, and the size that is left for the glyph.
struct EffectMetrics {
    Size glyph;
    int32_t outline = 0;
    int32_t outerOutline = 0;
    Point shadow;
    // Moves the glyph away from the cell's corner to leave room for the effect on the left and
    // top. It stays zero unless the effect has to fit the cell.
    Point inset;
};

// How far the effect reaches beyond each side of a glyph.
Rect txtEffectBounds(uint32_t code, const EffectMetrics& metrics) {
    int kind = 0;
    // The highest kind among the layers decides for the whole effect.
    for (const EffectLayer& layer : grEffectLayers(code)) kind = std::max<int>(kind, layer.kind);
    if (kind < kFirstOutlinedKind) return {};
    const int32_t pen = metrics.outline + (kind >= kFirstDoubleOutlinedKind ? metrics.outerOutline : 0);
    // The result is four margins, not a rectangle. For kind 5 with an outline of 3 and a shadow of
    // (5, -2), left is 3, top 5, right 8 and bottom 3: the shadow adds to the sides it falls on.
    const Point shadow =
        kind >= kFirstShadowedKind && kind < kFirstDoubleOutlinedKind ? metrics.shadow : Point{};
    return {pen + std::max(-shadow.x, 0), pen + std::max(-shadow.y, 0), pen + std::max(shadow.x, 0),
            pen + std::max(shadow.y, 0)};
}

// All lengths are ratios of the cell's height, the horizontal ones too. With `fits`, glyph and
// effect shrink together until they fill the cell. A 100 by 100 cell with an outline of 10 reaches
// 120 each way, so the glyph becomes about 83, the outline 8 and the inset 8.
EffectMetrics txtScaleEffectMetrics(const TextEffect& effect, Size cell, bool fits) {
    const auto length = [&](int32_t ratio) {
        return std::clamp(txtScale(cell.height, ratio), -kMaxCharSize, kMaxCharSize);
    };
    // A ratio other than zero gives at least one pixel, so a thin outline does not vanish at small
    // sizes; zero stays no outline.
    const auto pen = [&](int32_t ratio) {
        return ratio != 0 ? std::clamp(length(ratio), 1, cell.height) : 0;
    };
    EffectMetrics metrics = {cell,
                             pen(effect.outline),
                             pen(effect.outerOutline),
                             {length(effect.shadowX), length(effect.shadowY)}};
    if (!fits) return metrics;

    const Rect reach = txtEffectBounds(effect.code, metrics);
    const auto alongX = [&](int32_t x) {
        return gkMulDiv(x, cell.width, cell.width + reach.left + reach.right);
    };
    const auto alongY = [&](int32_t y) {
        return gkMulDiv(y, cell.height, cell.height + reach.top + reach.bottom);
    };
    // An outline has one width for both directions, so the stronger reduction of the two counts.
    const auto thinner = [&](int32_t width) {
        return width != 0 ? std::max(std::min(alongX(width), alongY(width)), 1) : 0;
    };
    return {{std::max(alongX(cell.width), 1), std::max(alongY(cell.height), 1)},
            thinner(metrics.outline),
            thinner(metrics.outerOutline),
            {alongX(metrics.shadow.x), alongY(metrics.shadow.y)},
            {alongX(reach.left), alongY(reach.top)}};
}

std::array<DeviceColor, 4> PlainColors(DeviceColor color) {
    return {color, kDeviceWhite, kDeviceBlack, kDeviceWhite};
}

void txtApplyTextEffect(TxtOutputCONTEXT& context, const TextEffect& effect, bool fits,
                        const TextState& font) {
    DeviceCONTEXT& device = context.Device;
    // The cell is turned to the device's axes first, since the inset and the shadow are measured
    // along those.
    const EffectMetrics metrics =
        txtScaleEffectMetrics(effect, context.plane.Turned({font.charWidth, font.charHeight}), fits);
    device.SetCharSize(metrics.glyph.width, metrics.glyph.height);
    device.SetTextDirection(TextDirection::TopLeft, 0, metrics.inset);
    device.SetTextEffect(std::max(effect.code, kPlainTextEffect), metrics.outline, metrics.shadow,
                         metrics.outerOutline);

    std::array<DeviceColor, 4> colors = PlainColors(context.ToDeviceColor(effect.colors[0]));
    // A plain effect takes its first colour from the text and the rest from fixed defaults, two of
    // them white. Under `blackInk` the effect's own colours are converted instead, because that
    // turns them black and keeps white out of a mask.
    if (effect.code > kPlainTextEffect || context.blackInk) {
        std::ranges::transform(effect.colors, colors.begin(),
                               [&](const ColorRECORD& color) { return context.ToDeviceColor(color); });
    }
    device.SetTextColors(colors);
}

void ApplyFont(DeviceCONTEXT& device, const TextState& font) {
    device.SetTextMatrix(0, 0);
    device.SetTextFont(font.faceKey, font.fontKey);
    device.SetTextStyle(font.glyphStyle.Bits(), font.punctStyle, font.codeStyle);
    device.text.classAdjust = font.classAdjust;
}

// Shears the device about the line through the middle of the characters.
void Slant(TxtOutputCONTEXT& context, int32_t angle, int32_t middle) {
    constexpr double kSteepest = 4;
    // The tangent grows without bound towards a right angle. The limit of 4 is reached at about 76
    // degrees.
    const auto shear = static_cast<float>(std::clamp(std::tan(AngleToRadians(angle)), -kSteepest, kSteepest));
    const Point pivot = context.plane.ToDevice(Point{0, middle});
    // The offset cancels the shear at the pivot, so the middle of the characters stays in place.
    // With shear 0.5 and a pivot at y 100, a point at y 90 moves 5 to the right and one at 110
    // moves 5 to the left. Vertical text is sheared along y instead.
    const DeviceMatrix matrix = context.plane.vertical
                                    ? DeviceMatrix{.b = shear, .f = -shear * static_cast<float>(pivot.x)}
                                    : DeviceMatrix{.c = -shear, .e = shear * static_cast<float>(pivot.y)};
    txtFlushHighlight(context);
    // There is one slot for the old matrix, so an earlier slant must have ended before this runs;
    // otherwise the slot would be filled with a slanted matrix.
    context.unslantedMatrix = context.Device.ExchangeTransform(matrix, ComposeOrder::NewFirst);
}

bool Greeks(const TxtOutputCONTEXT& context, const TextState& font) {
    return font.charHeight <= context.GreekLimit;
}

}  // namespace

DeviceColor txtPackedToDeviceColor(uint32_t packed) {
    return platform::Color::FromBgr(packed).Rgb();
}

DeviceColor TxtOutputCONTEXT::ToDeviceColor(const ColorRECORD& color) const {
    if (blackInk) return kDeviceBlack;
    return txtPackedToDeviceColor(clrToColorref(color.IsSpot() ? DocInfo.FindColor(color.SpotKey()) : color));
}

LineInterval TxtOutputCONTEXT::VisibleAlongLines() const {
    return {txtClampPosition(plane.FromDevice(clip.TopLeft()).x),
            txtClampPosition(plane.FromDevice(clip.BottomRight()).x)};
}

void txtBoxBegin(TxtOutputCONTEXT& context) {
    // A box still pending here is dropped undrawn.
    context.PendingBox.reset();
    if (context.Device.textHook) context.Device.textHook->Hold();
}

void txtBoxEnd(TxtOutputCONTEXT& context) {
    txtFlushHighlight(context);
    if (context.Device.textHook) context.Device.textHook->Release();
}

void txtAddHighlight(TxtOutputCONTEXT& context, const Rect& box, int32_t slack) {
    if (std::optional<Rect>& pending = context.PendingBox) {
        const bool sameRow = box.top == pending->top && box.bottom == pending->bottom;
        const bool sameColumn = box.left == pending->left && box.right == pending->right;
        // Boxes join along one axis only, so that their union covers no corner that neither had.
        // With slack 2, boxes from 0 to 10 and 12 to 20 in one row join: the second, widened by 3,
        // starts at 9.
        if ((sameRow || sameColumn) && box.Inflated(slack + 1, slack + 1).Overlaps(*pending)) {
            pending = pending->United(box);
            return;
        }
    }
    txtFlushHighlight(context);
    context.PendingBox = box;
}

void txtFlushHighlight(TxtOutputCONTEXT& context) {
    if (const auto box = std::exchange(context.PendingBox, std::nullopt))
        txtFillArea(context, *box, kGreekingInk);
}

void txtFillArea(TxtOutputCONTEXT& context, const Rect& area, Ink ink) {
    if (!area.Empty()) gkFillRect(context.Device, Box::Covering(context.plane.ToDevice(area)), ink, false);
}

void txtApplyTextState(TxtOutputCONTEXT& context, const TypesetSTATUS& state, const TextState& font,
                       int32_t y, TextRole role) {
    const TxtSTATUS& current = state.Current();
    // Must come before Slant, which composes with the device's current matrix and would otherwise
    // add to the last slant.
    txtEndSlant(context);
    if (current.SlantAngle != 0) Slant(context, current.SlantAngle, y + font.charHeight / 2);
    ApplyFont(context.Device, font);

    // An annotation without an effect of its own takes that of the text, and the flag for fitting
    // is then the text's too.
    const bool ownEffect = role == TextRole::Annotation && current.Effect[1].code != 0;
    TextEffect effect = current.Effect[ownEffect ? 1 : 0];
    // An annotation's effect may leave its colour open; it then follows the text.
    if (effect.colors[0].flags == ColorRecordFlag::Any) effect.colors[0] = current.Effect[0].colors[0];
    const bool fits = (current.EffectFlags & (ownEffect ? kAnnotationEffectFits : kTextEffectFits)) != 0;
    txtApplyTextEffect(context, effect, fits, font);
}

// `color` goes to the device as given, without ToDeviceColor, so a caller that draws a mask has to
// pass black itself.
void txtApplyPlainText(TxtOutputCONTEXT& context, const TextState& font, DeviceColor color) {
    const Size size = context.plane.Turned({font.charWidth, font.charHeight});
    txtEndSlant(context);
    context.Device.ResetTextAttributes(size.width, size.height);
    ApplyFont(context.Device, font);
    context.Device.SetTextColors(PlainColors(color));
}

// Does nothing when no slant is active, so it can be called before any change of state.
void txtEndSlant(TxtOutputCONTEXT& context) {
    if (const auto matrix = std::exchange(context.unslantedMatrix, std::nullopt)) {
        txtFlushHighlight(context);
        context.Device.SetTransform(*matrix);
    }
}

void txtDrawGlyph(TxtOutputCONTEXT& context, const TextState& font, Point at, char16_t code) {
    if (!Greeks(context, font)) {
        txtFlushHighlight(context);
        context.Device.DrawChar(context.plane.CellCorner(at, font.charHeight), code);
    } else if (code != u' ' && code != kIdeographicSpace) {
        txtAddHighlight(context, Rect::At(at, {txtCharWidth(code, font), font.charHeight}),
                        font.charHeight / 8);
    }
}

void txtDrawRun(TxtOutputCONTEXT& context, const TextState& font, Point at, const MeasuredRun& run) {
    for (const RunGlyph& glyph : run.glyphs) txtDrawGlyph(context, font, at + Point{glyph.x, 0}, glyph.code);
}
