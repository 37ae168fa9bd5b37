// A face of the host at one size and angle, as hinted one-bit glyphs.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/fonts/typeface.h"
#include "platform/graphics/bitmap.h"

struct FT_SizeRec_;

namespace platform {

struct FontRequest {
    const HostFace* face = nullptr;
    Size em;            // pixels
    int32_t angle = 0;  // of the baseline, anticlockwise, in tenths of a degree
    // The vertical form of the face: full-width glyphs lie on their left sides, so that they stand
    // upright in a line that runs downwards, and brackets and dashes take their vertical shapes.
    bool vertical = false;

    bool operator==(const FontRequest&) const = default;
};

struct Glyph {
    Bitmap ink;    // a mask, 1 where the glyph is; empty for a blank
    Point offset;  // of its top left from the origin on the baseline
    int32_t advance = 0;
};

// The character that stands for a bracket or dash in vertical writing, if there is one.
std::optional<char32_t> VerticalFormOf(char32_t character);

class Font {
public:
    // Larger text is better drawn from outlines, which can be clipped first.
    static constexpr int32_t kMaxEm = 1024;

    // The fonts used last are kept with their glyphs. Null when the face cannot be read or the size is
    // outside 1..kMaxEm.
    static std::shared_ptr<Font> Get(const FontRequest& request);
    ~Font();

    const FontRequest& Request() const { return request_; }
    bool Has(char32_t character) const { return typeface_.Has(character); }
    int32_t Ascent() const { return typeface_.Ascent(request_.em.height); }
    int32_t Height() const { return Ascent() + typeface_.Descent(request_.em.height); }

    // The face's sign for a missing glyph when it lacks the character.
    std::shared_ptr<const Glyph> GlyphOf(char32_t character);

private:
    Font(const FontRequest& request, Typeface& typeface, FT_SizeRec_* size)
        : request_(request), typeface_(typeface), size_(size) {}

    Glyph Render(char32_t character) const;

    FontRequest request_;
    Typeface& typeface_;
    FT_SizeRec_* size_;
    std::unordered_map<char32_t, std::shared_ptr<const Glyph>> glyphs_;
    size_t keptBytes_ = 0;
};

}  // namespace platform
