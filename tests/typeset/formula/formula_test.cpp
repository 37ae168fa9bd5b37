/*
 * Pins formula layout to exact numbers first, then checks the drawn pixels against those
 * measurements. The layout fixture works with fixed metrics and a recorder, so expected extents
 * and glyph corners can be worked out by hand. The drawing fixture opens the real fonts and judges
 * ink: its bounds, its distance from neighbouring signs and the weight of its strokes. StateOfSize
 * gives both the paragraph state, and DrawFormula draws from the same state that fmlMeasureItem
 * measures, so a mismatch between measuring and drawing shows up as a failure.
 */
#include "typeset/formula/formula.h"

#include <freetype/freetype.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/resources/resource_library.h"
#include "raster/font/font_files.h"
#include "raster/font/font_settings.h"
#include "raster/font/vector_fonts.h"
#include "typeset/fonts/font_registry.h"
#include "typeset/formula/font_choice.h"
#include "typeset/output/output_context.h"
#include "typeset/support/typeset_page.h"

namespace {

constexpr uint32_t kRoman = 0x05FF0D2A;
constexpr Rect kPage{0, 0, 480, 480};

TypesetSTATUS StateOfSize(int32_t size, bool vertical = false) {
    rich_text::Story story;
    story.Paragraph().Size(size).Fonts(rich_text::kHei, rich_text::kSans);
    return {story.text.sections[0].paragraphs[0], txtDocumentFormats(), vertical};
}

std::string NameOf(const FmlToken& keyword) {
    return {keyword.name.begin(), keyword.name.end()};
}

// The point is one of the text plane, not of the device: the plane is built from the state's own
// direction and turns it for vertical text. A test that compares pixels has to send its boxes
// through the same TextPlane.
void DrawFormula(DeviceCONTEXT& device, const TypesetSTATUS& state, Point at, CodeView text) {
    TxtOutputCONTEXT context{device, txtDocumentFormats(), TextPlane::Of(kPage, state.Vertical()), kPage};
    fmlDrawItem(context, state, at, text);
}

// At size 256 with the fixed metrics, Western characters are 128 wide and symbols 256.
class FormulaLayout : public testing::Test {
protected:
    // The formula is drawn at the origin, so each recorded corner is an offset from its start.
    // Glyphs come back in the order in which they are drawn, which need not run from left to
    // right.
    std::vector<DrawnGlyph> Glyphs(CodeView text) {
        GlyphRecorder device{platform::Canvas(surface.bitmap)};
        DrawFormula(device, state, {}, text);
        return device.glyphs;
    }

    const FixedMetrics metrics;
    Surface surface{{100, 100}};
    TypesetSTATUS state = StateOfSize(256);
};

TEST_F(FormulaLayout, MeasuresEveryConstruct) {
    // Ascent and depth count only what goes beyond the character's own box: the numerator of
    // \frac12 starts at -140 and the denominator ends at 140 + 256, hence 140 and 140. They are
    // negative where the ink is lower than that box, as for \overline x. Scripts are half as
    // large: x^2_{33} is 128 + 2 * 64 = 256 wide. The align commands only shift the whole, whose
    // 280 is shared out as 0 + 280, 280 + 0 or 70 + 210. An empty formula is still 1 wide.
    const struct {
        std::string text;
        std::array<int32_t, 3> widthAscentDepth;
    } cases[] = {
        {"", {1, 0, 0}},
        {"a中", {448, 0, 0}},
        {"fa", {256, 0, 0}},
        {"+f,", {464, 0, 0}},
        {R"(\rm{+f,})", {384, 0, 0}},
        {R"(a\,\;)", {184, 0, 0}},
        {R"(a\!\>)", {72, 0, 0}},
        {R"(\frac12)", {261, 140, 140}},
        {R"({aaaaaa}\over{\sum_i})", {768, 140, 268}},
        {"x^2_{33}", {256, 0, 0}},
        {"f^2", {243, 0, 0}},
        {"T^2", {243, 0, 0}},
        {R"(x^{\frac12})", {290, 70, 0}},
        {R"(\sum_i^n)", {256, 128, 128}},
        {R"(\lim_n\sin_n)", {832, 0, 128}},
        {R"(x\note^{aa})", {256, 256, 0}},
        {R"(\int_{00})", {458, 64, 64}},
        {R"(\tint_0^1)", {384, 192, 192}},
        {R"(\int\frac12)", {797, 140, 140}},
        {R"(\sqrt x)", {329, 25, 0}},
        {R"(\root{aaa}x)", {387, 25, 0}},
        {R"(\matrix{a&{bb}\cr{ccc}&d})", {768, 192, 192}},
        {R"(\matrix&2l{ab\scr{1}cd})", {768, 256, 256}},
        {R"(\matrixj{abc\cr d})", {384, 192, 192}},
        {R"(\left({\sum_i})", {512, 64, 64}},
        {R"(\leftp({\sum_i})", {640, 64, 64}},
        {R"x({\sum_i}\rightp))x", {640, 0, 128}},
        {R"(\overline x)", {128, -43, -32}},
        {R"(\underbrace x_a)", {128, -68, 219}},
        {R"(\uppere a{bbbb})", {512, 244, -32}},
        {R"(\talign\frac12)", {261, 0, 280}},
        {R"(\balign\frac12)", {261, 280, 0}},
        {R"(\align{4194304}\frac12)", {261, 70, 210}},
        {R"(\scale{2,1}x)", {256, 0, 0}},
        {R"(\scale{1 2}x)", {128, 128, 128}},
        {R"(\scale{-1}x)", {1, 0, 0}},
        {R"(\division a{\frac12})", {645, 25, 280}},
        {R"(\stackrel a=)", {128, -25, -25}},
        {R"(\phantom\frac12)", {261, 140, 140}},
    };
    for (const auto& [text, expected] : cases) {
        const FormulaExtent extent = fmlMeasureItem(state, rich_text::Text(text).codes);
        EXPECT_EQ((std::array{extent.width, extent.ascent, extent.depth}), expected) << text;
    }
}

TEST_F(FormulaLayout, PlacesTheGlyphs) {
    // In x^2_3 the subscript starts where the base ends, at 128, and the superscript 32 later, a
    // quarter of its size. Each matrix row begins 384 after the last, and in \matrixj a lone d is
    // centred while e and g go to both ends. \division puts its second part first: the fraction
    // fills 0 to 261, the sign 261 to 517, and a follows. \phantom a records no glyph but still
    // moves b to 128, where its doubled height of 512 is centred from -128 to 384.
    const struct {
        std::string text;
        std::vector<Point> corners;
    } cases[] = {
        {R"(\frac12)", {{66, -140}, {0, 124}, {66, 140}}},
        {"x^2_3", {{0, 0}, {160, 0}, {128, 128}}},
        {R"(\sum_i^n)", {{0, 0}, {96, 256}, {96, -128}}},
        {R"(\int_0^1)", {{0, -57}, {312, 192}, {366, -64}}},
        {R"(\matrix&l&r{a{bb}\cr{cc}d})",
         {{0, -192}, {384, -192}, {512, -192}, {0, 192}, {128, 192}, {448, 192}}},
        {R"(\matrixj{abc\cr d\cr eg})",
         {{0, -384}, {128, -384}, {256, -384}, {128, 0}, {0, 384}, {256, 384}}},
        {R"x(\left({\sum_i}\right))x", {{0, -64}, {256, -64}, {352, 192}, {512, -64}}},
        {R"(\division a{\frac12})", {{66, 0}, {0, 264}, {66, 280}, {261, -25}, {517, 0}}},
        {R"(\phantom a\scale{2,2}b)", {{128, -128}}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<Point> corners;
        for (const DrawnGlyph& glyph : Glyphs(rich_text::Text(text).codes)) corners.push_back(glyph.at);
        EXPECT_EQ(corners, expected) << text;
    }
}

TEST_F(FormulaLayout, ChoosesFontsByCharacterUntilACommandNamesOne) {
    using namespace rich_text;
    // There are thirteen keys because \$ has no glyph of its own: it makes the b after it italic
    // again within \rm. The arrow inside \efont{CRB} does not take the face named there. An
    // unknown name gives key 0 for the g alone, and the h after it is back in the italic.
    std::vector<uint32_t> keys;
    for (const DrawnGlyph& glyph :
         Glyphs(uR"(a1\pi\ln\rm{a\$b\hbox c}\efont{CRB}{d\to}\efont7e\efont{?}g h)"))
        keys.push_back(glyph.font.fontKey);
    EXPECT_EQ(keys,
              (std::vector<uint32_t>{kSerifItalic, kSans, kSerifItalic, kSans, kSans, kRoman, kSerifItalic,
                                     kSans, 0x56FFCF4A, kRoman, kSerifBold, 0, kSerifItalic}));

    // The command writes the name without the leading #, and the range from 0x4E00 to 0x9FA5
    // includes 中, which is 0x4E2D. A number without a face, 99, gives key 0 just as an unknown
    // name does.
    fontSetFaceTable({{.key = 0x31000000, .name = "#Own", .firstCode = 0x4E00, .lastCode = 0x9FA5}});
    keys.clear();
    for (const DrawnGlyph& glyph : Glyphs(uR"(中\to\cfont{ktl}中\cfont3中\cfont{Own}中\cfont99中)"))
        keys.push_back(glyph.font.faceKey);
    EXPECT_EQ(keys, (std::vector<uint32_t>{kHei, 0, 0x80A00000, 0x50500000, 0x31000000, 0}));
}

class FormulaDrawing : public testing::Test {
protected:
    // The asserts stop a test before its body runs when the library or a font is missing, so a
    // failure is reported here and not as a row of wrong pixels.
    void SetUp() override {
        ASSERT_TRUE(platform::UseResourceLibrary("run_eng.dll"));
        ASSERT_TRUE(fontOpenAll());
        fontInit();
    }
    void TearDown() override { fontExit(); }

    // The smallest box around the pixels that are not white, or an empty one for a blank surface.
    // United has to treat the empty start as nothing, or each box would reach back to the origin.
    static Rect InkOf(const Surface& surface) {
        Rect ink;
        for (int32_t y = 0; y < surface.bitmap.Height(); ++y) {
            for (int32_t x = 0; x < surface.bitmap.Width(); ++x) {
                if (surface.At(x, y) != kDeviceWhite) ink = ink.United(Rect::At({x, y}, {1, 1}));
            }
        }
        return ink;
    }
};

constexpr std::string_view kSamples[] = {
    R"(x={-b\pm\sqrt{b^2-4ac}}\over{2a})",
    R"(\sum_{n=1}^\infty\frac1{n^2}=\frac{\pi^2}6)",
    R"x(\int_0^1f(x)\,dx+\int_a^b\frac{dx}x+\toint_C\iint\mint)x",
    R"x(\lim_{n\to\infty}\left({1+\frac1n}\right)^n=e)x",
    R"x(\left[\matrix{a_1&b&{-1}\cr c&d^2&0}\right]\left|\matrix{1\cr2\cr3}\right|\leftp(\frac xy\rightp))x",
    R"(|x|=\left\{\cases{x&{x\geq0}\cr{-x}&{\hbox{otherwise}}})",
    R"(\root3{x+1}+\sqrt{1+\sqrt{\frac ab}}+\root{n+1}y)",
    R"(\overbrace{a+b+c}^n\cdot\underbrace{x+\cdots+y}_{m个})",
    R"(\overline{AB}\,\overline x\,\underline{gy}\,\overdot x\,\overddot y\,\underdot a\,\upper({AB}\,\uppere\uparrow{AB}\,\upper\uparrow v)",
    R"(\rm{2H_2+O_2}\scale{3,1}\rightarrow\note^\scale{.6,.6}{点燃}\rm{2H_2O})",
    R"(A\stackrel{def}=B\,\division\overline{144}{12}\,\sin^2\theta+f^2+V^T)",
    R"(\prod_{i}\bigcup_{j}\bigoplus_k\left\langle\frac12\right\rangle\left\lfloor\frac12\right\rfloor\left\|\frac12\right\uparrow)",
};

TEST_F(FormulaDrawing, InkFillsTheMeasuredBoxInBothDirections) {
    // The tolerance is 4 pixels, for overhanging glyphs and rounding. The box must have the
    // plane's direction too, so it is mapped to the device before it is compared.
    constexpr int32_t kSize = 32, kTolerance = kSize / 8;
    constexpr Point kAt{20, 100};
    Surface surface(kPage.Extent());
    for (const bool vertical : {false, true}) {
        const TypesetSTATUS state = StateOfSize(kSize, vertical);
        for (const std::string_view sample : kSamples) {
            const CodeString text = rich_text::Text(sample).codes;
            // One surface serves all samples in both directions, so the ink of the previous one
            // has to go first.
            surface.Clear(kDeviceWhite);
            DrawFormula(surface.device, state, kAt, text);
            const auto [width, ascent, depth] = fmlMeasureItem(state, text);
            const Rect box =
                TextPlane::Of(kPage, vertical).ToDevice(Rect{0, -ascent, width, kSize + depth}.Moved(kAt));
            const Rect ink = InkOf(surface);
            // An intersection that leaves the ink unchanged means that no ink lies outside the
            // widened box.
            EXPECT_EQ(ink.Intersected(box.Inflated(kTolerance, kTolerance)), ink) << sample;
            // A union that adds nothing means that the ink covers the box less 16 pixels on each
            // side. As the box is ascent + 32 + depth high, the height still demanded is ascent +
            // depth.
            EXPECT_EQ(ink.United(box.Inflated(-kSize / 2, -kSize / 2)), ink) << sample;
        }
    }
}

// The ink of a formula, less that of another drawn at the same place.
struct FormulaInk {
    // Both formulas are drawn at the same point on surfaces of their own. With nothing to leave
    // out, the second surface stays blank and every inked pixel counts as the formula's own.
    FormulaInk(const TypesetSTATUS& state, std::string_view text, std::string_view without = {}) {
        DrawFormula(picture.device, state, kAt, rich_text::Text(text).codes);
        if (!without.empty()) DrawFormula(other.device, state, kAt, rich_text::Text(without).codes);
    }
    bool Inked(int32_t x, int32_t y) const { return picture.At(x, y) != kDeviceWhite; }
    // A pixel that both formulas ink is not counted, so ink of a script that falls on its base is
    // missing from Box.
    bool Own(int32_t x, int32_t y) const { return Inked(x, y) && other.At(x, y) == kDeviceWhite; }
    // Of the pixels that are its own.
    Rect Box() const {
        Rect box;
        for (int32_t y = 0; y < kSide; ++y) {
            for (int32_t x = 0; x < kSide; ++x) {
                if (Own(x, y)) box = box.United(Rect::At({x, y}, {1, 1}));
            }
        }
        return box;
    }

    static constexpr int32_t kSide = 200;
    static constexpr Point kAt{20, 80};
    Surface picture{{kSide, kSide}}, other{{kSide, kSide}};
};

TEST_F(FormulaDrawing, ASuperscriptClearsTheInkOfItsItalicBase) {
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, SOURCE_FONTS "/liberation/LiberationSerif-Italic.ttf", 0, &face), 0);
    // Of these the largest correction, 2/5 of the script's unit, still leaves the ink of the letter a
    // pixel short of its script at some sizes: their scripts only keep right of the ink.
    constexpr std::u16string_view kLeanFurther = u"fTVW";
    for (const char16_t letter : std::u16string_view(u"xifaykvrzTVWPαγσχθ")) {
        for (int32_t size = 16; size <= 48; size += 4) {
            const std::string base = platform::EncodeUtf8(letter);
            SCOPED_TRACE(base + " at " + std::to_string(size));
            const TypesetSTATUS state = StateOfSize(size);
            // The base stands in the same place with and without its script, so taking it away
            // leaves the ink of the 2 alone.
            const FormulaInk alone(state, base), scripted(state, base + "^2", base);
            // FreeType's ink of the letter at that size, from the formula's start.
            FT_Set_Pixel_Sizes(face, 0, size);
            // Hinting would round the outline to whole pixels; without it the metrics keep their
            // fractions.
            ASSERT_EQ(FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), 0);
            const FT_Glyph_Metrics& metrics = face->glyph->metrics;
            // FreeType gives these metrics in 64ths of a pixel: a bearing of 32 and a width of 640
            // end 10.5 pixels after the start.
            const double inkRight = FormulaInk::kAt.x + (metrics.horiBearingX + metrics.width) / 64.0;

            const Rect script = scripted.Box();
            ASSERT_FALSE(script.Empty());
            EXPECT_GT(script.left, inkRight);
            // The letters that lean furthest have passed the check against the outline above, but
            // are spared the stricter one for a free pixel.
            if (kLeanFurther.find(letter) != std::u16string_view::npos) continue;
            std::optional<Point> touch;
            for (int32_t y = script.top; y < script.bottom; ++y) {
                for (int32_t x = script.left; x < script.right; ++x) {
                    if (!scripted.Own(x, y)) continue;
                    // Diagonal neighbours count as well, so at least one white pixel has to
                    // separate the two in every direction.
                    for (const Point near :
                         {Point{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}) {
                        if (alone.Inked(x + near.x, y + near.y)) touch = Point{x, y};
                    }
                }
            }
            // The message is only built when the check fails, and then touch holds a point, so
            // reading it is valid.
            EXPECT_FALSE(touch) << "the script touches its base at " << touch->x << ", " << touch->y;
        }
    }
    // The face belongs to the library and is released before it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

TEST_F(FormulaDrawing, CasesAndALongDivisionAreDrawnAsTheirParts) {
    for (const int32_t size : {16, 32}) {
        SCOPED_TRACE(size);
        const TypesetSTATUS state = StateOfSize(size);
        // Cases are a matrix whose columns are flush left, and nothing more: no brace of their own.
        const FormulaInk cases(state, R"(\cases{x&y\cr{xxx}&{yyy}})"),
            matrix(state, R"(\matrix&l&l{x&y\cr{xxx}&{yyy}})");
        EXPECT_EQ(cases.Box(), matrix.Box());
        // Two rows lie evenly about the middle of the character box: at size 32 they cover -24 to
        // 8 and 24 to 56, so a cut at 16 falls between them.
        const int32_t middle = FormulaInk::kAt.y + size / 2;
        // Finds the first column from x on with ink in the upper or the lower half, or -1 if there
        // is none.
        const auto firstInkFrom = [&](int32_t x, bool upper) {
            for (; x < FormulaInk::kSide; ++x) {
                for (int32_t y = upper ? 0 : middle; y < (upper ? middle : FormulaInk::kSide); ++y) {
                    if (cases.Inked(x, y)) return x;
                }
            }
            return -1;
        };
        const Rect ink = cases.Box();
        // Both rows start with the same letter, so its side bearing cancels out and flush cells
        // begin in the same pixel column.
        EXPECT_EQ(firstInkFrom(ink.left, true), firstInkFrom(ink.left, false));
        // The second column starts half a width unit after the widest cell of the first.
        const int32_t second =
            FormulaInk::kAt.x + fmlMeasureItem(state, rich_text::Text("xxx").codes).width + size / 2;
        // The search starts in the middle of the gap between the columns, past the first column
        // yet early enough to find a y that reaches to the left of its cell.
        EXPECT_EQ(firstInkFrom(second - size / 4, true), firstInkFrom(second - size / 4, false));

        // The division sign alone, whole: its cell is raised by 25/256 of the size and taller by as much,
        // and the sign, which ends where a line over the dividend lies, fills most of it.
        const FormulaInk sign(state, R"(\division{\phantom{144}}{\phantom{12}})");
        // Whole pixels: 1 at size 16 and 3 at size 32.
        const int32_t raise = size * 25 / 256;
        const Rect drawn = sign.Box();
        EXPECT_GE(drawn.top, FormulaInk::kAt.y - raise);
        EXPECT_LE(drawn.bottom, FormulaInk::kAt.y - raise + size + raise);
        EXPECT_GE(drawn.Height(), size * 7 / 8);
        const int32_t divisorEnd =
            FormulaInk::kAt.x + fmlMeasureItem(state, rich_text::Text(R"(\phantom{12})").codes).width;
        EXPECT_GE(drawn.left, divisorEnd);
        EXPECT_LE(drawn.right, divisorEnd + fmlMeasureItem(state, rich_text::Text("\u23F8").codes).width + 1);
    }
}

TEST_F(FormulaDrawing, ATallDelimiterKeepsTheWeightOfItsStrokes) {
    Surface surface({60, 400});
    // The phantom is 6 * 60 = 360 high and leaves no ink, so all that is seen is the bracket.
    // Centred on a line that starts at 170, it runs from 20 to 380 and fits into the 400 rows.
    DrawFormula(surface.device, StateOfSize(60), {0, 170}, uR"(\left[\phantom\scale{1,6}x)");
    const Rect ink = InkOf(surface);
    EXPECT_NEAR(ink.Height(), 360, 4);
    int32_t serifRows = 0;
    // Counts inked rows downwards near the open end of the bracket's upper serif. Stretching the
    // whole outline sixfold would thicken the serif as well, and the count would leave its range
    // of 1 to 3.
    for (int32_t y = ink.top; surface.At(ink.right - 2, y) != kDeviceWhite; ++y) ++serifRows;
    EXPECT_NEAR(serifRows, 2, 1);
    // The glyph margins are global, so they have to be zero again once the formula is drawn.
    EXPECT_EQ(fontGlyphMargins, Point{});
}

TEST_F(FormulaDrawing, TheFontsHaveEverySign) {
    const TypesetSTATUS state = StateOfSize(24);
    for (const FmlToken& keyword : fmlKeywords()) {
        // Commands with code 0 and the space have no outline to look for.
        if (keyword.code <= u' ') continue;
        const auto outline = vctDrawGlyph(keyword.code, fmlCharFont(keyword.code, {}, {24, 24}, state));
        EXPECT_TRUE(outline && outline->path.Size() > 0) << NameOf(keyword);
    }
}

TEST_F(FormulaDrawing, AFaceOfTheHostShowsTheDagger) {
    const TypesetSTATUS state = StateOfSize(100);
    Surface surface({100, 100});
    DrawFormula(surface.device, state, {}, uR"(\dag)");
    // Column 28, checked below, is the middle of this width.
    EXPECT_NEAR(fmlMeasureItem(state, uR"(\dag)").width, 56, 1);
    // Its stem, where the box for a missing glyph is hollow.
    for (int32_t y = 20; y < 70; ++y) EXPECT_EQ(surface.At(28, y), kDeviceBlack) << y;
}

TEST_F(FormulaDrawing, AnyTextEndsWithinBounds) {
    std::vector<CodeString> texts;
    // Each piece is repeated 20000 times, which opens groups, scripts or commands without ever
    // closing them. Parsing, measuring and drawing have to cope with that depth.
    for (const char* piece : {"{", "x^{", R"(\int{)", R"(\left{)", R"(\uppere{)", R"(\matrix{)", R"(\over)",
                              R"(\scale{99,99}\sum_)", R"(\rightp|^\frac)", R"(\align{9999999999}\frac)"})
        texts.push_back(rich_text::Text(Repeated(piece, 20000)).codes);

    constexpr CodeView kFillers[] = {u"{", u"{", u"}",   u"^",           u"_",
                                     u"&", u"x", u"{0}", u"{99999 .01}", u"\\!"};
    // The fixed seed gives the same texts in each run, so a failing one can be found again.
    std::mt19937 random(1);
    while (texts.size() < 200) {
        CodeString& text = texts.emplace_back();
        while (text.size() < 300) {
            const FmlToken& keyword = fmlKeywords()[random() % fmlKeywords().size()];
            // Seven of eight plain signs are passed over, so that commands, which nest and take
            // parts, make up more of the text.
            if (keyword.code != 0 && random() % 8 != 0) continue;
            text.append(u"\\").append(keyword.name).append(kFillers[random() % std::size(kFillers)]);
        }
    }

    Surface surface({64, 64});
    for (const CodeString& text : texts) {
        const TypesetSTATUS state =
            StateOfSize(std::array{1, 16, kMaxCharSize}[random() % 3], random() % 2 == 0);
        const auto [width, ascent, depth] = fmlMeasureItem(state, text);
        EXPECT_GE(width, 1);
        // Ascent and depth may be negative, so their magnitudes are held to the limit.
        EXPECT_LE(std::max({width, std::abs(ascent), std::abs(depth)}), kMaxTextLength);
        // No pixel is compared here: drawing only has to come to an end, even where the formula is
        // far larger than the surface.
        DrawFormula(surface.device, state, {}, text);
    }
}

TEST_F(FormulaDrawing, ContactSheets) {
    using namespace rich_text;
    const auto save = [](std::string_view name, const Text& text, int32_t size, bool vertical) {
        Story story;
        story.Paragraph(text).Size(size).Align(LineAlignment::Left);
        Surface surface({1000, 760});
        ShapeTxtFRAME frame(surface.bitmap.Bounds());
        if (vertical) Vertical(frame);
        frame.SetText(story.text);
        frame.Draw(surface.device, DrawPass::Color, EditMarks::Hidden);
        // Layout happens while drawing, so only now does the end position tell whether the whole
        // text found room on the sheet.
        EXPECT_EQ(frame.frameInfo.Attached()->end.section, TextPosition::kNothingLeft) << name;
        surface.Save(name);
    };

    Text samples;
    for (const std::string_view sample : kSamples) samples = samples + "设 " + Formula(sample) + " and ";
    save("formulas_small", samples + DisplayFormula(kSamples[0]), 16, false);
    save("formulas_large", samples, 32, false);
    save("formulas_vertical", samples, 24, true);

    Text signs;
    for (const FmlToken& keyword : fmlKeywords()) {
        if (keyword.code != 0) signs = signs + Formula("\\" + NameOf(keyword)) + " ";
    }
    save("formula_signs", signs, 36, false);
}

}  // namespace
