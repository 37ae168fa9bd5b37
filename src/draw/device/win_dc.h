// The device that the player draws with: the kernel's primitives on a canvas of a window or a bitmap.
// It lives for one paint or one rendering. It sets the canvas's text and background colours to black and
// white, and leaves the canvas's brush as it found it.
#pragma once

#include <memory>
#include <optional>

#include "draw/text/win_dc_text.h"
#include "platform/graphics/canvas.h"
#include "raster/device/device_context.h"

namespace platform {
class Window;
}
class RowReducer;

// In place of a colour: the pattern that WinDC::SelectColors has set.
constexpr DeviceColor kPatternColor = 0x10000000;

// A screen gets dithered colours when it has few; any other surface gets them as they are.
enum class SurfaceKind { Other, Screen };

class WinDC : public DeviceCONTEXT {
public:
    // On a canvas that outlives the device, or on one that it keeps. There is no clip region yet, so
    // drawing is confined to the size of the screen.
    explicit WinDC(platform::Canvas& canvas, SurfaceKind kind = SurfaceKind::Screen);
    explicit WinDC(platform::Canvas&& canvas, SurfaceKind kind = SurfaceKind::Screen);
    ~WinDC() override;

    // For blits and for selecting a bitmap. What is drawn on it directly ignores the device's clipping.
    platform::Canvas& GetCanvas() const { return *canvas_; }

    void SetClipRegion(const Box& box);

    // Makes kPatternColor paint this cell, repeated from the viewport origin. Set bits are foreground.
    void SelectColors(const platform::Bitmap& cell, DeviceColor foreground, DeviceColor background);

    // Paints the set bits of a host font's glyph. Text is never dithered.
    void PutGlyph(Point corner, const platform::Bitmap& ink, DeviceColor color);

    bool PushClipPath(PathView path, FillRule rule, const MatrixRecord* matrixRecord) override;
    void PopClipPath() override;

    void PutPixel(Point at, Ink ink) override;
    void FillSpan(int32_t x1, int32_t x2, int32_t y, Ink ink) override;
    void FillSpans(std::span<const PixelRun> spans, Ink ink) override;
    void FillBox(const Box& box, Ink ink) override;
    void PutMonoBitmap(Point at, const MonoBitmap& bitmap, Ink ink) override;
    void PutImage(Point at, const ImageRecord& image, Ink ink) override;
    Box SurfaceBox() const override;

private:
    class BrushLoan;

    // Kept until another colour is asked for, as dithered brushes take time to make.
    struct CachedBrush {
        DeviceColor color = kDeviceWhite;
        platform::Brush brush;
        Point origin;
    };

    void SetUp(SurfaceKind kind);
    bool IsScreen() const { return !deviceFlags.Has(DeviceFlag::TrueColor); }
    void SetBrushColor(DeviceColor color);

    // Calls draw(Rect) for each piece of the box that the clip leaves.
    template <class Draw>
    void ForEachVisiblePiece(const Box& box, Draw draw);

    void BlitClipped(const Box& box, const platform::ImageView& source, Point corner, platform::RasterOp op);
    void BlitKeyed(Point at, const ImageRecord& image, const platform::ImageView& source);
    platform::ImageView Widened(const platform::ImageView& source);

    std::optional<platform::Canvas> ownCanvas_;
    platform::Canvas* canvas_;
    CachedBrush brush_;
    WinDcTXT textHooker_{*this};
    std::unique_ptr<RowReducer> reducer_;  // Only on screens of 256 colours or fewer.
    platform::Bitmap widened_;             // The last picture put through a clip path, in true colour.
};

// Both are released by destroying them. Their clip region confines nothing.
// Without a window, the device knows the screen's measures and draws nowhere.
std::unique_ptr<WinDC> dcCreateWindowDC(platform::Window* window);
// The bitmap may also be selected into the device's canvas later.
std::unique_ptr<WinDC> dcCreateMemoryDC(platform::Bitmap* bitmap = nullptr);
