// How the results of MCI devices, of reelbox and of our own players become exceptions.
#pragma once

#include <functional>

#include "media/mci_exception.h"
#include "platform/media/mci/mci_device.h"

// Applies a command to an open device. When it fails, the device is closed.
template <class Command>
decltype(auto) mciCommand(MediaHandle device, Command command) {
    try {
        return std::invoke(command, platform::MciDevice::FromId(device));
    } catch (const platform::MciFailure& failure) {
        throw MciEXPECTION(failure.error, device);
    }
}

// Whether the device would do it: 0 or the error that it would give. Never throws.
int32_t mciTestCommand(MediaHandle device, platform::MciFeature feature);

MediaHandle mciOpen(std::string_view type, std::string_view file = {});
void mciSeekTo(MediaHandle device, int32_t position, platform::MciFlags where);
// False when no such device is open.
bool mciStopClose(MediaHandle device);

// Throw unless the result tells of success.
void CheckPlayerResult(int32_t result);
void CheckReelboxResult(int32_t result);
