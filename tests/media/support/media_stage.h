// What the tests of media stand on: a headless display, a window that notes what media tell it, a
// recording of the sound, and ways to make and recognise media.
#pragma once

#include <gmock/gmock.h>

#include "media/media.h"
#include "platform/media/sound/mixer.h"
#include "platform/ui/headless/headless_display.h"
#include "sample_media/flc_writer.h"
#include "sample_media/sound_writers.h"
#include "support/files.h"

using sample_media::Bytes;
using sample_media::Samples;

// Stands in for the play window.
class MediaListener : public platform::Window {
public:
    struct End {
        MediaHandle handle;
        int32_t code;
        uint32_t time;  // milliseconds since the window was made
    };

    MediaListener();
    int32_t OnMessage(const platform::Message& message) override;

    std::vector<End> ends;  // by either message
    std::vector<Rect> changes;
    std::vector<Point> clicks;
    std::function<void()> onChange;

private:
    uint32_t start_ = platform::TickCount();
};

enum class Road { Reelbox, Mci };
void PrintTo(Road road, std::ostream* out);

class MediaStage : public testing::Test {
protected:
    void Take(Road road);

    // Gives the file's path.
    std::string Write(std::string_view name, ByteSpan bytes) const;

    // Time passes as in the player: messages are pumped, and the media layer idles every 20 ms.
    void RunFor(uint32_t milliseconds);

    platform::HeadlessDisplay display{{320, 240}};
    MediaListener window;
    platform::SoundRecording recording;
    TempFolder folder;
};

class MediaOnRoad : public MediaStage, public testing::WithParamInterface<Road> {
protected:
    void SetUp() override { Take(GetParam()); }
};

// A file that the build has made.
std::string SampleMedia(std::string_view name);

// The number of the MciEXPECTION that the call throws, or 0.
int32_t ErrorOf(const std::function<void()>& call);

// Reads the eight bars of a test clip's frame, which may be stretched over `area`.
int FrameNumberOf(const platform::ImageView& picture, const Rect& area);

// The first millisecond that is clearly not silent, or -1.
int FirstLoudMillisecond(std::span<const platform::StereoSample> samples, int threshold = 4000);

// Every frame of a file as the ffmpeg program decodes it, in bytes of red, green and blue; and one of ours,
// of any depth.
Bytes DecodedByFfmpeg(const std::string& file);
void AppendRgb(const platform::ImageView& picture, Bytes& out);
// Has the ffmpeg program write a file.
void RunFfmpeg(const std::string& arguments);

// The rows of an 8-bit picture without their padding.
Bytes IndicesOf(const platform::ImageView& picture);

// A copy with a few bytes changed, and perhaps cut short, the same for the same seed.
Bytes Damaged(Bytes bytes, uint32_t seed, size_t spared = 0);
