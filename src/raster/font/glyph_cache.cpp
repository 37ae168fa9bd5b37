/*
 * Keeps glyph images in a list of looks, ordered by last use, each with its own map from code to
 * image. Finding and filing both go through GlyphsFor, which brings the look to the front or adds
 * it there, and may drop the last one to make room.
 */
#include "raster/font/glyph_cache.h"

#include <algorithm>
#include <list>
#include <unordered_map>

#include "raster/font/font_settings.h"

namespace {

constexpr size_t kMaxLooks = 16;
constexpr size_t kMaxBytesPerLook = 512 * 1024;

// All that a glyph's pixels depend on, but for its code.
struct Look {
    TextState state;
    // These defaults copy the settings at the moment a Look is made, so a changed setting leads to
    // other glyphs.
    bool backslashYen = fontBackslashYen;
    Point margins = fontGlyphMargins;
    Point cjkScale = fontCjkScale;

    bool operator==(const Look&) const = default;
};

struct GlyphsOfLook {
    Look look;
    std::unordered_map<char16_t, CachedGlyph> glyphs;
    size_t bytes = 0;
};

// The one used last comes first.
std::list<GlyphsOfLook> looks;

GlyphsOfLook& GlyphsFor(const TextState& state) {
    Look look{state};
    // Text that differs only in its colours shares its glyphs.
    look.state.textColors = {};
    const auto found = std::ranges::find(looks, look, &GlyphsOfLook::look);
    if (found != looks.end()) {
        looks.splice(looks.begin(), looks, found);
    } else {
        if (looks.size() == kMaxLooks) looks.pop_back();
        looks.push_front({look});
    }
    return looks.front();
}

}  // namespace

const CachedGlyph* fontFindCachedGlyph(char16_t code, const TextState& state) {
    const auto& glyphs = GlyphsFor(state).glyphs;
    const auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

const CachedGlyph& fontCacheGlyph(char16_t code, const TextState& state, CachedGlyph glyph) {
    GlyphsOfLook& cached = GlyphsFor(state);
    // Tested before adding: a look that has reached 520 KB is emptied whole, and the new glyph
    // starts it again.
    if (cached.bytes > kMaxBytesPerLook) cached = {cached.look};
    cached.bytes += sizeof glyph + glyph.image.Bytes();
    return cached.glyphs[code] = std::move(glyph);
}

void fontForgetGlyphs() {
    looks.clear();
}
