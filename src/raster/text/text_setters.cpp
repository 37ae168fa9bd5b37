// The operations of DeviceCONTEXT that set its text state.

#include <algorithm>
#include <cmath>

#include "raster/device/mapping.h"

namespace {

// The setters only mark what depends on their values; nothing here works out glyphBox or
// effectExtent.
constexpr Flags<TextFlag> kAllStale{TextFlag::MetricsStale, TextFlag::FontChoiceStale};

int32_t Rounded(double value) {
    return Truncate32(std::round(value));
}

// The rows are where the text's x and y axes point.
struct Axes {
    double a = 1, b = 0, c = 0, d = 1;
};

// Exact for quarter turns.
Axes Rotation(int32_t angle) {
    // Since y grows downwards, one quarter turn anticlockwise sends the x axis to (0, -1), which
    // is up. Sine and cosine would leave tiny remainders where these rows have zeros.
    constexpr Axes kQuarterTurns[] = {{1, 0, 0, 1}, {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, 1, -1, 0}};
    // Brings negative angles into range for the table: minus one quarter turn picks the last row.
    const int64_t turn = FloorMod(angle, kFullTurn);
    if (turn % kQuarterTurn == 0) return kQuarterTurns[turn / kQuarterTurn];
    const double radians = AngleToRadians(static_cast<double>(turn));
    return {std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)};
}

// Turned and slanted, and then through the device's transform.
TextMatrix TurnedMatrix(const DeviceCONTEXT& device, int32_t angle, int32_t slant, Flags<TextMirror> mirror) {
    Axes m = Rotation(angle);
    const double lean = std::tan(AngleToRadians(slant));
    // The slant comes before the mirroring, because it uses the unmirrored x axis. At angle 0 a
    // slant of 45 degrees turns the y axis (0, 1) into (-1, 1), so the tops lean to the right.
    m.c -= lean * m.a;
    m.d -= lean * m.b;
    if (mirror.Has(TextMirror::Horizontal)) m.a = -m.a, m.b = -m.b;
    if (mirror.Has(TextMirror::Vertical)) m.c = -m.c, m.d = -m.d;

    const DeviceMatrix t = device.GetTransform();
    const double aspect = device.dpiX == 0 ? 1 : 1.0 * device.dpiY / device.dpiX;
    const auto fixed = [](double value) { return Rounded(value * kFix16One); };
    return {fixed(m.a * t.a + m.b * t.c), fixed((m.a * t.b + m.b * t.d) * aspect),
            fixed(m.c * t.a + m.d * t.c), fixed((m.c * t.b + m.d * t.d) * aspect)};
}

void Classify(TextState& text) {
    const auto [a, b, c, d] = text.textMatrix;
    const bool mirrored = gkCompareProducts(a, d, b, c) < 0;
    const bool aligned = (a == 0 && d == 0) || (b == 0 && c == 0);
    const bool upright = std::abs(int64_t{a}) < std::abs(int64_t{b});
    text.textFlags.Set(TextFlag::Mirrored, mirrored);
    // A mirrored matrix counts as oblique even when it is aligned to the axes.
    text.textFlags.Set(TextFlag::Oblique, mirrored || !aligned);
    text.textFlags.Set(TextFlag::AxisQuarterTurn, upright);
    // Together the two flags give AxisQuarterTurns. An x axis pointing up has a = 0 and b < 0,
    // which sets only AxisQuarterTurn and gives 1; pointing left gives 2, and pointing down sets
    // both and gives 3.
    text.textFlags.Set(TextFlag::AxisHalfTurn, upright ? b >= 0 : a < 0);
}

// What undoes, along the baseline, how far the bottom of a slanted cell leans from its top; 24.8.
Point SlantVector(const TextState& text) {
    const auto [a, b, c, d] = text.textMatrix;
    const double lengthSquared = 1.0 * a * a + 1.0 * b * b;
    if (lengthSquared == 0) return {};
    // The y axis projected on the x axis, as a share of the latter. The division by kFix16One is
    // for a and b below, which are still 16.16. With a = d = 65536, b = 0, c = -65536 and a height
    // of 16, the result is x = 4096, or 16 pixels.
    const double lean = (1.0 * a * c + 1.0 * b * d) / lengthSquared * text.charHeight * kOnePixel / kFix16One;
    return {Rounded(-lean * a), Rounded(-lean * b)};
}

// A logical vector in 24.8 device units.
Point MapVector(const DeviceCONTEXT& device, Point vector, const DeviceMatrix& matrix) {
    const auto map = [&](Point point) { return gkLPtoDPFixed(device, grTransformPoint(point, matrix)); };
    // Taking away the mapped origin leaves a pure vector, without the translations of the mapping.
    return map(vector) - map({});
}

Size EffectSize(const DeviceCONTEXT& device, int32_t size, const DeviceMatrix& matrix) {
    if (size <= 0) return {};
    const auto scaled = [size](double first, double second) {
        return Rounded(size * std::max(std::abs(first), std::abs(second)));
    };
    // A positive size keeps at least one pixel each way, so a thin pen does not vanish at small
    // scales.
    return {std::max(gkScaleWidth(device, scaled(matrix.a, matrix.c)), 1),
            std::max(gkScaleHeight(device, scaled(matrix.b, matrix.d)), 1)};
}

}  // namespace

void DeviceCONTEXT::ResetTextAttributes(int32_t width, int32_t height) {
    constexpr int32_t kDefaultOuterSize = 3;
    if (width != 0) SetCharSize(width, height != 0 ? height : width);
    // The direction follows the size and the matrix because its slant correction reads both.
    SetTextMatrix(0, 0);
    SetTextDirection(TextDirection::TopLeft);
    SetTextEffect(kPlainTextEffect, 1, {}, kDefaultOuterSize);
}

void DeviceCONTEXT::SetCharSize(int32_t width, int32_t height) {
    constexpr int32_t kFractionalPixelLimit = 256;
    constexpr int32_t kFractionalLogicalLimit = 32768;
    text.charWidth = std::max(gkScaleWidth(*this, width), 1);
    text.charHeight = std::max(gkScaleHeight(*this, height), 1);
    // The logical limit keeps the products below within 32 bits: 32767 * 65536 fits, 32768 * 65536
    // does not.
    const bool fractional = std::max(text.charWidth, text.charHeight) < kFractionalPixelLimit &&
                            std::max(width, height) < kFractionalLogicalLimit && std::min(width, height) > 0;
    text.fracCharWidth = fractional ? std::max(gkScaleWidth(*this, width * kFix16One), 0) : 0;
    text.fracCharHeight = fractional ? std::max(gkScaleHeight(*this, height * kFix16One), 0) : 0;
    text.textFlags.Set(kAllStale);
}

void DeviceCONTEXT::SetTextMatrix(int32_t angle, int32_t slant, Flags<TextMirror> mirror) {
    const bool plain = angle == 0 && slant == 0 && mirror.Empty() && !HasTransform();
    // Plain text keeps the device's aspect exactly, as its defaults have it.
    text.textMatrix = plain ? TextMatrix::Upright(dpiX, dpiY) : TurnedMatrix(*this, angle, slant, mirror);
    Classify(text);
    text.textFlags.Set(kAllStale);
}

void DeviceCONTEXT::SetTextFont(uint32_t faceKey, uint32_t fontKey) {
    text.faceKey = faceKey;
    text.fontKey = fontKey;
    text.textFlags.Set(TextFlag::FontChoiceStale);
}

void DeviceCONTEXT::SetTextStyle(uint8_t glyphStyle, uint8_t punctStyle, uint8_t codeStyle) {
    text.glyphStyle = Flags<GlyphStyle>::FromBits(glyphStyle);
    text.punctStyle = punctStyle;
    text.codeStyle = codeStyle;
    text.textFlags.Set(TextFlag::FontChoiceStale);
}

void DeviceCONTEXT::SetTextDirection(TextDirection direction, int32_t shift, Point offset) {
    const Point moved = offset.x != 0 && offset.y != 0 ? MapVector(*this, offset, GetTransform()) : Point{};
    const Point slant = SlantVector(text);
    text.textDirection = static_cast<TextDirection>(static_cast<int32_t>(direction) & 3);
    // The shift is a 16.16 share of the slant: 0x8000 takes half of it. The result is kept in
    // whole pixels and is not renewed when the size or matrix changes, so set the direction after
    // them.
    text.refOffset = PixelOf(moved + Point{gkMulShift(slant.x, shift, 16), gkMulShift(slant.y, shift, 16)});
    text.textFlags.Set(TextFlag::MetricsStale);
}

void DeviceCONTEXT::SetTextEffect(uint32_t layers, int32_t size1, Point offset, int32_t size2) {
    // Sizes and offset are converted with the transform and warp in force now; a later change of
    // either does not reach them until the effect is set again.
    const DeviceMatrix all = WarpTop() ? GetTransform().Then(WarpTop()->accumulated) : GetTransform();
    text.effectLayers = layers;
    text.effectSize1 = EffectSize(*this, size1, all);
    text.effectSize2 = EffectSize(*this, size2, all);
    text.effectOffset = MapVector(*this, offset, all);
    text.textFlags.Set(kAllStale);
}
