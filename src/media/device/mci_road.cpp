// Videos through the MCI devices.
#include "media/device/anim_road.h"
#include "media/device/commands.h"

using platform::MciDevice;
using platform::MciFeature;
using platform::MediaStream;
using platform::WindowHandle;
using platform::WindowRenderer;

namespace {

// A 64-bit constant, so the multiplication by a 32-bit speed in Play can't overflow before
// Saturate32 narrows it.
constexpr int64_t kSpeedOfOnePercent = 10;

// The decltype(auto) of mciCommand keeps the reference, so callers change the device's own
// renderer and not a copy. A stale handle throws here. Only this lookup runs inside mciCommand;
// the calls made on the result run outside it.
WindowRenderer& VideoOf(MediaHandle anim) {
    return mciCommand(anim, &MciDevice::Video);
}

void ApplyOptions(MciDevice& device, const AnimOptions& options) {
    platform::VideoWindow& window = device.Video().Window();
    window.SetOwner(options.parent);
    window.SetStyle(options.style);
    if (options.rect) window.Place(*options.rect);
    if (options.noAudio) device.Mute(MediaStream::Sound);
    if (options.noVideo) device.Mute(MediaStream::Video);
    if (!options.ownWindow) device.KeepWindowHidden();
}

class MciVideos final : public AnimRoad {
public:
    MediaHandle Open(const std::string& file, AnimKind kind, const AnimOptions& options) const override {
        const MediaHandle anim = mciOpen(kind == AnimKind::Avi ? "avivideo" : "mpegvideo", file);
        // The device is already open at this point. Setting it up inside mciCommand means that an
        // MciFailure in any step closes it again before the exception leaves, so no handle is
        // lost.
        mciCommand(anim, [&](MciDevice& device) {
            ApplyOptions(device, options);
            // The format comes before Cue and before positions are used, since it decides what
            // their numbers mean. A device without frame support keeps its own format.
            if (mciTestCommand(anim, MciFeature::FrameTimeFormat) == 0)
                device.SetTimeFormat(platform::MciTimeFormat::Frames);
            if (mciTestCommand(anim, MciFeature::Cue) == 0) device.Cue(0);
        });
        return anim;
    }
    bool Close(MediaHandle anim) const override { return mciStopClose(anim); }

    void Play(MediaHandle anim, const PlayRequest& request, int32_t speed) const override {
        mciCommand(anim, [&](MciDevice& device) {
            // Speed 0 leaves the device's present speed alone. Otherwise 150 percent is sent as
            // 1500.
            if (speed != 0) device.SetSpeed(Saturate32(speed * kSpeedOfOnePercent));
            device.Play(request);
        });
    }
    void Pause(MediaHandle anim) const override { mciCommand(anim, &MciDevice::Pause); }
    void Resume(MediaHandle anim) const override { mciCommand(anim, &MciDevice::Resume); }
    void Seek(MediaHandle anim, int32_t frame, platform::MciFlags where) const override {
        mciSeekTo(anim, frame, where);
    }
    int32_t Length(MediaHandle anim) const override { return mciCommand(anim, &MciDevice::Length); }
    int32_t Position(MediaHandle anim) const override { return mciCommand(anim, &MciDevice::Position); }

    Rect PictureRect(MediaHandle anim) const override { return Rect::Of(VideoOf(anim).VideoSize()); }
    void SetPictureRect(MediaHandle anim, const Rect& rect) const override {
        VideoOf(anim).SetDestination(rect);
    }
    void Update(MediaHandle anim, platform::Canvas& canvas, const Rect& rect) const override {
        platform::DrawPicture(canvas, rect, VideoOf(anim).Frame());
    }
    void Capture(MediaHandle anim, int32_t frame, platform::Canvas& canvas) const override {
        // The video stays cued at this frame afterwards; the former position isn't restored.
        mciCommand(anim, [&](MciDevice& device) { device.Cue(frame); });
        Update(anim, canvas, PictureRect(anim));
    }
    void SetWriteBackPtr(MediaHandle anim, int32_t* word) const override { VideoOf(anim).SetFrameFlag(word); }

    WindowHandle DestWindow(MediaHandle anim) const override {
        // Asking has a side effect: the video's window is realised before the target is read.
        VideoOf(anim).Window().Realize();
        return VideoOf(anim).Target();
    }
    void SetDestWindow(MediaHandle anim, WindowHandle handle, bool show,
                       const std::string& caption) const override {
        platform::Window* window = platform::Window::FromHandle(handle);
        // Passing anim makes the exception close the video, so an unknown window handle costs the
        // caller the open video too.
        if (!window) throw MciEXPECTION(platform::MCIERR_NO_WINDOW, anim);
        window->Show(show);
        window->SetText(caption);
        VideoOf(anim).SetTarget(handle);
    }
};

}  // namespace

// Built on the first call and shared by all callers. It holds no state of its own; the handle
// passed to each method tells which video is meant.
const AnimRoad& MciRoad() {
    static const MciVideos road;
    return road;
}
