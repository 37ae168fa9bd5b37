/*
 * Draws characters as one-bit masks with FreeType, behind two caches. Font::Get keeps the fonts
 * used last, GlyphOf keeps the glyphs of each font, and Render does the work for a glyph that is
 * not kept. Each Font owns an FT_Size on its typeface's face, and that size must be activated
 * before the face loads anything for it.
 */
#include "platform/fonts/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {
namespace {

constexpr size_t kKeptFonts = 24;
// Counted separately for each font, so all the kept ones together may hold about 24 MiB.
constexpr size_t kKeptBytesPerFont = 1 << 20;
constexpr int32_t kQuarterTurn = 900;
constexpr int kUnitsPerPixel = 64;
constexpr char32_t kFirstFullWidth = 0x2000;

// The two strings run in parallel: a character and its vertical form have the same index, so
// additions must go into both at the same place.
constexpr std::u32string_view kHorizontalForms = U"（）｛｝〔〕【】《》〈〉「」『』—";
constexpr std::u32string_view kVerticalForms = U"︵︶︷︸︹︺︻︼︽︾︿﹀﹁﹂﹃﹄︱";

// The matrix is in 16.16 fixed point with y upwards. For 900 it is {0, -0x10000, 0x10000, 0},
// which takes (x, y) to (-y, x).
FT_Matrix Rotation(int32_t tenthsOfDegree) {
    constexpr double kOne = 0x10000;
    const double radians = tenthsOfDegree * std::numbers::pi / (2 * kQuarterTurn);
    const FT_Fixed cosine = std::lround(std::cos(radians) * kOne),
                   sine = std::lround(std::sin(radians) * kOne);
    return {cosine, -sine, sine, cosine};
}

// A quarter turn anticlockwise about the middle of the ideographic cell, whose baseline is at four fifths.
void LayOnItsSide(FT_Outline& outline, Size em) {
    // The cell reaches from a fifth below the baseline to four fifths above, so its middle is
    // three tenths up. An em of 20 by 20 turns about (10, 6) pixels, or (640, 384) in FreeType's
    // units.
    const FT_Pos middleX = em.width / 2 * kUnitsPerPixel, middleY = em.height * 3 / 10 * kUnitsPerPixel;
    const FT_Matrix turn = Rotation(kQuarterTurn);
    FT_Outline_Translate(&outline, -middleX, -middleY);
    FT_Outline_Transform(&outline, &turn);
    FT_Outline_Translate(&outline, middleX, middleY);
}

Bitmap MaskOf(const FT_Bitmap& bitmap) {
    // A blank such as the space has no rows and no pitch, and gives an empty mask.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.pitch <= 0) return {};
    const Size size{static_cast<int32_t>(bitmap.width), static_cast<int32_t>(bitmap.rows)};
    const size_t stride = bitmap.pitch;
    return Bitmap::CopyOf({{bitmap.buffer, stride * bitmap.rows}, size, 1, stride}).value_or(Bitmap());
}

}  // namespace

std::optional<char32_t> VerticalFormOf(char32_t character) {
    const size_t index = kHorizontalForms.find(character);
    if (index == std::u32string_view::npos) return std::nullopt;
    return kVerticalForms[index];
}

std::shared_ptr<Font> Font::Get(const FontRequest& request) {
    static std::vector<std::shared_ptr<Font>> kept;  // the one used last comes first
    const auto found = std::ranges::find(kept, request, &Font::Request);
    if (found != kept.end()) {
        // Moves the found font to the front and keeps the order of the rest: A, B, C becomes C, A,
        // B.
        std::rotate(kept.begin(), found, found + 1);
        return kept.front();
    }

    if (!request.face || request.em.Empty() || std::max(request.em.width, request.em.height) > kMaxEm)
        return nullptr;
    Typeface* typeface = Typeface::Of(*request.face);
    FT_Size size = nullptr;
    if (!typeface || FT_New_Size(typeface->face_, &size) != 0) return nullptr;
    // From here on the Font owns the size, so the failing return below releases it too.
    std::shared_ptr<Font> font(new Font(request, *typeface, size));
    // FT_Set_Pixel_Sizes changes the active size of the face, so the new one must be active first.
    FT_Activate_Size(size);
    if (FT_Set_Pixel_Sizes(typeface->face_, request.em.width, request.em.height) != 0) return nullptr;

    // Drops the font unused for longest; it lives on while a caller still holds it.
    if (kept.size() == kKeptFonts) kept.pop_back();
    kept.insert(kept.begin(), font);
    return font;
}

Font::~Font() {
    FT_Done_Size(size_);
}

std::shared_ptr<const Glyph> Font::GlyphOf(char32_t character) {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
    // Tested before adding, so the total may pass the limit by one glyph. All glyphs go at once,
    // but those already given out stay alive through their shared pointers.
    if (keptBytes_ > kKeptBytesPerFont) {
        glyphs_.clear();
        keptBytes_ = 0;
    }
    auto glyph = std::make_shared<const Glyph>(Render(character));
    keptBytes_ += sizeof(Glyph) + glyph->ink.Bytes().size();
    return glyphs_[character] = std::move(glyph);
}

Glyph Font::Render(char32_t character) const {
    const bool onItsSide = request_.vertical && character >= kFirstFullWidth;
    // When the face lacks the vertical form, the ordinary character is used and laid on its side.
    if (const auto form = VerticalFormOf(character); onItsSide && form && Has(*form)) character = *form;

    // A face's own bitmaps are its best small glyphs, but they cannot be turned.
    const bool turned = onItsSide || request_.angle != 0;
    FT_Int32 options = FT_LOAD_TARGET_MONO;
    if (turned) options |= FT_LOAD_NO_BITMAP;
    // CJK faces seldom have hints for their ideographs, whose thin strokes would fall between the pixels.
    if (request_.face->IsCjk()) options |= FT_LOAD_FORCE_AUTOHINT;
    FT_Face face = typeface_.face_;
    // Another Font on the same face may have made its own size active since the last call.
    FT_Activate_Size(size_);
    if (FT_Load_Char(face, character, options) != 0) return {};

    FT_GlyphSlot slot = face->glyph;
    if (onItsSide) LayOnItsSide(slot->outline, request_.em);
    if (turned) {
        // Comes after the turn within the cell and goes about the origin, so the glyph follows the
        // slanted baseline.
        const FT_Matrix rotation = Rotation(request_.angle);
        FT_Outline_Transform(&slot->outline, &rotation);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return {};
    // FreeType measures bitmap_top upwards from the baseline, while the offset counts downwards.
    // The advance is in whole pixels along the baseline; turning the outline does not change it.
    return {MaskOf(slot->bitmap),
            {slot->bitmap_left, -slot->bitmap_top},
            Saturate32(slot->advance.x / kUnitsPerPixel)};
}

}  // namespace platform
