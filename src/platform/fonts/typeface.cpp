/*
 * FreeType faces are opened once per file and index and kept in a process-wide map. Metrics and
 * outlines are read from them in the font's own design units, without hinting, and Scale then
 * converts them to the caller's em. Outlines arrive through callbacks that append to a vector of
 * steps.
 */
#include "platform/fonts/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <map>

namespace platform {
namespace {

struct OpenFaces {
    OpenFaces() { FT_Init_FreeType(&library); }

    FT_Library library = nullptr;
    std::map<std::pair<std::string, int32_t>, std::unique_ptr<Typeface>> byFile;
};

// Never destroyed: fonts that static objects hold point into it.
OpenFaces& Faces() {
    static OpenFaces& faces = *new OpenFaces;
    return faces;
}

// FreeType's callbacks differ only in how many points they take.
template <OutlineStep::Kind kKind, class... Vectors>
int AddStep(Vectors... points, void* steps) {
    const auto toPoint = [](const FT_Vector* point) {
        return Point{Saturate32(point->x), Saturate32(point->y)};
    };
    // Points fill the array from the front, so a move or line ends at points[0], a quadratic at
    // points[1] and a cubic at points[2].
    static_cast<std::vector<OutlineStep>*>(steps)->push_back({kKind, {toPoint(points)...}});
    // Zero tells FreeType to go on with the outline.
    return 0;
}

}  // namespace

Typeface* Typeface::Of(const HostFace& face) {
    // A file that cannot be opened leaves its null entry in the map, so later calls give null
    // without trying again.
    const auto [entry, isNew] = Faces().byFile.try_emplace({face.file, face.indexInFile});
    FT_Face opened = nullptr;
    if (isNew && FT_New_Face(Faces().library, face.file.c_str(), face.indexInFile, &opened) == 0) {
        entry->second.reset(new Typeface(opened));
    }
    return entry->second.get();
}

Typeface::~Typeface() {
    FT_Done_Face(face_);
}

int32_t Typeface::Scale(long designUnits, int32_t em) const {
    // FT_MulDiv rounds to the nearest unit: 1024 of 2048 units per em, at an em of 16, give 8.
    return Saturate32(FT_MulDiv(designUnits, em, face_->units_per_EM));
}

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(face_, character) != 0;
}

int32_t Typeface::Advance(char32_t character, int32_t em) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &advance);
    return Scale(advance, em);
}

int32_t Typeface::Kerning(char32_t first, char32_t second, int32_t em) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, first), FT_Get_Char_Index(face_, second),
                   FT_KERNING_UNSCALED, &kerning);
    return Scale(kerning.x, em);
}

int32_t Typeface::Ascent(int32_t em) const {
    return Scale(face_->ascender, em);
}

int32_t Typeface::Descent(int32_t em) const {
    // FreeType counts the descender upwards from the baseline, usually negative, so the sign is
    // turned to give a depth.
    return Scale(-face_->descender, em);
}

std::optional<std::vector<OutlineStep>> Typeface::Outline(char32_t character, int32_t em) const {
    using Kind = OutlineStep::Kind;
    using Vector = const FT_Vector*;
    constexpr FT_Outline_Funcs kCallbacks{AddStep<Kind::Move, Vector>, AddStep<Kind::Line, Vector>,
                                          AddStep<Kind::Quadratic, Vector, Vector>,
                                          AddStep<Kind::Cubic, Vector, Vector, Vector>};

    // Has comes first because FreeType would otherwise load glyph 0, the missing-character shape,
    // and report success.
    if (!Has(character) || FT_Load_Char(face_, character, FT_LOAD_NO_SCALE | FT_LOAD_IGNORE_TRANSFORM) != 0) {
        return std::nullopt;
    }
    std::vector<OutlineStep> steps;
    // The glyph slot belongs to the face and the next load overwrites it, so the steps are copied
    // out here.
    FT_Outline_Decompose(&face_->glyph->outline, &kCallbacks, &steps);
    for (OutlineStep& step : steps) {
        for (Point& point : step.points) point = {Scale(point.x, em), Scale(point.y, em)};
    }
    return steps;
}

}  // namespace platform
