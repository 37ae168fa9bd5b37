#include "media/gif/gif_file.h"

#include "media/support/media_stage.h"
#include "support/gif_reference.h"
#include "support/png.h"

using platform::Color;
using testing::ElementsAre;

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
const platform::Palette kFourColors{platform::kBlack, kRed, kGreen, kBlue};

// Writes codes of eight bits, so that each is a byte: pixels, then 128 to clear and 129 to end.
class GifWriter {
public:
    explicit GifWriter(Size size, const platform::Palette& colors = kFourColors, uint8_t background = 0) {
        constexpr uint8_t kSixteenColorsButNoTable = 3;
        out_.Text("GIF89a")
            .U16(size.width)
            .U16(size.height)
            .U8(colors.empty() ? kSixteenColorsButNoTable : 0x81);
        out_.U8(background).U8(0);
        Colors(colors);
    }
    GifWriter& Control(int disposal, int delay = 0, std::optional<uint8_t> transparent = {}) {
        out_.Text("!\xF9\x04")
            .U8(disposal << 2 | transparent.has_value())
            .U16(delay)
            .U8(transparent.value_or(0))
            .U8(0);
        return *this;
    }
    GifWriter& Image(Rect area, const Bytes& codes, bool interlaced = false,
                     const platform::Palette& colors = {}) {
        out_.Text(",").U16(area.left).U16(area.top).U16(area.Width()).U16(area.Height());
        out_.U8((colors.empty() ? 0 : 0x81) | (interlaced ? 0x40 : 0));
        Colors(colors);
        out_.U8(7).U8(codes.size() + 2).U8(128).Bytes(codes).U8(129).U8(0);
        return *this;
    }
    // Pixels as codes of the given minimum size, each a character of its own, with a clear code before the
    // table would grow.
    GifWriter& Literals(Rect area, int minimumSize, const Bytes& pixels) {
        out_.Text(",").U16(area.left).U16(area.top).U16(area.Width()).U16(area.Height()).U8(0);
        const uint32_t clear = 1u << minimumSize, size = minimumSize + 1, run = clear - 2;
        Bytes data;
        uint64_t bits = 0;
        int count = 0;
        const auto put = [&](uint32_t code) {
            bits |= uint64_t{code} << count;
            for (count += size; count >= 8; count -= 8, bits >>= 8) data.push_back(bits & 0xFF);
        };
        for (size_t i = 0; i < pixels.size(); ++i) {
            if (i % run == 0) put(clear);
            put(pixels[i]);
        }
        put(clear + 1);
        if (count > 0) data.push_back(bits & 0xFF);
        out_.U8(minimumSize);
        for (size_t at = 0; at < data.size(); at += 255) {
            const size_t length = std::min<size_t>(255, data.size() - at);
            out_.U8(length).Bytes(ByteSpan(data).subspan(at, length));
        }
        out_.U8(0);
        return *this;
    }
    GifWriter& Raw(std::string_view text) {
        out_.Text(text);
        return *this;
    }
    Bytes Finish() { return out_.Text(";").Take(); }

private:
    void Colors(const platform::Palette& colors) {
        for (Color color : colors) out_.U8(color.Red()).U8(color.Green()).U8(color.Blue());
    }

    ByteWriter out_;
};

class GifFile : public MediaStage {
protected:
    GifResult Start(ByteSpan bytes, std::optional<Color> transparent = {}) {
        const GifResult opened = file.Open(Write("a.gif", bytes), transparent);
        return opened == kGifOk ? file.FirstFrame(changed) : opened;
    }
    GifResult Next() {
        changed = {};
        return file.NextFrame(0, changed);
    }
    Bytes Pixels() const { return IndicesOf(file.Frame().pixels); }
    Bytes Mask() const { return IndicesOf(file.Frame().mask); }

    void ExpectAsFfmpeg(const Bytes& bytes) {
        Bytes ours;
        GifResult result = Start(bytes);
        for (; result == kGifOk; result = Next()) AppendRgb(file.Frame().pixels, ours);
        EXPECT_EQ(result, kGifEndOfData);
        EXPECT_TRUE(ours == DecodedByFfmpeg(folder / "a.gif"));
    }

    GifFILE file;
    Rect changed;
};

TEST_F(GifFile, DecodesAsFfmpegDoes) {
    // Partial images with transparent pixels and long strings; then noise, which fills the table often.
    ExpectAsFfmpeg(ReadHostFile(SampleMedia("life.gif")));
    const std::string noise = folder / "noise.gif";
    RunFfmpeg("-f lavfi -i testsrc=s=201x150,noise=alls=30:allf=t -frames:v 3 '" + noise + "'");
    ExpectAsFfmpeg(ReadHostFile(noise));

    // Interlacing, extensions that are passed over, and a local table; a graphic control, with its
    // transparent index, holds for the image after it only.
    using namespace std::string_view_literals;
    ExpectAsFfmpeg(GifWriter({1, 10})
                       .Raw("!\xFE\x02,!\0"sv)
                       .Control(1, 10)
                       .Image({0, 0, 1, 10}, {0, 1, 2, 3, 1, 1, 2, 0, 3, 2}, true)
                       .Control(1, 10, 2)
                       .Image({0, 0, 1, 10}, {3, 2, 1, 0, 1, 2, 3, 3, 2, 1}, false,
                              {kBlue, kGreen, kRed, platform::kWhite})
                       .Image({0, 0, 1, 10}, {2, 2, 2, 0, 0, 0, 2, 2, 2, 2})
                       .Finish());
}

// Each fixture holds the frames as ImageMagick composes them.
class GifAsReference : public GifFile {
protected:
    // Plays the file through and gives the frames that differ from the reference, and how many there were.
    std::pair<std::vector<size_t>, size_t> Compare(const GifReference& reference,
                                                   std::optional<Color> transparent = {}) {
        std::vector<size_t> wrong;
        size_t frame = 0;
        for (GifResult result = Start(reference.gif, transparent); result == kGifOk;
             result = Next(), ++frame) {
            if (frame >= reference.frames.size()) break;
            bool same = file.GetSize() == reference.size;
            for (int32_t y = 0; same && y < reference.size.height; ++y) {
                for (int32_t x = 0; same && x < reference.size.width; ++x) {
                    const Color expected = reference.At(frame, {x, y});
                    same = file.Frame().pixels.Pixel({x, y}) == expected;
                    // Where the frame shows the title's transparent colour, the page shows through.
                    if (transparent)
                        same =
                            same && (Mask()[y * reference.size.width + x] == 1) == (expected == *transparent);
                }
            }
            if (!same) wrong.push_back(frame);
            AddToSheet(reference, frame);
        }
        return {wrong, frame};
    }

    // For people to compare: a row of our frames above a row of the reference's, four times as large.
    void AddToSheet(const GifReference& reference, size_t frame) {
        constexpr int32_t kScale = 4, kGap = 4;
        const Size size = reference.size;
        const Point corner{static_cast<int32_t>(frame) * (size.width * kScale + kGap), sheetHeight_};
        platform::Canvas canvas(sheet_);
        canvas.Stretch(Rect::At(corner, {size.width * kScale, size.height * kScale}), file.Frame().pixels,
                       file.Frame().Bounds());
        for (int32_t y = 0; y < size.height; ++y) {
            for (int32_t x = 0; x < size.width; ++x) {
                const Point at{corner.x + x * kScale, corner.y + (size.height + y) * kScale + kGap};
                canvas.FillRect(Rect::At(at, {kScale, kScale}), reference.At(frame, {x, y}));
            }
        }
        if (frame + 1 == reference.frames.size()) sheetHeight_ += 2 * size.height * kScale + 3 * kGap;
    }
    void SaveFrames() { SaveSheet("gif_frames", sheet_); }

private:
    platform::Bitmap sheet_ = platform::Bitmap::Create({800, 900}).value();
    int32_t sheetHeight_ = 0;
};

TEST_F(GifAsReference, FramesAreComposedAsTheStandardSays) {
    // Disposal after the image is shown, restoring what was there before it, local colour tables that
    // colour their own image only, interlacing and transparent pixels.
    for (const std::string_view name : {"disposals", "previous", "palettes", "cropped"}) {
        const GifReference reference = GifReference::Load(name);
        const auto [wrong, frames] = Compare(reference);
        EXPECT_THAT(wrong, testing::IsEmpty()) << name;
        EXPECT_EQ(frames, reference.frames.size()) << name;
    }
    SaveFrames();
    // The title's transparent colour is looked for in true colour too, once the tables disagree.
    const GifReference disposals = GifReference::Load("disposals");
    EXPECT_THAT(Compare(disposals, Color(0xE0, 0x30, 0x20)).first, testing::IsEmpty());
    EXPECT_THAT(Compare(disposals, disposals.background).first, testing::IsEmpty());
}

TEST_F(GifAsReference, ThePaletteStaysWhileTheTablesAgree) {
    // One global table: the picture keeps a byte a pixel, as callers of the frame expect.
    GifReference reference = GifReference::Load("cropped");
    Start(reference.gif);
    while (Next() == kGifOk) ASSERT_EQ(file.Frame().pixels.Depth(), 8);
    // Tables of two colours each over the same screen need more colours than one table holds.
    reference = GifReference::Load("disposals");
    Start(reference.gif);
    Next();
    EXPECT_EQ(file.Frame().pixels.Depth(), IndexedFrame::kTrueColorDepth);
    EXPECT_EQ(file.MostPopulorColor(), reference.background);
    // The rewind makes it one table's picture again.
    file.FirstFrame(changed);
    EXPECT_EQ(file.Frame().pixels.Depth(), 8);
    EXPECT_EQ(file.GetPalette()[0], reference.background);
}

TEST_F(GifFile, TheBackgroundKeepsItsColourUnderALocalTable) {
    // The first image covers the screen in colours of its own, which have red, the background, at another
    // index, and is restored to the background; ImageMagick leaves the pixel that no image then covers
    // clear, which is the background's colour.
    Start(GifWriter({2, 1}, kFourColors, 1)
              .Control(2)
              .Image({0, 0, 2, 1}, {0, 1}, false, {kGreen, kBlue, kRed, platform::kBlack})
              .Image({0, 0, 1, 1}, {3})
              .Finish());
    EXPECT_EQ(file.Frame().pixels.Pixel({1, 0}), kBlue);
    ASSERT_EQ(Next(), kGifOk);
    EXPECT_EQ(file.Frame().pixels.Pixel({0, 0}), kBlue);
    EXPECT_EQ(file.Frame().pixels.Pixel({1, 0}), kRed);
}

TEST_F(GifFile, CodesOfUpToTwelveBitsDecode) {
    constexpr Size kSize{50, 60};
    Bytes pixels(kSize.width * kSize.height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i * 7 + i / kSize.width) % 4;
    for (const int minimumSize : {2, 8, 11}) {
        ExpectAsFfmpeg(GifWriter(kSize).Literals(Rect::Of(kSize), minimumSize, pixels).Finish());
    }
}

TEST_F(GifFile, ScreensAndImagesMayBe65535PixelsASide) {
    EXPECT_EQ(Start(GifWriter({65535, 2}).Image({65530, 1, 65533, 2}, {1, 2, 3}).Finish()), kGifOk);
    EXPECT_EQ(file.Frame().pixels.Pixel({65531, 1}), kGreen);
    EXPECT_EQ(Start(GifWriter({3, 65535}).Literals({0, 0, 1, 65535}, 2, Bytes(65535, 3)).Finish()), kGifOk);
    EXPECT_EQ(file.Frame().pixels.Pixel({0, 65534}), kBlue);
    // Pictures of more pixels than a frame may have are still refused.
    EXPECT_EQ(Start(GifWriter({65535, 65535}).Finish()), kGifBadFormat);
}

TEST_F(GifFile, WithoutATableSixteenColoursAreBuiltIn) {
    Start(GifWriter({4, 1}, {}).Image({0, 0, 4, 1}, {1, 12, 12, 8}).Finish());
    EXPECT_EQ(file.Frame().pixels.Pixel({0, 0}), Color(0, 0, 128));
    EXPECT_EQ(file.MostPopulorColor(), kRed);
}

TEST_F(GifFile, DelaysHaveAFloorAndFollowTheSpeed) {
    const struct {
        int delay, speed, milliseconds;
    } cases[] = {{0, 100, 20}, {2, 0, 20}, {1, 50, 40}, {7, 100, 70}, {10, 300, 33}};
    for (const auto& [delay, speed, milliseconds] : cases) {
        Start(GifWriter({1, 1}).Control(0, delay).Image({0, 0, 1, 1}, {0}).Finish());
        file.SetSpeed(speed);
        EXPECT_EQ(file.FrameTimeOut(), -milliseconds);
    }
    // An image without a graphic control of its own is shown as long as the one before it.
    Start(GifWriter({1, 1}).Control(0, 7).Image({0, 0, 1, 1}, {0}).Image({0, 0, 1, 1}, {1}).Finish());
    file.SetSpeed(100);
    ASSERT_EQ(Next(), kGifOk);
    EXPECT_EQ(file.FrameTimeOut(), -70);
}

TEST_F(GifFile, ImagesAreClippedAndFaultsHaveTheirCodes) {
    EXPECT_EQ(Start(GifWriter({2, 2}).Image({1, 1, 3, 3}, {1, 2, 3, 3, 3, 3}).Finish()), kGifOk);
    EXPECT_THAT(Pixels(), ElementsAre(0, 0, 0, 1));

    EXPECT_EQ(file.Open("missing.gif", {}), kGifCannotOpen);
    EXPECT_EQ(file.FirstFrame(changed), kGifNotOpen);
    EXPECT_EQ(Start(platform::AsBytes("PNG89a..........")), kGifNotGif);
    EXPECT_EQ(Start(platform::AsBytes("GIF90a..........")), kGifBadFormat);
    EXPECT_EQ(Start(GifWriter({2, 2}).Image({0, 0, 60000, 60000}, {1}).Finish()), kGifBadFormat);
    EXPECT_EQ(Start(GifWriter({2, 2}).Image({0, 0, 2, 2}, {1, 131}).Finish()), kGifBadCode);

    Bytes unterminated = GifWriter({1, 1}).Image({0, 0, 1, 1}, {1}).Finish();
    unterminated.insert(unterminated.end() - 2, {1, 0});
    EXPECT_EQ(Start(unterminated), kGifBadFormat);
}

TEST_F(GifFile, RandomDamageEndsInAResult) {
    Bytes gif = ReadHostFile(SampleMedia("life.gif"));
    gif.resize(3000);
    for (uint32_t seed = 0; seed < 200; ++seed) {
        int frames = 0;
        for (GifResult result = Start(Damaged(gif, seed), kRed); result == kGifOk && frames < 100;
             result = Next()) {
            ++frames;
        }
        ASSERT_LT(frames, 100) << seed;
    }
}

}  // namespace
