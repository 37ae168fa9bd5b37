/*
 * Builds small FLC and FLI animations chunk by chunk, decodes them and checks pixels, palette,
 * mask and the rectangle each frame reports as changed. The encoded bytes go through a file on
 * disk into an flcFILE, which keeps one current picture that every further frame alters. Deltas
 * hold only differences, so a frame comes out right only on top of the one before it, and the seek
 * tests rest on this. Expected results come from the source pictures, from ffmpeg or from values
 * worked out by hand.
 */
#include "media/flc/flc_file.h"

#include <random>

#include "media/support/media_stage.h"

using namespace sample_media;
using platform::Color;
using testing::ElementsAre;

namespace {

// Each picture is the one before with some streaks, plain and noisy, drawn over it.
std::vector<Bytes> ChangingPictures(Size size, int count) {
    // A fixed seed gives the same pictures on every run.
    std::mt19937 random(1);
    std::vector<Bytes> pictures;
    Bytes picture(size.width * size.height);
    while (std::ssize(pictures) < count) {
        for (int streak = 0; streak < 6; ++streak) {
            const size_t start = random() % picture.size();
            // A streak covers up to 199 pixels, may run on into the next row and is cut at the
            // picture's end.
            const size_t end = std::min<size_t>(start + random() % 200, picture.size());
            const uint8_t plain = random();
            // Odd streaks have one colour and even ones are noise, so the pictures offer both runs
            // and literal bytes to encode.
            for (size_t i = start; i < end; ++i) picture[i] = streak % 2 ? plain : random();
        }
        pictures.push_back(picture);
    }
    return pictures;
}

// Each index has a red value of its own, so a wrong index shows even when pictures are compared as
// RGB.
platform::Palette Rainbow() {
    platform::Palette colors;
    for (int i = 0; i < 256; ++i) colors.emplace_back(i, 255 - i, i * 7);
    return colors;
}

// The qualifiers are needed: ::FlcChunk is the type of chunk, while sample_media::FlcChunk is the
// function that wraps data in a chunk.
Bytes Raw(::FlcChunk type, Bytes data) {
    return sample_media::FlcChunk(static_cast<uint16_t>(type), data);
}

class FlcFile : public MediaStage {
protected:
    // Leaves file null if the bytes are refused, which the tests with damaged data must look at
    // themselves.
    void Open(ByteSpan bytes, std::optional<Color> transparent = {}) {
        // A buffer so small that frames straddle and exceed it.
        file = flcFILE::Open(Write("a.flc", bytes), 64, transparent);
    }
    // For animations that must open. A failed ASSERT here leaves this function but not the test
    // that called it.
    void Open(const FlcAnimation& animation, std::optional<Color> transparent = {}) {
        Open(animation.Encode(), transparent);
        ASSERT_TRUE(file);
    }
    Rect Next() {
        Rect changed;
        EXPECT_EQ(flcNextFrame(file.get(), 0, &changed), kFlcOk);
        return changed;
    }
    const IndexedFrame& Frame() { return file->Picture().Frame(); }

    std::unique_ptr<flcFILE> file;
};

TEST_F(FlcFile, DecodesEveryChunkAsFfmpegDoes) {
    constexpr int kWidth = 300;
    const std::vector<Bytes> p = ChangingPictures({kWidth, 12}, 5);
    // Each delta needs the picture it was made from on screen, so the order matters. The bare
    // palette chunk recolours without touching pixels: it skips 5 entries and sets entry 5, then
    // skips none and sets entry 6. After the black frame the word delta starts from zeros, not
    // from p[2].
    Open({.size = {kWidth, 12},
          .frames = {{FlcColors(Rainbow()), FlcByteRun(p[0], kWidth)},
                     {FlcWordDelta(p[0], p[1], kWidth)},
                     {Raw(::FlcChunk::PostageStamp, Bytes(20)), FlcByteDelta(p[1], p[2], kWidth)},
                     {Raw(::FlcChunk::Color256, {2, 0, 5, 1, 9, 9, 9, 0, 1, 7, 7, 7})},
                     {FlcBlack()},
                     {FlcWordDelta(Bytes(p[3].size()), p[3], kWidth)},
                     {FlcCopy(p[4])}}});
    Bytes ours;
    for (int frame = 0; frame < file->FrameCount(); ++frame) {
        Next();
        AppendRgb(Frame().pixels, ours);
    }
    EXPECT_TRUE(ours == DecodedByFfmpeg(folder / "a.flc"));
    EXPECT_EQ(flcNextFrame(file.get(), 0, nullptr), kFlcEndOfData);
}

TEST_F(FlcFile, ReportsWhatEachFrameTouches) {
    const Bytes empty(8 * 4);
    Bytes dotted = empty;
    // Index 10 is the pixel 2, 1 and index 21 is 5, 2. The smallest rectangle around both is 2, 1,
    // 6, 3, with right and bottom exclusive.
    dotted[8 + 2] = dotted[16 + 5] = 1;
    Open({.size = {8, 4},
          .frames = {{FlcColors(Rainbow())},
                     {FlcByteDelta(empty, dotted, 8)},
                     {FlcWordDelta(dotted, empty, 8)},
                     {FlcBlack()},
                     {}}});
    // A palette alone touches no pixels, and black touches all of them even though they are 0
    // already.
    for (const Rect expected : {Rect{}, {2, 1, 6, 3}, {2, 1, 6, 3}, {0, 0, 8, 4}, {}})
        EXPECT_EQ(Next(), expected);
}

TEST_F(FlcFile, AnFliCountsSeventiethsAndSixBitColours) {
    const Color colors[] = {{252, 128, 4}};
    Open({.size = {4, 1}, .speed = 5, .fli = true, .frames = {{FlcColors(colors, true), FlcBlack()}}});
    Next();
    // 5 / 70 s is 71.4 ms, cut to 71 and given as a negative number.
    EXPECT_EQ(flcFrameTimeOut(file.get()), -71);
    // Six-bit 63 widens to 252 and not 255. Red is in the low byte, so 252, 128, 4 reads 0x0480FC.
    EXPECT_EQ(flcMostPopulorColor(file.get()), 0x0480FC);
    EXPECT_EQ(Frame().pixels.Colors()[255], platform::kWhite);
}

// Of the four colours, 200, 10, 0 is nearest to 205, 0, 0, and it stands at both 1 and 3. A black
// chunk makes the whole picture transparent, though index 0 was opaque in the frame before.
TEST_F(FlcFile, TheNearestColourAndItsDuplicatesAreTransparent) {
    const Color colors[] = {{0, 0, 200}, {200, 10, 0}, {0, 200, 0}, {200, 10, 0}};
    Open({.size = {4, 1}, .frames = {{FlcColors(colors), FlcCopy(Bytes{0, 1, 2, 3})}, {FlcBlack()}}},
         Color(205, 0, 0));
    Next();
    EXPECT_THAT(IndicesOf(Frame().mask), ElementsAre(0, 1, 0, 1));
    Next();
    EXPECT_THAT(IndicesOf(Frame().mask), ElementsAre(1, 1, 1, 1));
}

TEST_F(FlcFile, SeeksGiveTheFramesOfPlayingInOrder) {
    const Size size{41, 10};  // odd, so that word deltas need their last-pixel form
    const std::vector<Bytes> pictures = ChangingPictures(size, 6);
    FlcAnimation animation = FlcOfPictures(size, Rainbow(), pictures);
    // A copy holds a whole picture, so frame 3 doesn't depend on those before it.
    animation.frames[3] = {FlcCopy(pictures[3])};
    Open(animation);
    // The order mixes jumps ahead with jumps back, where the current picture is no base for the
    // deltas.
    for (const int frame : {4, 1, 5, 0}) {
        ASSERT_EQ(flcSeekToFrame(file.get(), frame), kFlcOk);
        EXPECT_EQ(IndicesOf(Frame().pixels), pictures[frame]);
        EXPECT_EQ(file->Counter(), frame + 1);
    }

    // Stepping over leaves deltas out, but applies the copy, from which a seek can then start.
    flcSeekFirstFrame(file.get());
    // Steps over frame 1, a delta, so picture 0 stays. The next two steps pass frame 2 and apply
    // the copy in frame 3.
    flcSeekNextFrame(file.get());
    EXPECT_EQ(IndicesOf(Frame().pixels), pictures[0]);
    flcSeekNextFrame(file.get());
    flcSeekNextFrame(file.get());
    EXPECT_EQ(IndicesOf(Frame().pixels), pictures[3]);
    flcSeekToFrame(file.get(), 5);
    EXPECT_EQ(IndicesOf(Frame().pixels), pictures[5]);
}

TEST_F(FlcFile, PacketsBeyondTheirBoundsAreClipped) {
    // One packet skips 255 entries and then sets three: the first lands on 255, the others fall
    // beyond the palette and must not wrap round to 0.
    Bytes colors{1, 0, 255, 3};
    colors.resize(4 + 9, 77);
    Open({.size = {4, 2},
          .frames = {{Raw(::FlcChunk::Color256, colors),
                      Raw(::FlcChunk::DeltaFli,
                          {0xFF, 0xFF, 4, 0, 1, 0, 0x80, 5, 1, 2, 0x80, 6, 1, 9, 1, 7, 1, 0, 0x80, 8})}}});
    EXPECT_EQ(Next(), (Rect{2, 0, 4, 1}));
    EXPECT_THAT(IndicesOf(Frame().pixels), ElementsAre(0, 0, 6, 6, 0, 0, 0, 0));
    EXPECT_EQ(Frame().pixels.Colors()[255], Color(77, 77, 77));
    EXPECT_EQ(Frame().pixels.Colors()[0], platform::kBlack);
}

TEST_F(FlcFile, ADamagedFileIsReportedOnce) {
    const Bytes sizeZero{0, 0, 0, 0, 18, 0};
    // An unknown type, a size smaller than the chunk's own header, and a copy with 1 byte for 40
    // pixels. Each call fails, but the three files together bring up one message.
    for (const Bytes& bad : {sample_media::FlcChunk(99, {}), sizeZero, Raw(::FlcChunk::Copy, {1})}) {
        Open({.size = {40, 1}, .frames = {{FlcBlack()}, {FlcBlack(), bad, FlcBlack()}}});
        Next();
        EXPECT_EQ(flcNextFrame(file.get(), 0, nullptr), kFlcFailed);
    }
    ASSERT_EQ(display.messageBoxes.size(), 1u);
    EXPECT_EQ(display.messageBoxes[0].text, "CurFrame = 1\nCurChunk = 1\nCurToken = 12\n");
    EXPECT_EQ(display.messageBoxes[0].caption, "Title");
}

TEST_F(FlcFile, RandomDamageEndsInAResult) {
    const Size size{33, 9};
    const std::vector<Bytes> p = ChangingPictures(size, 3);
    FlcAnimation animation = FlcOfPictures(size, std::vector<Color>(4), p);
    // Adds a byte delta, so that its decoding meets damage as well.
    animation.frames.push_back({FlcByteDelta(p[0], p[1], size.width)});
    for (uint32_t seed = 0; seed < 200; ++seed) {
        Open(Damaged(animation.Encode(), seed), platform::kBlack);
        if (!file) continue;
        int frames = 0;
        // The limit of 100 turns a decoder that never stops into a failed test. Each reported
        // rectangle must lie inside the picture, which holds when clipping it changes nothing.
        for (Rect changed; frames < 100 && file->NextFrame(0, changed) == kFlcOk; ++frames) {
            ASSERT_EQ(changed.Intersected(Frame().Bounds()), changed);
        }
        ASSERT_LT(frames, 100) << seed;
    }
}

}  // namespace
