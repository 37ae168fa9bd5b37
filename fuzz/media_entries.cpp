// FLC and GIF animations: opened, played to the end, and sought in.
#include "fuzz_targets.h"
#include "input_file.h"
#include "media/flc/flc_file.h"
#include "media/gif/gif_file.h"

namespace fuzz {
namespace {

// Enough to pass the ring frame and come round again; a file may claim far more frames than it has.
constexpr int32_t kMostFrames = 80;
// Small, so that frames cross the edge of the buffer.
constexpr size_t kFlcBufferSize = 256;

// Half the inputs play with a transparent colour, which gives the picture a mask.
std::optional<platform::Color> TransparentFor(ByteSpan input) {
    if (input.size() % 2 == 0) return std::nullopt;
    return platform::Color{255, 0, 255};
}

}  // namespace

void FuzzFlc(ByteSpan input) {
    const std::unique_ptr<flcFILE> file =
        flcFILE::Open(WriteInputFile("input.flc", input), kFlcBufferSize, TransparentFor(input));
    if (!file) return;
    Rect changed{};
    file->FirstFrame(changed);
    for (int32_t frame = 0; frame < kMostFrames && file->NextFrame(0, changed) == kFlcOk; ++frame) {
    }
    file->SeekToFrame(file->FrameCount() / 2);
    file->SeekFirstFrame();
    file->SeekNextFrame();
    file->SeekToFrame(file->FrameCount() - 1);
    flcMostPopulorColor(file.get());
}

void FuzzGif(ByteSpan input) {
    GifFILE file;
    if (file.Open(WriteInputFile("input.gif", input), TransparentFor(input)) != kGifOk) return;
    Rect changed{};
    GifResult result = file.FirstFrame(changed);
    for (int32_t frame = 0; frame < kMostFrames && result == kGifOk && !file.AtEnd(); ++frame)
        result = file.NextFrame(0, changed);
    file.MostPopulorColor();
}

}  // namespace fuzz
