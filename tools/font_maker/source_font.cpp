#include "font_maker/source_font.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <stdexcept>

Rect DotGlyph::Ink() const {
    Rect ink;
    for (Point dot : dots) ink = ink.United(Rect::At(dot, {1, 1}));
    return ink;
}

void DotGlyph::Move(Point by) {
    for (Point& dot : dots) dot += by;
}

void SourceFont::Closer::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

void SourceFont::Closer::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

SourceFont::SourceFont(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    library_.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read " + path);
    face_.reset(face);

    if (const auto square = Outline(kSquareIdeograph)) baseline_ += 0.5 - square->Ink().MiddleY();
}

std::optional<Shape> SourceFont::Outline(char32_t code) const {
    const FT_UInt index = FT_Get_Char_Index(face_.get(), code);
    if (index == 0 || FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;

    const double em = face_->units_per_EM;
    const FT_Outline& outline = face_->glyph->outline;
    Shape shape{.advance = static_cast<double>(face_->glyph->advance.x) / em};
    for (int contour = 0, point = 0; contour < outline.n_contours; ++contour) {
        Contour points;
        for (; point <= outline.contours[contour]; ++point) {
            points.push_back({static_cast<double>(outline.points[point].x) / em,
                              static_cast<double>(outline.points[point].y) / em + baseline_,
                              FT_CURVE_TAG(outline.tags[point]) != FT_CURVE_TAG_ON});
        }
        // Shorter ones are anchors for accents.
        if (points.size() >= 3) shape.contours.push_back(std::move(points));
    }
    return shape;
}

std::optional<DotGlyph> SourceFont::Dots(char32_t code, int pixelsPerEm) const {
    const FT_UInt index = FT_Get_Char_Index(face_.get(), code);
    if (index == 0) return std::nullopt;
    if (face_->size->metrics.y_ppem != pixelsPerEm) FT_Set_Pixel_Sizes(face_.get(), 0, pixelsPerEm);
    if (FT_Load_Glyph(face_.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return std::nullopt;

    const FT_GlyphSlotRec& slot = *face_->glyph;
    if (slot.bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return std::nullopt;
    DotGlyph glyph{.advance = static_cast<int32_t>(slot.advance.x / 64)};
    glyph.dots.reserve(slot.bitmap.rows * slot.bitmap.width);
    for (int y = 0; y < static_cast<int>(slot.bitmap.rows); ++y) {
        const uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        for (int x = 0; x < static_cast<int>(slot.bitmap.width); ++x) {
            if (row[x / 8] & 0x80 >> x % 8) glyph.dots.push_back({slot.bitmap_left + x, y - slot.bitmap_top});
        }
    }
    return glyph;
}

double SourceFont::Kerning(char32_t first, char32_t second) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face_.get(), FT_Get_Char_Index(face_.get(), first), FT_Get_Char_Index(face_.get(), second),
                   FT_KERNING_UNSCALED, &kerning);
    return static_cast<double>(kerning.x) / face_->units_per_EM;
}

double SourceFont::XHeight() const {
    return Outline('x').value().Ink().Height();
}

bool NeedsWindingRule(const Shape& shape) {
    // The control polygons are near enough to the curves to tell.
    constexpr int kSampleRows = 100;
    const Box ink = shape.Ink();
    std::vector<std::pair<double, int>> crossings;
    for (int row = 0; row < kSampleRows; ++row) {
        const double y = ink.bottom + ink.Height() * (row + 0.5) / kSampleRows;
        crossings.clear();
        for (const Contour& contour : shape.contours) {
            const ShapePoint* from = &contour.back();
            for (const ShapePoint& to : contour) {
                if ((from->y < y) != (to.y < y)) {
                    const double x = from->x + (to.x - from->x) * (y - from->y) / (to.y - from->y);
                    crossings.emplace_back(x, to.y > from->y ? 1 : -1);
                }
                from = &to;
            }
        }
        std::ranges::sort(crossings);
        int winding = 0;
        for (const auto& [x, direction] : crossings) {
            if (std::abs(winding += direction) > 1) return true;
        }
    }
    return false;
}
