// What the kernel needs of a surface: a few facts about it, and the primitives that put pixels on it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/flags.h"
#include "raster/device/bitmaps.h"
#include "raster/device/ink.h"
#include "raster/device/region.h"

enum class DeviceFlag : uint16_t {
    Raster = 0x0001,  // The kernel rasterises its fills.
    CopiesBitmaps = 0x0006,
    FourChannels = 0x0008,  // With Raster: the top byte of a colour is a fourth channel.
    DrawsNoColor = 0x0200,  // Text in kNoColor is still handed to it.
    OffsetText = 0x1000,    // The current text effect draws away from the glyph.
    TrueColor = 0x4000,     // Not a screen: coordinates are not clamped, ramps are not limited.
    Windows = 0x2000,
};

class DeviceINFO {
public:
    DeviceINFO() = default;
    DeviceINFO(const DeviceINFO&) = delete;
    DeviceINFO& operator=(const DeviceINFO&) = delete;
    virtual ~DeviceINFO() = default;

    // The primitives. Coordinates are device pixels, the device origin included, and may be anything:
    // it is the primitive that clips (see DeviceCONTEXT::ForEachClipSpan).
    virtual void PutPixel(Point at, Ink ink) = 0;
    virtual void FillSpan(int32_t x1, int32_t x2, int32_t y, Ink ink) = 0;
    virtual void FillBox(const Box& box, Ink ink) = 0;
    virtual void PutMonoBitmap(Point at, const MonoBitmap& bitmap, Ink ink) = 0;
    virtual void PutImage(Point at, const ImageRecord& image, Ink ink) = 0;

    // Many spans at once, which lets a device work out its colour and its clipping once for all of them.
    virtual void FillSpans(std::span<const PixelRun> spans, Ink ink) {
        for (const auto [x1, x2, y] : spans) FillSpan(x1, x2, y, ink);
    }

    // A palette of 0x00RRGGBB entries in the form that PutImage wants it.
    virtual std::vector<uint32_t> ColorTable(std::span<const uint32_t> palette) {
        return {palette.begin(), palette.end()};
    }

    // The pixels that the primitives can change at present, in their coordinates. A clip region may be
    // far larger than the surface; the kernel spends no time on what lies outside this box.
    virtual Box SurfaceBox() const = 0;

    bool HasFourChannels() const {
        return deviceFlags.HasAll({DeviceFlag::Raster, DeviceFlag::FourChannels});
    }
    DeviceColor PaperColor() const { return HasFourChannels() ? ~DeviceColor{} : kDeviceWhite; }

    uint8_t bitsPerPixel = 0;
    uint8_t planes = 1;
    Flags<DeviceFlag> deviceFlags;
    int32_t width = 0;
    int32_t height = 0;
    std::optional<GREGION> clipRegion;  // None: 0..width - 1, 0..height - 1.
    uint16_t dpiX = 96;
    uint16_t dpiY = 96;
};
