#include "raster/device/mapping.h"

#include <cstdlib>
#include <limits>

namespace {

// One axis of the mapping. Every result stops at the 32-bit limits.
struct AxisMapping {
    int32_t deviceOrigin = 0;
    int32_t windowOrg = 0;
    int32_t viewportOrg = 0;
    int32_t windowExt = 1;
    int32_t viewportExt = 1;

    int32_t ToSubpixels(int32_t logical) const {
        // Beyond this the result is out of range whatever the window extent, and 64 bits would overflow.
        constexpr int64_t kLimit = int64_t{1} << 54;
        int64_t scaled =
            std::clamp((int64_t{logical} - windowOrg) * viewportExt, -kLimit, kLimit) * kOnePixel;
        if (windowExt != 1) scaled = windowExt == 0 ? 0 : scaled / windowExt;
        return Saturate32(scaled + (int64_t{viewportOrg} + deviceOrigin) * kOnePixel);
    }
    bool MapsUnitsToPixels() const { return windowExt == 1 && viewportExt == 1; }
    // Where MapsUnitsToPixels, what ToSubpixels adds to logical * kOnePixel.
    int64_t UnitOffset() const { return (int64_t{viewportOrg} + deviceOrigin - windowOrg) * kOnePixel; }
    int32_t ToPixel(int32_t logical) const {
        const int32_t distance = Saturate32(int64_t{logical} - windowOrg);
        return Saturate32(int64_t{gkMulDivRound(distance, viewportExt, windowExt)} + viewportOrg);
    }
    int32_t ToLogical(int32_t pixel) const {
        const int32_t distance = Saturate32(int64_t{pixel} - viewportOrg);
        return Saturate32(int64_t{gkMulDivRound(distance, windowExt, viewportExt)} + windowOrg);
    }
    int32_t Scale(int32_t length) const { return gkMulDivRound(length, viewportExt, windowExt); }
    int64_t UnitsPerPixel() const { return std::abs(int64_t{gkMulDiv(windowExt, 1, viewportExt)}); }
    bool Reversed() const { return (windowExt < 0) != (viewportExt < 0); }
};

AxisMapping Horizontal(const DeviceCONTEXT& d) {
    if (!d.mappingOn) return {d.deviceOriginX};
    return {d.deviceOriginX, d.windowOrgX, d.viewportOrgX, d.windowExtX, d.viewportExtX};
}

AxisMapping Vertical(const DeviceCONTEXT& d) {
    if (!d.mappingOn) return {d.deviceOriginY};
    return {d.deviceOriginY, d.windowOrgY, d.viewportOrgY, d.windowExtY, d.viewportExtY};
}

Point DeviceOrigin(const DeviceCONTEXT& device) {
    return {device.deviceOriginX, device.deviceOriginY};
}

// Maps each point of `from` to the same place of `to`, which may be the same points, and calls
// mapped(Point) with it.
template <class Mapped>
[[gnu::always_inline]] inline void MapToSubpixels(const DeviceCONTEXT& device, std::span<const Point> from,
                                                  std::span<Point> to, Mapped mapped) {
    const AxisMapping horizontal = Horizontal(device);
    const AxisMapping vertical = Vertical(device);
    // A unit of one pixel both ways, as most devices map, is a shift and one sum per coordinate: with both
    // extents 1, (logical - windowOrg) lies below 2^33 and nothing is clamped or divided, and the offsets
    // of both origins add up exactly in 64 bits.
    if (horizontal.MapsUnitsToPixels() && vertical.MapsUnitsToPixels()) {
        const int64_t offsetX = horizontal.UnitOffset();
        const int64_t offsetY = vertical.UnitOffset();
        for (size_t i = 0; i < from.size(); ++i) {
            to[i] = {Saturate32(int64_t{from[i].x} * kOnePixel + offsetX),
                     Saturate32(int64_t{from[i].y} * kOnePixel + offsetY)};
            mapped(to[i]);
        }
        return;
    }
    for (size_t i = 0; i < from.size(); ++i) {
        to[i] = {horizontal.ToSubpixels(from[i].x), vertical.ToSubpixels(from[i].y)};
        mapped(to[i]);
    }
}

}  // namespace

Point gkLPtoDPFixed(const DeviceCONTEXT& device, Point point) {
    return {Horizontal(device).ToSubpixels(point.x), Vertical(device).ToSubpixels(point.y)};
}

void gkLPtoDPFixed(const DeviceCONTEXT& device, std::span<Point> points) {
    MapToSubpixels(device, points, points, [](Point) {});
}

Box gkLPtoDPFixed(const DeviceCONTEXT& device, std::span<const Point> from, std::span<Point> to) {
    if (from.empty()) return {};
    // The box is taken as the points come, rather than in a pass of its own over them once mapped. It
    // starts as no box at all, which the first point replaces.
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    Box box{kMost, kMost, kLeast, kLeast};
    MapToSubpixels(device, from, to, [&box](Point point) { box = box.Including(point); });
    return box;
}

Point gkLPtoDP(const DeviceCONTEXT& device, Point point) {
    return gkLPtoDPNoOrigin(device, point) + DeviceOrigin(device);
}

void gkLPtoDP(const DeviceCONTEXT& device, std::span<Point> points) {
    for (Point& point : points) point = gkLPtoDP(device, point);
}

Box gkLPtoDP(const DeviceCONTEXT& device, const Box& corners) {
    return Box::Between(gkLPtoDP(device, corners.First()), gkLPtoDP(device, corners.Last()));
}

Point gkLPtoDPNoOrigin(const DeviceCONTEXT& device, Point point) {
    return {Horizontal(device).ToPixel(point.x), Vertical(device).ToPixel(point.y)};
}

Point gkDPtoLP(const DeviceCONTEXT& device, Point pixel) {
    return {Horizontal(device).ToLogical(pixel.x), Vertical(device).ToLogical(pixel.y)};
}

int32_t gkScaleWidth(const DeviceCONTEXT& device, int32_t width) {
    return Horizontal(device).Scale(width);
}

int32_t gkScaleHeight(const DeviceCONTEXT& device, int32_t height) {
    return Vertical(device).Scale(height);
}

Point UnitsPerPixel(const DeviceCONTEXT& device) {
    return SaturatedPoint(Horizontal(device).UnitsPerPixel(), Vertical(device).UnitsPerPixel());
}

int32_t gkAverageScale(const DeviceCONTEXT& device) {
    return Saturate32((Horizontal(device).UnitsPerPixel() + Vertical(device).UnitsPerPixel()) >> 1);
}

bool MappingMirrors(const DeviceCONTEXT& device) {
    return Horizontal(device).Reversed() != Vertical(device).Reversed();
}

Box LogicalBoxAround(const DeviceCONTEXT& device, const Box& pixels) {
    const Box wider = pixels.Moved(-DeviceOrigin(device)).Inflated(1, 1);
    return Box::Between(gkDPtoLP(device, wider.First()), gkDPtoLP(device, wider.Last())).Ordered();
}

Box gkGetClipBox(const DeviceCONTEXT& device, ClipBoxUnits units) {
    const Box box = device.ClipBox();
    if (units == ClipBoxUnits::DevicePixels) return box;
    if (units == ClipBoxUnits::FromDeviceOrigin) return box.Moved(-DeviceOrigin(device));
    return LogicalBoxAround(device, box).Inflated(-1, -1);
}
