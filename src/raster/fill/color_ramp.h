// The steps in which an extrusion goes from one colour to another.
#pragma once

#include <array>
#include <cstdint>

#include "raster/device/device_info.h"

struct ColorRamp {
    using Channels = std::array<int32_t, 4>;

    int32_t steps = 0;  // 0: too short or too faint for a ramp.
    bool kcmy = false;  // The channels are inks rather than the bytes of the colour.
    Channels first{};
    Channels last{};
    DeviceColor lastColor = 0;  // As it was given.

    // For a step in 0..steps. Without steps, the last colour.
    DeviceColor ColorAt(int32_t step) const;
};

// The ramp that starts at `first` and ends at `last`, over an offset in 24.8 device units.
ColorRamp grRampSteps(const DeviceINFO& device, DeviceColor last, DeviceColor first, Point offset);
