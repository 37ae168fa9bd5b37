/*
 * Works out how an extrusion's colour changes along its depth. grRampSteps splits both end colours
 * into the same kind of channels, inks or bytes, and derives the number of steps from length,
 * colour difference and device. ColorAt then blends the channels for one step and packs them
 * again.
 */
#include "raster/fill/color_ramp.h"

#include <algorithm>
#include <cstdlib>

#include "raster/math/fixed.h"

namespace {

constexpr int kByteBits = 8;
constexpr int kInkBits = 7;
constexpr int32_t kFullInk = (1 << kInkBits) - 1;

constexpr int32_t kMostScreenSteps = 64;
constexpr int32_t kMostStepsWithFewColors = 32;

ColorRamp::Channels Unpack(DeviceColor color, int bits) {
    ColorRamp::Channels channels;
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i] = Wrap32(color >> (i * bits) & ((1u << bits) - 1));
    return channels;
}

ColorRamp::Channels InksOf(DeviceColor color) {
    if (color & kKcmyColor) return Unpack(color, kInkBits);
    const auto bytes = Unpack(color, kByteBits);
    // Halving brings a byte to the 0..127 of an ink, and the part common to c, m and y becomes k.
    // Bytes 255, 0, 0 give c 0, m 127, y 127 and k 0.
    const int32_t c = kFullInk - bytes[0] / 2, m = kFullInk - bytes[1] / 2, y = kFullInk - bytes[2] / 2;
    const int32_t k = std::min({c, m, y});
    return {k, c - k, m - k, y - k};
}

// A step is three pixels long; two on a very short ramp, and 1/300 inch on a very fine device.
int64_t StepsForLength(int64_t pixels, int32_t dpi) {
    constexpr int kShortRamp = 6;
    constexpr int kFinestOrdinaryDpi = 900;
    constexpr int kStepsPerInch = 300;
    if (pixels < kShortRamp) return pixels / 2;
    return dpi <= kFinestOrdinaryDpi ? pixels / 3 : pixels * kStepsPerInch / dpi;
}

}  // namespace

DeviceColor ColorRamp::ColorAt(int32_t step) const {
    if (steps == 0) return lastColor;
    DeviceColor color = kcmy ? kKcmyColor : 0;
    for (size_t i = 0; i < first.size(); ++i) {
        // Dividing once, over a sum that is not negative for steps in range, rounds falling
        // channels down like rising ones: from 10 to 0 in 4 steps, step 1 gives 30 / 4 = 7.
        const auto channel = static_cast<uint32_t>((first[i] * steps + (last[i] - first[i]) * step) / steps);
        color |= channel << (i * (kcmy ? kInkBits : kByteBits));
    }
    return color;
}

ColorRamp grRampSteps(const DeviceINFO& device, DeviceColor last, DeviceColor first, Point offset) {
    ColorRamp ramp{.lastColor = last};
    ramp.kcmy = ((first | last) & kKcmyColor) && !device.deviceFlags.Has(DeviceFlag::Raster);
    const auto channelsOf = [&](DeviceColor color) {
        return ramp.kcmy ? InksOf(color) : Unpack(color & device.PaperColor(), kByteBits);
    };
    ramp.first = channelsOf(first);
    ramp.last = channelsOf(last);

    int32_t shades = 0;
    for (size_t i = 0; i < ramp.first.size(); ++i)
        shades = std::max(shades, std::abs(ramp.last[i] - ramp.first[i]));
    const int64_t x = std::abs(int64_t{offset.x});
    const int64_t y = std::abs(int64_t{offset.y});
    // Length is estimated as the longer side plus half the shorter: 4 by 6 pixels count as 8.
    const int64_t pixels = (std::max(x, y) + std::min(x, y) / 2) / kOnePixel;
    if (pixels == 0 || shades == 0) return ramp;

    // More steps than shades would repeat colours. Here shades is at least 1, as std::clamp needs
    // its bounds in order.
    ramp.steps = Wrap32(std::clamp<int64_t>(StepsForLength(pixels, device.dpiX), 1, shades));
    if (!device.deviceFlags.Has(DeviceFlag::TrueColor)) {
        ramp.steps =
            std::min(ramp.steps, device.bitsPerPixel < 8 ? kMostStepsWithFewColors : kMostScreenSteps);
    }
    return ramp;
}
