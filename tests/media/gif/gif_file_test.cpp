#include "media/gif/gif_file.h"

#include "media/support/media_stage.h"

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

    // Interlacing, extensions that are passed over, and a local table.
    using namespace std::string_view_literals;
    ExpectAsFfmpeg(GifWriter({1, 10})
                       .Raw("!\xFE\x02,!\0"sv)
                       .Control(1, 10)
                       .Image({0, 0, 1, 10}, {0, 1, 2, 3, 1, 1, 2, 0, 3, 2}, true)
                       .Control(1, 10)
                       .Image({0, 0, 1, 10}, {3, 2, 1, 0, 1, 2, 3, 3, 2, 1}, false,
                              {kBlue, kGreen, kRed, platform::kWhite})
                       .Finish());
}

TEST_F(GifFile, AnImageDisposesOfTheOneBeforeIt) {
    const Bytes gif = GifWriter({4, 1}, kFourColors, 3)
                          .Image({0, 0, 2, 1}, {1, 1})
                          .Control(2)
                          .Image({2, 0, 3, 1}, {2})
                          .Control(3)
                          .Image({3, 0, 4, 1}, {1})
                          .Control(0, 0, 0)
                          .Image({0, 0, 4, 1}, {2, 0, 0, 0})
                          .Finish();
    ASSERT_EQ(Start(gif, kGreen), kGifOk);
    EXPECT_THAT(Pixels(), ElementsAre(1, 1, 3, 3));
    EXPECT_THAT(Mask(), ElementsAre(0, 0, 1, 1));
    Next();
    EXPECT_THAT(Pixels(), ElementsAre(3, 3, 2, 3));
    EXPECT_THAT(Mask(), ElementsAre(0, 0, 1, 1));
    EXPECT_EQ(changed, (Rect{0, 0, 3, 1}));
    Next();
    EXPECT_THAT(Pixels(), ElementsAre(3, 3, 3, 1));
    EXPECT_THAT(Mask(), ElementsAre(0, 0, 1, 0));
    Next();
    EXPECT_THAT(Pixels(), ElementsAre(2, 3, 3, 1));
    EXPECT_THAT(Mask(), ElementsAre(1, 0, 0, 0));
}

TEST_F(GifFile, ALocalTableRecoloursEverythingUntilTheRewind) {
    Start(GifWriter({2, 1})
              .Image({0, 0, 2, 1}, {1, 1})
              .Image({1, 0, 2, 1}, {0}, false, {kGreen, kBlue, kRed, kRed})
              .Image({1, 0, 2, 1}, {2})
              .Finish());
    Next();
    Next();
    EXPECT_EQ(file.Frame().pixels.Pixel({0, 0}), kBlue);
    EXPECT_EQ(file.Frame().pixels.Pixel({1, 0}), kRed);
    file.FirstFrame(changed);
    EXPECT_EQ(file.Frame().pixels.Pixel({0, 0}), kRed);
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
}

TEST_F(GifFile, ImagesAreClippedAndFaultsHaveTheirCodes) {
    EXPECT_EQ(Start(GifWriter({2, 2}).Image({1, 1, 3, 3}, {1, 2, 3, 3, 3, 3}).Finish()), kGifOk);
    EXPECT_THAT(Pixels(), ElementsAre(0, 0, 0, 1));

    EXPECT_EQ(file.Open("missing.gif", {}), kGifCannotOpen);
    EXPECT_EQ(file.FirstFrame(changed), kGifNotOpen);
    EXPECT_EQ(Start(platform::AsBytes("PNG89a..........")), kGifNotGif);
    EXPECT_EQ(Start(platform::AsBytes("GIF90a..........")), kGifBadFormat);
    EXPECT_EQ(Start(GifWriter({60000, 60000}).Finish()), kGifBadFormat);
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
