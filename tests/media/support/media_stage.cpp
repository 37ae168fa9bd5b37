/*
 * Carries out the support that media tests share: a window that records what media report, a clock
 * loop that drives playing, and helpers that make, decode and damage media files. Messages reach
 * the listener while RunFor pumps them, and the tests read its lists afterwards. The ffmpeg
 * helpers give an independent decoding, laid out in the same bytes as AppendRgb gives, so the two
 * can be compared whole.
 */
#include "media/support/media_stage.h"

#include <random>

#include "reelbox/reelbox.h"

using namespace std::chrono_literals;

MediaListener::MediaListener() {
    Create({.style = {platform::WindowStyle::Popup, platform::WindowStyle::Visible},
            .rect = {20, 10, 300, 230}});
}

int32_t MediaListener::OnMessage(const platform::Message& message) {
    const uint32_t time = platform::TickCount() - start_;
    int32_t event = 0, unused = 0;
    switch (message.id) {
        case platform::MM_MCINOTIFY: ends.push_back({message.lParam, message.wParam, time}); return 0;
        case platform::WM_LBUTTONDOWN: clicks.push_back(message.point); return 0;
        case WM_GRAPHEVENT:
            // One message may stand for several queued events, so the queue is read until it gives
            // a negative result.
            while (AMGetEventByLParam(message.lParam, &event, &unused, &unused) >= 0) {
                ends.push_back({message.lParam, event, time});
            }
            return 0;
        case WM_FRAMECHANGED:
            // Noted before the hook runs, so the hook finds its own change in the list.
            changes.push_back(message.area);
            if (onChange) onChange();
            return 0;
        default: return Window::OnMessage(message);
    }
}

void PrintTo(Road road, std::ostream* out) {
    *out << (road == Road::Reelbox ? "Reelbox" : "Mci");
}

void MediaStage::Take(Road road) {
    if (road == Road::Reelbox) {
        // On failure this returns from Take alone, before the support is set.
        ASSERT_EQ(AMRegMyFilter(nullptr), 0);
    }
    mediaSetSupport({mediaAnswered(road == Road::Reelbox), road == Road::Reelbox});
}

std::string MediaStage::Write(std::string_view name, ByteSpan bytes) const {
    WriteHostFile(folder / name, bytes);
    return folder / name;
}

void MediaStage::RunFor(uint32_t milliseconds) {
    const platform::Duration end = platform::Now() + std::chrono::milliseconds(milliseconds);
    while (platform::Now() < end) {
        // Stops at the next 20 ms or at the end, whichever is sooner: 50 ms go as 20, 20 and 10.
        platform::PumpMessages(std::min<platform::Duration>(platform::Now() + 20ms, end));
        mediaIdle();
        // Delivers what idling has just posted, so that it is noted before RunFor returns.
        platform::PumpMessages();
    }
}

std::string SampleMedia(std::string_view name) {
    return SAMPLE_MEDIA_DIR "/" + std::string(name);
}

int32_t ErrorOf(const std::function<void()>& call) {
    try {
        call();
        return 0;
    } catch (const MciEXPECTION& error) {
        return error.Number();
    }
}

int FrameNumberOf(const platform::ImageView& picture, const Rect& area) {
    int number = 0;
    for (int bar = 0; bar < 8; ++bar) {
        // The middle of each eighth: 160 pixels wide gives 10, 30 and so on to 150. Bar 0 is the
        // lowest bit, so bars 0 and 2 lit make 5.
        const Point middle{area.left + (2 * bar + 1) * area.Width() / 16, area.Center().y};
        number |= (picture.Pixel(middle).Green() > 128) << bar;
    }
    return number;
}

int FirstLoudMillisecond(std::span<const platform::StereoSample> samples, int threshold) {
    // Looks at the left channel only.
    const auto loud =
        std::ranges::find_if(samples, [&](auto sample) { return std::abs(sample.left) > threshold; });
    return loud == samples.end() ? -1
                                 : static_cast<int>((loud - samples.begin()) * 1000 / platform::kSampleRate);
}

void RunFfmpeg(const std::string& arguments) {
    EXPECT_EQ(std::system(("ffmpeg -nostdin -v error -y " + arguments).c_str()), 0) << arguments;
}

Bytes DecodedByFfmpeg(const std::string& file) {
    const TempFolder folder;
    const std::string raw = folder / "frames";
    // Passthrough neither repeats nor drops frames to suit their timing, and raw video has no
    // headers, so the frames lie end to end.
    RunFfmpeg("-i '" + file + "' -vsync passthrough -f rawvideo -pix_fmt rgb24 '" + raw + "'");
    return ReadHostFile(raw);
}

void AppendRgb(const platform::ImageView& picture, Bytes& out) {
    for (int32_t y = 0; y < picture.Extent().height; ++y) {
        for (int32_t x = 0; x < picture.Extent().width; ++x) {
            const platform::Color color = picture.Pixel({x, y});
            out.insert(out.end(), {color.Red(), color.Green(), color.Blue()});
        }
    }
}

Bytes IndicesOf(const platform::ImageView& picture) {
    Bytes indices;
    for (int32_t y = 0; y < picture.Extent().height; ++y) {
        indices.insert(indices.end(), picture.Row(y).begin(), picture.Row(y).end());
    }
    return indices;
}

Bytes Damaged(Bytes bytes, uint32_t seed, size_t spared) {
    std::mt19937 random(seed);
    // Needs more bytes than are spared, or the remainder would be by zero.
    const auto place = [&] { return spared + random() % (bytes.size() - spared); };
    // Half the changes are random bytes; the rest are 0 or 255, the extremes of a field.
    for (int i = 0; i < 4; ++i) bytes[place()] = random() % 2 ? random() : 0xFF * (random() % 2);
    if (random() % 4 == 0) bytes.resize(place());
    return bytes;
}
