// The sound functions of reelbox.h.
#include "platform/media/mci/mci_codes.h"
#include "reelbox/sound_graph.h"

using platform::PlayRequest;
using platform::WindowHandle;

namespace {

SoundTable& Sounds() {
    return SoundTable::Instance();
}

// The exported functions count time in tenths of a second and SoundGRAPH in seconds, so a position
// of 25 becomes 2.5 here.
double SecondsOf(int32_t tenths) {
    return tenths * 0.1;
}

int32_t TenthsOf(double seconds) {
    return Truncate32(seconds * 10);
}

// An absent from or to leaves that side of the sound's range as it was; the graph runs in either
// case.
void Play(SoundGRAPH& sound, const PlayRequest& request) {
    sound.Pause();  // so that it starts once, with all that follows in place
    if (request.from) sound.SetCurrentPosition(SecondsOf(*request.from));
    if (request.to) sound.SetStopTime(SecondsOf(*request.to));
    sound.Run();
}

}  // namespace

int32_t AMOpenSound(const char* file, int32_t* handle) {
    // A file that cannot be rendered makes the lambda return null instead of a sound.
    return Sounds().Open(handle, [&] {
        std::unique_ptr<SoundGRAPH> sound = SoundGRAPH::Create(file ? file : "");
        return sound->Render() ? std::move(sound) : nullptr;
    });
}

int32_t AMCloseSound(int32_t handle) {
    return Sounds().Close(handle);
}

// Opens the file and plays it in one call. Nothing here closes the sound, even after a wait, so
// the caller ends it with AMCloseSound. The handle pointer must not be null, because the sound
// just opened is found again through it.
int32_t AMTestSound(WindowHandle notify, const char* file, int32_t start, int32_t stop, uint32_t flags,
                    uint32_t message, int32_t* handle) {
    if (AMOpenSound(file, handle) < 0) return kReelboxFailed;
    const PlayRequest request = PlayRequest::FromFlags(start, stop, flags, notify);
    return Sounds().With(*handle, [&](SoundGRAPH& sound) {
        // The notify window is set before Play, so that it is in place when the graph starts. A
        // caller that waits gets none, since the return itself tells of the end.
        if (!request.wait) sound.SetNotifyWindow(notify, message, *handle);
        Play(sound, request);
        if (request.wait) sound.WaitForCompletion();
    });
}

int32_t ReelboxSound(WindowHandle notify, const char* file, int32_t start, int32_t stop, uint32_t flags,
                     uint32_t message, int32_t* handle) {
    return AMTestSound(notify, file, start, stop, flags, message, handle);
}

// Plays a sound that is open already. Unlike AMTestSound, it sets the notify window whatever the
// flags say and does not wait for the end.
int32_t ReelboxSoundID(WindowHandle notify, int32_t handle, int32_t start, int32_t stop, uint32_t flags,
                       uint32_t message) {
    return Sounds().With(handle, [&](SoundGRAPH& sound) {
        sound.SetNotifyWindow(notify, message, handle);
        Play(sound, PlayRequest::FromFlags(start, stop, flags, notify));
    });
}

// The last argument is ignored. The graph is neither paused nor started by the seek.
int32_t AMSeekSound(int32_t handle, int32_t position, uint32_t) {
    return Sounds().With(handle, [&](SoundGRAPH& sound) { sound.SetCurrentPosition(SecondsOf(position)); });
}

int32_t AMPauseSound(int32_t handle) {
    return Sounds().With(handle, &SoundGRAPH::Pause);
}

int32_t AMResumeSound(int32_t handle) {
    return Sounds().With(handle, &SoundGRAPH::Run);
}

int32_t AMGetSoundIdLength(int32_t handle, int32_t* length) {
    return Sounds().With(handle, [&](SoundGRAPH& sound) { *length = TenthsOf(sound.GetDuration()); });
}

int32_t AMGetSoundLength(const char* file, int32_t* length) {
    // The handle never leaves this function, so the sound has to be closed here: nobody else would
    // know its number.
    int32_t handle = kReelboxNoHandle;
    if (AMOpenSound(file, &handle) < 0) return kReelboxFailed;
    AMGetSoundIdLength(handle, length);
    return AMCloseSound(handle);
}

int32_t AMGetSoundCurPos(int32_t handle, int32_t* position) {
    return Sounds().With(handle,
                         [&](SoundGRAPH& sound) { *position = TenthsOf(sound.GetCurrentPosition()); });
}
