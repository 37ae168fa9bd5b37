// The numbers of the media control interface. Scripts and callers of the media libraries see them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/flags.h"
#include "platform/ui/message.h"

namespace platform {

// 0 is success.
enum MciError : int32_t {
    MCIERR_INVALID_DEVICE_ID = 257,
    MCIERR_UNRECOGNIZED_COMMAND = 261,
    MCIERR_HARDWARE = 262,
    MCIERR_CANNOT_LOAD_DRIVER = 266,
    MCIERR_UNSUPPORTED_FUNCTION = 274,
    MCIERR_FILE_NOT_FOUND = 275,
    MCIERR_DEVICE_NOT_READY = 276,
    MCIERR_EXTENSION_NOT_FOUND = 281,
    MCIERR_OUTOFRANGE = 282,
    MCIERR_BAD_TIME_FORMAT = 293,
    MCIERR_INVALID_FILE = 296,
    MCIERR_NO_WINDOW = 346,
};

// A sentence in the user's language, for any number. GBK.
std::string MciErrorText(int32_t number);

// The wParam of MM_MCINOTIFY.
enum MciNotifyCode : int32_t {
    MCI_NOTIFY_SUCCESSFUL = 1,
    MCI_NOTIFY_FAILURE = 8,
};

enum class MciFlag : uint32_t {
    Notify = 0x1,
    Wait = 0x2,
    From = 0x4,
    To = 0x8,
    SeekToStart = 0x100,
    SeekToEnd = 0x200,
    OwnWindow = 0x100,      // opening
    Source = 0x20000,       // which rectangle of a picture
    Destination = 0x40000,  //
    WindowState = 0x40000,  // what to set of a window
    WindowText = 0x80000,   //
};
using MciFlags = Flags<MciFlag>;

// A request to play. Positions are in the units of whatever plays.
struct PlayRequest {
    std::optional<int32_t> from;               // else from where the medium stands
    std::optional<int32_t> to;                 // else to its end
    WindowHandle notify = WindowHandle::None;  // is told of the end
    bool wait = false;                         // return only at the end

    // The same request as the exported functions take it, and back.
    static PlayRequest FromFlags(int32_t from, int32_t to, uint32_t bits, WindowHandle notify) {
        const MciFlags flags = MciFlags::FromBits(bits);
        return {flags.Has(MciFlag::From) ? std::optional(from) : std::nullopt,
                flags.Has(MciFlag::To) ? std::optional(to) : std::nullopt, notify, flags.Has(MciFlag::Wait)};
    }
    uint32_t FlagBits() const {
        MciFlags flags;
        flags.Set(MciFlag::Notify, notify != WindowHandle::None);
        flags.Set(MciFlag::Wait, wait);
        flags.Set(MciFlag::From, from.has_value());
        flags.Set(MciFlag::To, to.has_value());
        return flags.Bits();
    }
};

}  // namespace platform
