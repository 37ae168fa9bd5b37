// make_sample_media FOLDER: writes the sample animation and sounds that the ffmpeg program cannot make.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/files/file.h"
#include "platform/files/path.h"
#include "sample_media/flc_writer.h"
#include "sample_media/sound_writers.h"

using namespace sample_media;

namespace {

// A shaded ball that bounces on magenta, for titles to make transparent.
Bytes BouncingBall() {
    constexpr Size kSize{96, 120};
    constexpr int kFrames = 24, kShades = 32;
    constexpr double kRadius = 24;
    // Magenta comes first, so index 0 is the background and the shades are 1 to 32. The darkest is
    // 162, 34, 5.
    platform::Palette colors{{255, 0, 255}};
    for (int shade = 0; shade < kShades; ++shade)
        colors.emplace_back(255 - 3 * shade, 220 - 6 * shade, 160 - 5 * shade);

    std::vector<Bytes> pictures;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Half a sine wave: the ball rests on the floor in frame 0 and is 72 pixels up in frame
        // 12. Frame 24 would equal frame 0, which is where the ring frame leads.
        const double height = std::sin(std::numbers::pi * frame / kFrames) * (kSize.height - 2 * kRadius);
        Bytes& picture = pictures.emplace_back();
        const int middle = kSize.width / 2;  // in whole pixels, as the pictures were drawn
        for (int y = 0; y < kSize.height; ++y) {
            for (int x = 0; x < kSize.width; ++x) {
                const double dx = (x - middle) / kRadius;
                const double dy = (y - (kSize.height - kRadius - height)) / kRadius;
                // The light falls from the upper left. The cap at 1 keeps the index within the
                // last shade.
                const double fromLight = std::min(std::hypot(dx + 0.4, dy + 0.4) / 1.6, 1.0);
                // The edge is not blended, so every pixel is either pure magenta or a shade of the
                // ball.
                picture.push_back(std::hypot(dx, dy) < 1 ? 1 + std::lround(fromLight * (kShades - 1)) : 0);
            }
        }
    }
    FlcAnimation animation = FlcOfPictures(kSize, colors, pictures);
    animation.speed = 50;
    return animation.Encode();
}

// A bell that dies away in half a second.
Bytes Chime() {
    Samples samples(platform::kSampleRate / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / platform::kSampleRate;
        const double phase = 2 * std::numbers::pi * 880 * time;
        // The two partials reach at most 9000 * 4/3 = 12000, well within 16 bits. At the end the
        // level is down to exp(-5), under one percent.
        const auto level = static_cast<int16_t>(9000 * std::exp(-10 * time) *
                                                (std::sin(phase) + std::sin(2.76 * phase) / 3));
        samples[i] = {level, level};
    }
    return EncodeWave(samples);
}

Bytes Tune() {
    // Notes without a length last 250 ms. With the closing rest the tune takes 2.5 seconds.
    constexpr Note kNotes[] = {{60}, {64}, {67}, {72, 500}, {67}, {72, 750}, {0, 250}};
    return EncodeMidi(kNotes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_sample_media FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = platform::SystemPath(argv[1]) + "\\";
    // Stops at the first file that fails, so the later ones are then not written.
    const bool written = platform::WriteWholeFile(folder + "ball.flc", BouncingBall()) &&
                         platform::WriteWholeFile(folder + "chime.wav", Chime()) &&
                         platform::WriteWholeFile(folder + "tune.mid", Tune());
    if (!written) std::fprintf(stderr, "make_sample_media: cannot write into %s\n", argv[1]);
    return written ? 0 : 1;
}
