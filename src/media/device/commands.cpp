/*
 * Turns the platform layer's MciFailure and the nonzero or negative result codes of players into
 * one exception type, MciEXPECTION, which holds the error number and can show its text to the
 * user.
 */
#include "media/device/commands.h"

#include "core/util/texts.h"
#include "platform/ui/dialogs.h"

using platform::MciDevice;
using platform::MciFailure;

namespace {

constexpr int kMediaErrorCaption = 0x1033;

}  // namespace

// Given a device, constructing the exception closes it, so whoever catches it must treat that
// handle as dead.
MciEXPECTION::MciEXPECTION(int32_t number, MediaHandle device) : number_(number) {
    if (device != kNoMedia) MciDevice::Close(device);
}

void MciEXPECTION::Report() const {
    platform::ShowMessageBox({.text = platform::MciErrorText(number_),
                              .caption = utilLoadString(kMediaErrorCaption),
                              .icon = platform::MessageBox::Icon::Exclamation});
}

// Avoids mciCommand, which would close the device on failure; asking must leave it open.
int32_t mciTestCommand(MediaHandle device, platform::MciFeature feature) {
    try {
        return MciDevice::FromId(device).Supports(feature) ? 0
                                                           : int32_t{platform::MCIERR_UNSUPPORTED_FUNCTION};
    } catch (const MciFailure& failure) {
        return failure.error;
    }
}

MediaHandle mciOpen(std::string_view type, std::string_view file) {
    try {
        return MciDevice::Open(type, file).Id();
    } catch (const MciFailure& failure) {
        throw MciEXPECTION(failure.error);
    }
}

void mciSeekTo(MediaHandle device, int32_t position, platform::MciFlags where) {
    mciCommand(device, [&](MciDevice& open) { open.Seek(position, where); });
}

bool mciStopClose(MediaHandle device) {
    return MciDevice::Close(device);
}

void CheckPlayerResult(int32_t result) {
    if (result != 0) throw MciEXPECTION(result);
}

// Errors come as negative numbers here, so -263 is thrown as 263, while positive results pass,
// unlike in CheckPlayerResult.
void CheckReelboxResult(int32_t result) {
    if (result < 0) throw MciEXPECTION(-result);
}
