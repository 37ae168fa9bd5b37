// The sound and CD functions of media.h.
#include "media/device/commands.h"
#include "media/media.h"
#include "platform/text/gbk.h"
#include "reelbox/reelbox.h"

using platform::MciDevice;
using platform::MciTimeFormat;

namespace {

// Callers count sound positions in tenths of a second, while MCI is set to milliseconds.
constexpr int32_t kMillisecondsInTenth = 100;
// An audio CD has at most 99 tracks.
constexpr int32_t kLastPossibleTrack = 99;

// A CD is an MCI device even while sounds go through reelbox, so the handle tells the road.
bool InReelbox(MediaHandle sound) {
    // Handles from kReelboxFirstSound upwards belong to reelbox. kNoMedia is ruled out by name, so
    // it goes to the MCI branch whatever its number.
    return sound >= kReelboxFirstSound && sound != kNoMedia;
}

// Searches the upper-cased name for the extension at any place but the very start, so "a.wav" and
// "a.wav.bak" both match and a bare ".wav" doesn't. Anything unmatched throws before a device is
// opened.
std::string_view SoundDeviceType(const std::string& file) {
    const std::string name = platform::ToUpper(file);
    const auto holds = [&](std::string_view extension) {
        const size_t position = name.find(extension);
        return position != std::string::npos && position > 0;
    };
    if (holds(".WAV")) return "waveaudio";
    if (holds(".MID") || holds(".RMI")) return "sequencer";
    throw MciEXPECTION(platform::MCIERR_EXTENSION_NOT_FOUND);
}

// 15 tenths become 1500. The product is made in 64 bits and then clamped, so 30000000 tenths give
// 2147483647 and not a wrapped negative number.
int32_t MillisecondsOf(int32_t tenths) {
    return Saturate32(int64_t{tenths} * kMillisecondsInTenth);
}

// A CD may have been counting tracks.
template <class Command>
auto InMilliseconds(MediaHandle sound, Command command) {
    // Sets the format before every command, because mediaPlayCD leaves its device counting in
    // tracks. Both steps run inside mciCommand, so a failure in either closes the device.
    return mciCommand(sound, [&](MciDevice& device) {
        device.SetTimeFormat(MciTimeFormat::Milliseconds);
        return std::invoke(command, device);
    });
}

// Takes the request by value, so the conversion doesn't touch the caller's. Missing bounds stay
// missing and don't become 0.
void PlayThroughMci(MediaHandle sound, PlayRequest request) {
    if (request.from) request.from = MillisecondsOf(*request.from);
    if (request.to) request.to = MillisecondsOf(*request.to);
    InMilliseconds(sound, [&](MciDevice& device) { device.Play(request); });
}

// Turns any error into 0, so callers can't tell a failed question from a true 0. The MCI branches
// throw instead.
template <class Argument>
int32_t AskReelbox(int32_t (*question)(Argument, int32_t*), Argument about) {
    int32_t answer = 0;
    return question(about, &answer) < 0 ? 0 : answer;
}

}  // namespace

MediaHandle mediaOpenSound(const std::string& file) {
    if (!mediaSoundUsesActiveMovie()) return mciOpen(SoundDeviceType(file), file);
    MediaHandle sound = kNoMedia;
    CheckReelboxResult(AMOpenSound(file.c_str(), &sound));
    return sound;
}

MediaHandle mediaPlaySound(const std::string& file, const PlayRequest& request) {
    MediaHandle sound = kNoMedia;
    if (mediaSoundUsesActiveMovie()) {
        CheckReelboxResult(AMTestSound(request.notify, file.c_str(), request.from.value_or(0),
                                       request.to.value_or(0), request.FlagBits(), WM_GRAPHEVENT, &sound));
    } else {
        sound = mediaOpenSound(file);
        // If playing fails, mciCommand has closed the new device before the exception leaves, so
        // the lost handle leaks nothing.
        PlayThroughMci(sound, request);
    }
    return sound;
}

void mediaPlaySoundId(MediaHandle sound, const PlayRequest& request) {
    // Only the bounds and the notify target are carried over; other settings of the request don't
    // reach MCI.
    if (!InReelbox(sound)) return PlayThroughMci(sound, {request.from, request.to, request.notify});
    CheckReelboxResult(ReelboxSoundID(request.notify, sound, request.from.value_or(0), request.to.value_or(0),
                                      request.FlagBits(), WM_GRAPHEVENT));
}

void mediaSeekSound(MediaHandle sound, int32_t position) {
    // Reelbox gets the position as the caller gave it; only the MCI branch converts.
    if (InReelbox(sound)) return CheckReelboxResult(AMSeekSound(sound, position, 0));
    InMilliseconds(sound,
                   [&](MciDevice& device) { device.Seek(MillisecondsOf(position), platform::MciFlag::To); });
}

void mediaPauseSound(MediaHandle sound) {
    InReelbox(sound) ? CheckReelboxResult(AMPauseSound(sound)) : mciCommand(sound, &MciDevice::Pause);
}

void mediaResumeSound(MediaHandle sound) {
    InReelbox(sound) ? CheckReelboxResult(AMResumeSound(sound)) : mciCommand(sound, &MciDevice::Resume);
}

void mediaCloseSound(MediaHandle sound) {
    if (InReelbox(sound)) {
        AMCloseSound(sound);
    } else {
        mciStopClose(sound);
    }
}

int32_t mediaGetSoundLength(const std::string& file) {
    if (mediaSoundUsesActiveMovie()) return AskReelbox(AMGetSoundLength, file.c_str());
    const MediaHandle sound = mediaOpenSound(file);
    const int32_t length = mediaGetSoundIdLength(sound);
    // Closes the device opened just for this question. If the question throws, mciCommand has
    // closed it already.
    mciStopClose(sound);
    return length;
}

int32_t mediaGetSoundIdLength(MediaHandle sound) {
    if (InReelbox(sound)) return AskReelbox(AMGetSoundIdLength, sound);
    // Whole division drops the rest: 1999 milliseconds count as 19 tenths.
    return InMilliseconds(sound, &MciDevice::Length) / kMillisecondsInTenth;
}

int32_t mediaGetSoundPos(MediaHandle sound) {
    if (InReelbox(sound)) return AskReelbox(AMGetSoundCurPos, sound);
    return InMilliseconds(sound, &MciDevice::Position) / kMillisecondsInTenth;
}

MediaHandle mediaOpenCD() {
    return mciOpen("cdaudio");
}

void mediaPlayCD(MediaHandle cd, const PlayRequest& request) {
    // A track number is the low byte of a position, and must not spill into the minutes.
    const auto startOf = [](int64_t track) {
        // Keeps the number within 0 to 100, which fits the low byte. 100 is allowed as the end
        // after track 99.
        return Wrap32(std::clamp<int64_t>(track, 0, kLastPossibleTrack + 1));
    };
    PlayRequest tracks{.notify = request.notify};
    if (request.from) tracks.from = startOf(*request.from);
    // Play stops where the end position starts, so to include track 5 the end is the start of
    // track 6. The sum is made in 64 bits, so the largest int32_t can't overflow.
    if (request.to) tracks.to = startOf(int64_t{*request.to} + 1);
    mciCommand(cd, [&](MciDevice& device) {
        device.SetTimeFormat(MciTimeFormat::Tmsf);
        device.Play(tracks);
    });
}

MediaHandle mediaOpenPlayCD(const PlayRequest& request) {
    const MediaHandle cd = mediaOpenCD();
    mediaPlayCD(cd, request);
    return cd;
}
