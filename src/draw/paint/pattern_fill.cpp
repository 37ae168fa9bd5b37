/*
 * Fills an area with a two-colour pattern, either as pixels or by handing the pattern to the
 * device. Both ways start with fillPatternScale, which picks a drawing and the size of its cell.
 * The raster way expands that cell and gives it to a WinDC as a brush, or paints it on other
 * devices through one stencil pass for each colour. The device way sends the unexpanded drawing
 * together with the cell size.
 */
#include "draw/paint/pattern_fill.h"

#include "draw/device/win_dc.h"
#include "draw/paint/pattern_table.h"
#include "draw/paint/renderers.h"

using platform::Bitmap;

namespace {

// Patterns are drawn for 300 dpi; beyond 1200 only even scales are used.
int32_t ScaleFor(int32_t dpi) {
    constexpr int32_t kPatternDpi = 300, kEvenScalesAbove = 1200;
    // Halving, rounding and doubling keeps the scale even: 1800 dpi gives 2 * (2100 / 600) = 6.
    // Below the limit the scale is rounded to the nearest, so 600 dpi gives 2, and very low
    // resolutions are raised to 1.
    if (dpi > kEvenScalesAbove) return 2 * ((dpi + kPatternDpi) / (2 * kPatternDpi));
    return std::max(1, (dpi + kPatternDpi / 2) / kPatternDpi);
}

bool IsSideways(PageOrientation orientation) {
    return orientation == PageOrientation::QuarterTurn || orientation == PageOrientation::ThreeQuarterTurn;
}

// The cell at its size on the device, turned with the page.
Bitmap ExpandCell(const ScaledPattern& pattern, PageOrientation orientation) {
    const auto [width, height] = pattern.cell;
    // fillPatternScale has already swapped the sides for a sideways page, so they are swapped back
    // here to measure the drawing as it stands before turning.
    const Size upright = IsSideways(orientation) ? Size{height, width} : pattern.cell;
    Bitmap cell = Bitmap::CreateMask(pattern.cell).value_or(Bitmap());
    for (int32_t y = 0; y < cell.Height(); ++y) {
        for (int32_t x = 0; x < cell.Width(); ++x) {
            const int32_t backX = width - 1 - x, backY = height - 1 - y;
            // For each device pixel this finds the pixel of the unturned cell that lands there. In
            // an 8 by 8 cell the second entry makes the top left pixel read (0, 7), the bottom
            // left one. The entries must follow the order of PageOrientation.
            const Point byTurn[] = {{x, y}, {y, backX}, {backX, backY}, {backY, x}};
            const Point at = byTurn[static_cast<int>(orientation)];
            // Picks the nearest source row without smoothing: with 8 rows drawn over 24, row 5
            // reads 5 * 8 / 24 = 1.
            const ByteSpan row = pattern.bitmap.Row(at.y * pattern.bitmap.Height() / upright.height);
            if (BitAt(row, at.x * pattern.bitmap.Width() / upright.width)) gkSetBitRun(cell.Row(y), x, x);
        }
    }
    return cell;
}

// A device without brushes gets a pattern in two passes, one for each colour.
struct StencilModes {
    WriteMode foreground;
    WriteMode background;
    bool complemented;
};

// Indexed by the value of WriteMode, so the rows must stay in the order of its enumerators.
constexpr StencilModes kStencilModes[] = {
    {WriteMode::NotXor, WriteMode::NotXor, false},  // NotXor
    {WriteMode::And, WriteMode::And, false},        // And
    {WriteMode::OrNot, WriteMode::OrNot, true},     // Or
    {WriteMode::Copy, WriteMode::And, false},       // Copy
    {WriteMode::Copy, WriteMode::And, true},        // NotCopy
    {WriteMode::NotXor, WriteMode::NotXor, true},   // Xor
    {WriteMode::And, WriteMode::And, true},         // AndNot
    {WriteMode::OrNot, WriteMode::OrNot, false},    // OrNot
};

// Paints the pixels whose bit in the cell is `bit`.
void StencilPass(const FillJob& job, const Bitmap& cell, bool bit, Ink ink) {
    // And with white leaves the pixels as they are, so the pass is skipped. This is how a Copy
    // pattern with a white second colour keeps what lies under its gaps.
    if (ink == Ink{WriteMode::And, kDeviceWhite}) return;
    const int32_t width = job.clip.Width();
    for (int32_t y = job.clip.y1; y <= job.clip.y2; ++y) {
        // The cell repeats from the device's origin, not from the clip's corner, so neighbouring
        // areas join without a seam. FloorMod keeps negative coordinates inside the cell: row -1
        // of 8 reads row 7.
        const ByteSpan cellRow = cell.Row(FloorMod(y, cell.Height()));
        std::vector<uint8_t> stencil(ImageRowBytes(ImageFormat::Mono, width));
        for (int32_t x = 0; x < width; ++x) {
            if (BitAt(cellRow, FloorMod(job.clip.x1 + x, cell.Width())) == bit) gkSetBitRun(stencil, x, x);
        }
        job.device.PutMonoBitmap({job.clip.x1, y}, {width, 1, stencil}, ink);
    }
}

}  // namespace

std::optional<ScaledPattern> fillPatternScale(const DeviceCONTEXT& device, int32_t number) {
    const bool dense = device.deviceFlags.Has(DeviceFlag::TrueColor);
    const Point scale = dense ? Point{ScaleFor(device.dpiX), ScaleFor(device.dpiY)} : Point{1, 1};
    for (int32_t factor = kFinestPatternFactor; factor >= 1; --factor) {
        // A finer drawing is used only if the larger scale is a whole multiple of its factor. At
        // scale 6 a factor of 4 is passed over, while a 16-pixel drawing of factor 2 makes a cell
        // of 16 * 6 / 2 = 48 pixels.
        if (std::max(scale.x, scale.y) % factor != 0) continue;
        auto bitmap = fillPatternBitmap(number, factor);
        if (!bitmap) continue;
        Size size = bitmap->Extent();
        if (IsSideways(device.pageOrientation)) std::swap(size.width, size.height);
        return ScaledPattern{std::move(*bitmap),
                             {size.width * scale.x / factor, size.height * scale.y / factor}};
    }
    return std::nullopt;
}

void fillPatternRaster(const FillJob& job) {
    const auto pattern = fillPatternScale(job.device, job.fill.patternNo);
    if (!pattern) return;
    const Bitmap cell = ExpandCell(*pattern, job.device.pageOrientation);

    if (auto* brushDevice = dynamic_cast<WinDC*>(&job.device)) {
        brushDevice->SelectColors(cell, job.color1, job.color2);
        brushDevice->FillBox(job.clip, {job.Mode(), kPatternColor});
        return;
    }
    const StencilModes& modes = kStencilModes[static_cast<int>(job.Mode())];
    // Inverting the colour lets one mode stand in for another: AndNot with a colour is And with
    // its complement.
    const DeviceColor complement = modes.complemented ? kDeviceWhite : 0;
    StencilPass(job, cell, true, {modes.foreground, job.color1 ^ complement});
    StencilPass(job, cell, false, {modes.background, job.color2 ^ complement});
}

void fillPatternDevice(const FillJob& job) {
    const DeviceColor color2 = job.color2 & kDeviceWhite;
    const auto pattern = fillPatternScale(job.device, job.fill.patternNo);
    // Nothing would change on the device when the first colour is absent and the second is white
    // under And.
    if (!pattern || (color2 == kDeviceWhite && job.color1 == kNoColor && job.Mode() == WriteMode::And))
        return;

    const Bitmap& bitmap = pattern->bitmap;
    ByteWriter bits;
    for (int32_t y = 0; y < bitmap.Height(); ++y) bits.Bytes(bitmap.View().Row(y));
    job.device.NativePatternFill({job.clip,
                                  pattern->cell,
                                  {bitmap.Width(), bitmap.Height(), bits.View()},
                                  job.Mode(),
                                  color2,
                                  job.color1});
}
