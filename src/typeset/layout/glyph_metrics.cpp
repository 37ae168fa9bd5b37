/*
 * Answers width and kerning questions through a pair of function pointers that can be swapped,
 * clamps each answer to a length, and remembers it in a fixed table while a GlyphCacheScope lives.
 * With no scope alive, questions go straight to the pointers. Pointers and table are shared by all
 * callers.
 */
#include "typeset/layout/glyph_metrics.h"

#include <array>
#include <utility>

#include "raster/font/char_metrics.h"
#include "typeset/lengths.h"

namespace {

// The latest answers about one font. Another font makes them all stale at once.
class AnswerCache {
public:
    template <class Ask>
    int32_t Get(char16_t first, char16_t second, const TextState& font, Ask ask) {
        if (!on_) return ask();
        // Raising the generation makes all 4096 entries stale without touching them.
        if (const Font wanted = FontOf(font); wanted != font_) {
            font_ = wanted;
            ++generation_;
        }
        const uint32_t question = uint32_t{first} << 16 | second;
        // The top 12 bits of the product pick the slot. Questions that share a slot overwrite each
        // other; that costs a new measure but gives no wrong answer, as the whole question is
        // compared.
        Entry& entry = entries_[question * kScatter >> (32 - kIndexBits)];
        if (entry.generation != generation_ || entry.question != question)
            entry = {generation_, question, ask()};
        return entry.answer;
    }

    bool Switch(bool on) {
        // The table starts zeroed, at generation 0. This step keeps blank entries from passing for
        // answers, and drops what an earlier scope measured.
        ++generation_;
        return std::exchange(on_, on);
    }

private:
    static constexpr int kIndexBits = 12;
    static constexpr uint32_t kScatter = 0x9E3779B1;

    // What a measure depends on.
    struct Font {
        int32_t width;
        uint32_t faceKey;
        uint32_t fontKey;
        uint8_t codeStyle;
        uint8_t punctStyle;
        Flags<GlyphStyle> glyphStyle;

        bool operator==(const Font&) const = default;
    };
    struct Entry {
        uint64_t generation;
        uint32_t question;
        int32_t answer;
    };

    static Font FontOf(const TextState& font) {
        return {font.charWidth, font.faceKey, font.fontKey, font.codeStyle, font.punctStyle, font.glyphStyle};
    }

    bool on_ = false;
    Font font_{};
    uint64_t generation_ = 0;
    std::array<Entry, 1 << kIndexBits> entries_{};
};

GlyphMetrics metricsInUse = {vctGetCharWidth, vctGetKerning};
AnswerCache cache;

}  // namespace

GlyphMetrics txtUseGlyphMetrics(GlyphMetrics metrics) {
    return std::exchange(metricsInUse, metrics);
}

GlyphCacheScope::GlyphCacheScope() : wasOn_(cache.Switch(true)) {}

GlyphCacheScope::~GlyphCacheScope() {
    cache.Switch(wasOn_);
}

int32_t txtCharWidth(char16_t code, const TextState& font) {
    // Zero as the first code marks a width. txtKerning returns early for codes up to the space, so
    // the two kinds of question cannot clash.
    return cache.Get(0, code, font, [&] { return txtClampLength(metricsInUse.width(code, font)); });
}

int32_t txtKerning(char16_t first, char16_t second, const TextState& font) {
    constexpr char16_t kFirstUnkerned = 0x2000;
    if (std::min(first, second) <= u' ' || std::max(first, second) >= kFirstUnkerned) return 0;
    return cache.Get(first, second, font,
                     [&] { return txtClampLength(metricsInUse.kerning(first, second, font)); });
}
