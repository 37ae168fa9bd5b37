// A device whose primitives write to an array of 0x00RRGGBB pixels. It starts white, with the mapping
// on and one logical unit to the pixel, as a window's device does.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "raster/device/device_context.h"

class MemoryDevice : public DeviceCONTEXT {
public:
    explicit MemoryDevice(Size size);

    void PutPixel(Point at, Ink ink) override;
    void FillSpan(int32_t x1, int32_t x2, int32_t y, Ink ink) override;
    void FillBox(const Box& box, Ink ink) override;
    void PutMonoBitmap(Point at, const MonoBitmap& bitmap, Ink ink) override;
    void PutImage(Point at, const ImageRecord& image, Ink ink) override;
    Box SurfaceBox() const override { return {0, 0, width - 1, height - 1}; }

    void Clear(DeviceColor color = kDeviceWhite);

    DeviceColor At(int32_t x, int32_t y) const { return pixels_.at(static_cast<size_t>(y) * width + x); }
    std::span<const uint32_t> Pixels() const { return pixels_; }  // For SaveSheet.

    // "Inked" is anything but white.
    bool IsInked(int32_t x, int32_t y) const { return At(x, y) != kDeviceWhite; }
    int InkedCount() const;
    std::optional<Box> InkedBox() const;

    // The surface as rows of text: '.' for white, '#' for black, 'o' for any other colour.
    std::vector<std::string> Picture() const;

private:
    // Calls paint(pixel, x) for each pixel of the span that is on the surface and inside the clip.
    template <class Paint>
    void ForEachPixel(RowSpan span, int32_t y, Paint paint);

    std::vector<uint32_t> pixels_;
};
