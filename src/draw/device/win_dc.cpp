/*
 * Carries out the kernel's drawing primitives with canvas operations, cut to the pieces that the
 * clip leaves. A copy in a solid colour goes straight to a fill; other modes, tiled brushes and
 * stencils use a raster operation while the device's one cached brush is lent to the canvas.
 * Pictures are keyed, reduced or widened first where their format and the surface call for it.
 * Characters wait in the text hook, which is flushed before a clip path changes and before the
 * device goes.
 */
#include "draw/device/win_dc.h"

#include <utility>

#include "draw/color/dither.h"
#include "draw/device/key_runs.h"
#include "draw/device/row_reducer.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"

using platform::Bitmap, platform::Brush, platform::Canvas, platform::Color, platform::ImageView,
    platform::RasterOp;

namespace {

// How a write mode is carried out with a brush, with a brush through a stencil (0 where it paints), and
// with a picture.
struct ModeOps {
    uint32_t brush;
    uint32_t stencil;
    uint32_t image;
};

constexpr ModeOps kOpsByMode[] = {
    {0xA50065, 0xA90189, 0x990066},  // NotXor
    {0xA000C9, 0xA803A9, 0x8800C6},  // And
    {0xFA0089, 0xBA0B09, 0xEE0086},  // Or
    {0xF00021, 0xB8074A, 0xCC0020},  // Copy
    {0x0F0001, 0xF3022A, 0x330008},  // NotCopy
    {0x5A0049, 0x5601A9, 0x660046},  // Xor
    {0x0A0329, 0x020C89, 0x220326},  // AndNot
    {0xAF0229, 0xFB0A09, 0xBB0226},  // OrNot
};

RasterOp OpFor(WriteMode mode, uint32_t ModeOps::*use) {
    // Rows are found by number alone, so they must keep the order of WriteMode. The remainder
    // keeps an odd number inside the table of eight: 9 takes the second row, And.
    return RasterOp{kOpsByMode[static_cast<size_t>(mode) % std::size(kOpsByMode)].*use};
}

constexpr Box kScreenCoordinates{-7936, -7936, 24320, 24320};
constexpr Box kUnconfined{-32768, -32768, 32768, 32768};

constexpr int kSixteenColorDepth = 4;
constexpr int kPaletteDepth = 8;

// The palette of a 256-colour screen holds these exactly.
bool IsPaletteColor(Color color) {
    using namespace platform;
    constexpr Color kExact[] = {kBlack, kWhite, kLightGray, kGray, kHighlightColor};
    return std::ranges::find(kExact, color) != std::end(kExact);
}

Brush DitherBrush(Color color) {
    constexpr int32_t kSide = 8;
    const auto cell = gkMakeDitherBrush(color.Rgb());
    return Brush::Pattern(
        {cell, {kSide, kSide}, kPaletteDepth, kSide, platform::ScreenPalette(kPaletteDepth)});
}

// Left to itself, a surface of one bit would show every colour of a pattern but white as black.
Color BlackOrWhite(Color color) {
    constexpr Color kBoth[] = {platform::kBlack, platform::kWhite};
    return kBoth[platform::NearestIndex(kBoth, color)];
}

platform::Palette ColorsOf(const ImageRecord& image, Ink ink) {
    // Clear bits of a one-bit picture take the ink's colour and set bits white; its own colour
    // table is not consulted.
    if (image.format == ImageFormat::Mono) return {Color::FromRgb(ink.color), platform::kWhite};
    platform::Palette colors(image.colorTable.size());
    std::ranges::transform(image.colorTable, colors.begin(), Color::FromRgb);
    return colors;
}

Box BoxAt(Point corner, Size size) {
    return Box::Covering(Rect::At(corner, size));
}

}  // namespace

// Puts the device's brush on the canvas for a while.
class WinDC::BrushLoan {
public:
    explicit BrushLoan(WinDC& device) : device_(device) { Exchange(); }
    ~BrushLoan() { Exchange(); }

private:
    // One swap both lends and returns. While a loan is open, brush_ holds the canvas's former
    // brush under the lent one's colour, so SetBrushColor has to come before the loan and not
    // during it.
    void Exchange() {
        std::swap(device_.canvas_->brush, device_.brush_.brush);
        std::swap(device_.canvas_->brushOrigin, device_.brush_.origin);
    }

    WinDC& device_;
};

WinDC::WinDC(Canvas& canvas, SurfaceKind kind) : canvas_(&canvas) {
    SetUp(kind);
}

// canvas_ takes the address of what ownCanvas_ holds, which works because ownCanvas_ is declared
// first and so is already built.
WinDC::WinDC(Canvas&& canvas, SurfaceKind kind) : ownCanvas_(std::move(canvas)), canvas_(&*ownCanvas_) {
    SetUp(kind);
}

WinDC::~WinDC() {
    textHooker_.Flush();
}

void WinDC::SetUp(SurfaceKind kind) {
    // A screen of 16 colours counts as four planes of one bit.
    const int depth = platform::ScreenDepth();
    // Depth 4 gives 4 planes of 1 bit, depth 8 gives 1 plane of 8 bits; SetBrushColor relies on
    // the latter to spot a palette screen.
    planes = depth == kSixteenColorDepth ? depth : 1;
    bitsPerPixel = depth / planes;
    deviceFlags = {DeviceFlag::Windows, DeviceFlag::Raster, DeviceFlag::CopiesBitmaps};
    // This flag is the device's only record of the kind: IsScreen reads it, so it must be set
    // before the reducer is chosen below.
    deviceFlags.Set(DeviceFlag::TrueColor, kind != SurfaceKind::Screen);
    width = platform::ScreenSize().width;
    height = platform::ScreenSize().height;
    dpiX = dpiY = platform::kScreenDpi;

    ResetState();
    mappingOn = true;
    textHook = &textHooker_;
    canvas_->textColor = platform::kBlack;
    canvas_->backgroundColor = platform::kWhite;
    if (IsScreen()) reducer_ = RowReducer::ForDepth(depth);
}

void WinDC::SetClipRegion(const Box& box) {
    rgnSetRect(clipRegion.emplace(), box);
}

Box WinDC::SurfaceBox() const {
    const Box surface = Box::Covering(canvas_->ClipBox());
    return IsScreen() ? surface.Intersected(kScreenCoordinates) : surface;
}

void WinDC::SetBrushColor(DeviceColor color) {
    // This also keeps a pattern in place, as kPatternColor matches what SelectColors stored.
    // Asking for another colour drops the pattern, and SelectColors has to be called again before
    // kPatternColor is next used.
    if (color == brush_.color) return;
    const Color rgb = Color::FromRgb(color);
    const bool dithered = IsScreen() && bitsPerPixel == kPaletteDepth && !IsPaletteColor(rgb);
    // The origin left out here returns to its default, so a dithered brush does not inherit that
    // of an earlier pattern.
    brush_ = {color, dithered ? DitherBrush(rgb) : Brush(rgb)};
}

void WinDC::SelectColors(const Bitmap& cell, DeviceColor foreground, DeviceColor background) {
    Color colors[] = {Color::FromRgb(background), Color::FromRgb(foreground)};
    if (canvas_->Depth() == 1) std::ranges::transform(colors, colors, BlackOrWhite);
    const Brush pattern = Brush::Pattern({cell.Bytes(), cell.Extent(), 1, cell.Stride(), colors});
    // The viewport origin is taken now; moving the viewport later does not move the pattern until
    // the next call.
    brush_ = {kPatternColor, pattern, {viewportOrgX, viewportOrgY}};
}

template <class Draw>
void WinDC::ForEachVisiblePiece(const Box& box, Draw draw) {
    const Box visible = box.Intersected(VisibleBox());
    if (visible.Empty()) return;
    if (ClipIsBox()) return draw(visible.AsRect());
    for (int32_t y = visible.y1; y <= visible.y2; ++y) {
        for (const RowSpan open : ClipRow(y)) {
            const RowSpan piece = open.Intersected(visible.Columns());
            // Boxes and spans include their far edge, a Rect does not: columns 3 to 7 of row 5
            // become the Rect 3, 5, 8, 6.
            if (!piece.Empty()) draw(Rect{piece.x1, y, piece.x2 + 1, y + 1});
        }
    }
}

// Characters that are still queued were drawn under the clip that is about to change.
bool WinDC::PushClipPath(PathView path, FillRule rule, const MatrixRecord* matrixRecord) {
    textHooker_.Flush();
    return DeviceCONTEXT::PushClipPath(path, rule, matrixRecord);
}

void WinDC::PopClipPath() {
    textHooker_.Flush();
    DeviceCONTEXT::PopClipPath();
}

void WinDC::PutGlyph(Point corner, const Bitmap& ink, DeviceColor color) {
    const ImageView mask = ink;
    ForEachVisiblePiece(BoxAt(corner, ink.Extent()), [&](const Rect& piece) {
        canvas_->FillMask(piece, mask, corner, Color::FromRgb(color));
    });
}

void WinDC::PutPixel(Point at, Ink ink) {
    FillBox(Box::Between(at, at), ink);
}

void WinDC::FillSpan(int32_t x1, int32_t x2, int32_t y, Ink ink) {
    FillBox({x1, y, x2, y}, ink);
}

void WinDC::FillSpans(std::span<const PixelRun> spans, Ink ink) {
    SetBrushColor(ink.color);
    // FillRuns gets one rectangle as its clip and one colour, so other modes, tiled brushes and
    // clips of several pieces take the general way. The brush is set first because its tile
    // decides.
    if (ink.mode != WriteMode::Copy || brush_.brush.Tile() || !ClipIsBox())
        return DeviceINFO::FillSpans(spans, ink);
    canvas_->FillRuns(spans, VisibleBox().AsRect(), brush_.brush.SolidColor());
}

void WinDC::FillBox(const Box& box, Ink ink) {
    SetBrushColor(ink.color);
    if (ink.mode == WriteMode::Copy && !brush_.brush.Tile()) {
        ForEachVisiblePiece(box,
                            [&](const Rect& piece) { canvas_->FillRect(piece, brush_.brush.SolidColor()); });
        return;
    }
    const BrushLoan loan(*this);
    ForEachVisiblePiece(box,
                        [&](const Rect& piece) { canvas_->PatBlt(piece, OpFor(ink.mode, &ModeOps::brush)); });
}

// Draws the part inside `box` of a picture that lies with its first pixel on `corner`.
void WinDC::BlitClipped(const Box& box, const ImageView& source, Point corner, RasterOp op) {
    // The offset into the source follows the cut: with the corner at (10, 10), a piece that starts
    // at (14, 12) reads from (4, 2).
    ForEachVisiblePiece(
        box, [&](const Rect& piece) { canvas_->Blit(piece, source, piece.TopLeft() - corner, op); });
}

void WinDC::PutMonoBitmap(Point at, const MonoBitmap& bitmap, Ink ink) {
    // Set bits come out black, because the stencil operations paint where the source is 0; clear
    // bits are white and leave the surface as it is.
    static constexpr Color kStencil[] = {platform::kWhite, platform::kBlack};
    const ImageView stencil(bitmap.bits, {bitmap.width, bitmap.rows}, 1, bitmap.BytesPerRow(), kStencil);
    SetBrushColor(ink.color);
    const BrushLoan loan(*this);
    BlitClipped(BoxAt(at, stencil.Extent()), stencil, at, OpFor(ink.mode, &ModeOps::stencil));
}

void WinDC::PutImage(Point at, const ImageRecord& image, Ink ink) {
    const Size size{image.width, image.rows};
    const platform::Palette colors = ColorsOf(image, ink);
    ImageView source(image.pixels, size, BitsPerPixel(image.format), image.bytesPerRow, colors);
    if (source.Empty() || !gkRectsIntersect(BoxAt(at, size), VisibleBox())) return;

    // On surfaces other than the screen, a keyed picture is copied whatever the ink's mode, and
    // without reducing or widening.
    if (image.key && !IsScreen() && image.format != ImageFormat::Indexed4)
        return BlitKeyed(at, image, source);
    // Counting rows from the viewport origin ties the phase to the content: at.y 105 with the
    // origin at 100 gives phase 5, and so does 45 with the origin at 40.
    if (reducer_ && RowReducer::Takes(image.format))
        source = reducer_->Reduce(image, WrapSub(at.y, viewportOrgY));
    if (!ClipIsBox() && source.Depth() <= kPaletteDepth && canvas_->Depth() > kPaletteDepth)
        source = Widened(source);
    BlitClipped(BoxAt(at, size), source, at, OpFor(ink.mode, &ModeOps::image));
}

// Each piece of a clipped blit would look its colours up anew; this does it once for the whole picture.
ImageView WinDC::Widened(const ImageView& source) {
    // A picture of the same size reuses the bitmap, whose contents are overwritten below. If none
    // can be made, the source itself is drawn, with its colours looked up for each piece.
    if (widened_.Extent() != source.Extent()) {
        auto fresh = Bitmap::Create(source.Extent());
        if (!fresh) return source;
        widened_ = std::move(*fresh);
    }
    Canvas(widened_).Blit(widened_.Bounds(), source);
    return widened_;
}

void WinDC::BlitKeyed(Point at, const ImageRecord& image, const ImageView& source) {
    for (int32_t y = 0; y < image.rows; ++y) {
        const RowSpan run = gkOpaqueRun(image.Row(y), image.format, image.width, *image.key);
        BlitClipped(Box{run.x1, y, run.x2, y}.Moved(at), source, at, RasterOp::SrcCopy);
    }
}

std::unique_ptr<WinDC> dcCreateWindowDC(platform::Window* window) {
    if (!window) return std::make_unique<WinDC>(Canvas());
    auto device = std::make_unique<WinDC>(window->GetCanvas());
    device->SetClipRegion(kUnconfined);
    return device;
}

std::unique_ptr<WinDC> dcCreateMemoryDC(Bitmap* bitmap) {
    // The kind is left at Screen, so a bitmap's device dithers and reduces as a window's does on a
    // screen of few colours.
    auto device = std::make_unique<WinDC>(Canvas());
    device->GetCanvas().Select(bitmap);
    device->SetClipRegion(kUnconfined);
    return device;
}
