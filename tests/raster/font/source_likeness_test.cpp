// The whole way from a source font, through the font maker and its files, to the device. The tolerance at
// 96 pixels to the em: every pixel of either picture lies within one pixel of the other's ink (two for
// ideographs, whose stems the kernel moves), and the amounts of ink differ by at most 15 per cent. The dot
// fonts, at their own sizes, show FreeType's one-bit glyphs dot for dot.

#include <freetype/freetype.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>

#include "memory_device.h"
#include "program_fonts.h"
#include "raster/codes/kernel_code.h"
#include "raster/font/char_metrics.h"
#include "raster/text/dot_text.h"

namespace {

constexpr int kEm = 96;
constexpr Size kSurface{160, 160};
constexpr Point kCell{30, 30};

struct Source {
    const char* file;
    uint32_t faceKey;
    uint32_t fontKey;
    std::u16string_view codes;
};

int StrayPixels(const MemoryDevice& a, const MemoryDevice& b, Point shift, int reach) {
    const int side = 2 * reach + 1;
    const Box ink = a.InkedBox().value();
    int strays = 0;
    for (int32_t y = ink.y1; y <= ink.y2; ++y) {
        for (int32_t x = ink.x1; x <= ink.x2; ++x) {
            bool matched = !a.IsInked(x, y);
            for (int near = 0; near < side * side && !matched; ++near) {
                matched = b.IsInked(x + shift.x + near % side - reach, y + shift.y + near / side - reach);
            }
            strays += !matched;
        }
    }
    return strays;
}

void Compare(const Source& source, FT_Face face, char16_t code) {
    SCOPED_TRACE(testing::Message() << source.file << " " << std::hex << int{code});
    // The kernel spreads the em from the centre of the cell's first pixel to that of its last.
    MemoryDevice ours(kSurface);
    ours.SetCharSize(kEm + 1, kEm + 1);
    ours.SetTextFont(source.faceKey, source.fontKey);
    ours.DrawChar(kCell, code);

    // That puts the origin, in 64ths, half a pixel right of and 0.3 below the corner of pixel (0, 77).
    FT_Vector origin{32, -19};
    FT_Set_Transform(face, nullptr, &origin);
    ASSERT_EQ(FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), 0);
    const FT_GlyphSlotRec& glyph = *face->glyph;
    MemoryDevice theirs(kSurface);
    const Point corner = kCell + Point{glyph.bitmap_left, 77 - glyph.bitmap_top};
    for (int32_t y = 0; y < static_cast<int32_t>(glyph.bitmap.rows); ++y) {
        for (int32_t x = 0; x < static_cast<int32_t>(glyph.bitmap.width); ++x) {
            if (glyph.bitmap.buffer[y * glyph.bitmap.pitch + x] >= 128)
                theirs.PutPixel(corner + Point{x, y}, {});
        }
    }

    // Ideographs are centred in the cell rather than set on the Western baseline.
    const auto middle = [](const MemoryDevice& device) {
        return device.InkedBox().value().AsRect().Center().y;
    };
    const Point shift{0, IsIdeograph(code) ? middle(theirs) - middle(ours) : 0};
    const int reach = IsIdeograph(code) ? 2 : 1;
    EXPECT_EQ(StrayPixels(ours, theirs, shift, reach), 0);
    EXPECT_EQ(StrayPixels(theirs, ours, -shift, reach), 0);
    EXPECT_NEAR(ours.InkedCount(), theirs.InkedCount(), theirs.InkedCount() * 0.15);
    EXPECT_NEAR(vctGetCharWidth(code, ours.text), static_cast<double>(glyph.linearHoriAdvance) / 0x10000,
                1.5);
}

// Opens the program's fonts, and each source for `check`.
void ForEachSource(std::span<const Source> sources,
                   const std::function<void(const Source&, FT_Face)>& check) {
    OpenProgramFonts();
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const Source& source : sources) {
        FT_Face face;
        ASSERT_EQ(FT_New_Face(library, (std::string(SOURCE_FONTS "/") + source.file).c_str(), 0, &face), 0);
        check(source, face);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

TEST(SourceLikeness, GlyphsMatchFreeTypesRenderingOfTheirSource) {
    constexpr Source kSources[] = {
        {"liberation/LiberationSerif-Regular.ttf", 0, 0, u"Ag&8çЖβ"},
        {"liberation/LiberationSerif-Italic.ttf", 0, 0x048F97AA, u"fQ"},
        {"liberation/LiberationSans-Bold.ttf", 0, 0x9789600A, u"R@"},
        {"liberation/LiberationMono-Regular.ttf", 0, 0x52B14F4A, u"m%"},
        {"arphic/uming.ttc", kSongKey, 0, u"一永国龍龥"},
        {"wqy/wqy-zenhei.ttc", kHeiKey, 0, u"中鑫"},
    };
    ForEachSource(kSources, [](const Source& source, FT_Face face) {
        FT_Set_Pixel_Sizes(face, 0, kEm);
        for (char16_t code : source.codes) Compare(source, face, code);
    });
}

// The mirror bit turns a glyph over within its own cell: its ink is FreeType's ink box of the source glyph
// reflected about the middle of the cell, and stays off the cells of its neighbours.
TEST(SourceLikeness, MirroredGlyphsStandInTheirOwnCells) {
    constexpr Source kSources[] = {
        {"liberation/LiberationSerif-Regular.ttf", 0, 0, u"bLR7Ч"},
        {"liberation/LiberationSans-Bold.ttf", 0, 0x9789600A, u"bJ?"},
        {"arphic/uming.ttc", kSongKey, 0, u"永国"},
    };
    constexpr uint8_t kMirror = 0x40;
    ForEachSource(kSources, [](const Source& source, FT_Face face) {
        for (int32_t size = 12; size <= 48; ++size) {
            FT_Set_Pixel_Sizes(face, 0, size);
            MemoryDevice ours(kSurface);
            ours.SetCharSize(size, size);
            ours.SetTextFont(source.faceKey, source.fontKey);
            ours.SetTextStyle(kMirror, 0, 0);
            for (char16_t code : source.codes) {
                SCOPED_TRACE(testing::Message()
                             << source.file << " " << std::hex << int{code} << std::dec << " at " << size);
                ASSERT_EQ(FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), 0);
                const FT_Glyph_Metrics& metrics = face->glyph->metrics;
                const double left = metrics.horiBearingX / 64.0, right = left + metrics.width / 64.0;
                const int32_t cell = vctGetCharWidth(code, ours.text);

                ours.Clear();
                ours.DrawChar(kCell, code);
                const Box ink = ours.InkedBox().value().Moved(-kCell);
                if (left >= 0 && right <= cell) {
                    EXPECT_GE(ink.x1, 0);
                    EXPECT_LT(ink.x2, cell);
                }
                const int reach = IsIdeograph(code) ? 2 : 1;  // The kernel moves the stems of ideographs.
                EXPECT_NEAR(ink.x1, std::floor(cell - right), reach);
                EXPECT_NEAR(ink.x2 + 1, std::ceil(cell - left), reach);
            }
        }
    });
}

// The ink of a picture, from the top left of its bounds.
std::vector<Point> InkFromCorner(const MemoryDevice& device) {
    const Box bounds = device.InkedBox().value();
    std::vector<Point> dots;
    for (int32_t y = bounds.y1; y <= bounds.y2; ++y) {
        for (int32_t x = bounds.x1; x <= bounds.x2; ++x) {
            if (device.IsInked(x, y)) dots.push_back(Point{x, y} - bounds.First());
        }
    }
    return dots;
}

// FreeType's hinted one-bit glyph of a character.
std::vector<Point> OneBitInk(FT_Face face, char16_t code) {
    EXPECT_EQ(FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    MemoryDevice theirs(kSurface);
    for (int32_t y = 0; y < static_cast<int32_t>(bitmap.rows); ++y) {
        for (int32_t x = 0; x < static_cast<int32_t>(bitmap.width); ++x) {
            if (bitmap.buffer[y * bitmap.pitch + x / 8] & 0x80 >> x % 8) theirs.PutPixel({x, y}, {});
        }
    }
    return InkFromCorner(theirs);
}

TEST(SourceLikeness, DotGlyphsAreFreeTypesOneBitGlyphs) {
    OpenProgramFonts();
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, SOURCE_FONTS "/arphic/uming.ttc", 0, &face), 0);
    for (int size : {13, 16, 20, 24}) {
        FT_Set_Pixel_Sizes(face, 0, size);
        for (char16_t code : std::u16string_view(u"一永国龍鬱")) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", " << std::hex << int{code});
            MemoryDevice ours(kSurface);
            ours.SetCharSize(size, size);
            ours.SetTextFont(kSongKey, 0);
            ours.DrawChar(kCell, code);
            EXPECT_EQ(InkFromCorner(ours), OneBitInk(face, code));
            // Within its cell.
            const Box ink = ours.InkedBox().value();
            const Box cell = Box::Covering(Rect::At(kCell, {size, size}));
            EXPECT_EQ(ink.Intersected(cell), ink);
        }
    }
    FT_Done_FreeType(library);
}

// The Western dot fonts come in three families of four sizes each, which are these sizes of the sources.
TEST(SourceLikeness, WesternDotGlyphsAreFreeTypesOneBitGlyphs) {
    struct Family {
        const char* file;
        int pixelsPerEm[4];
    };
    constexpr Family kFamilies[] = {
        {"dejavu/DejaVuSansMono.ttf", {11, 13, 17, 20}},
        {"liberation/LiberationSerif-Regular.ttf", {13, 16, 20, 24}},
        {"liberation/LiberationSans-Regular.ttf", {12, 15, 19, 23}},
    };
    OpenProgramFonts();
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (uint32_t font = 0; font < 12; ++font) {
        const Family& family = kFamilies[font / 4];
        FT_Face face;
        ASSERT_EQ(FT_New_Face(library, (std::string(SOURCE_FONTS "/") + family.file).c_str(), 0, &face), 0);
        FT_Set_Pixel_Sizes(face, 0, family.pixelsPerEm[font % 4]);
        for (char code : std::string_view("AgW&5")) {
            SCOPED_TRACE(testing::Message() << "font " << font << ", " << code);
            MemoryDevice ours(kSurface);
            fontDrawText(ours, kCell, {std::string(1, code)}, {font | DotTextStyle::kPlainAmpersand}, {},
                         kDeviceBlack);
            EXPECT_EQ(InkFromCorner(ours), OneBitInk(face, code));
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

}  // namespace
