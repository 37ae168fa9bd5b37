/*
 * Holds the installed tables of faces and fonts and searches the faces for one that can show a
 * character. A search tries the face found last, then those with the very key, then walks outward
 * through the sorted table in both directions. Installing a table or hooks also discards what was
 * derived from the old ones, such as cached glyphs.
 */
#include "raster/font/font_tables.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "raster/codes/kernel_code.h"
#include "raster/codes/unicode_blocks.h"
#include "raster/font/face_file.h"
#include "raster/font/font_hooks.h"
#include "raster/font/font_index.h"
#include "raster/font/glyph_cache.h"

namespace {

struct FontTables {
    std::vector<FaceRecord> faces;  // Sorted by key.
    // Points into `faces`; null after a search that found nothing.
    const FaceRecord* lastFace = nullptr;
    FontIndex fonts;
    HostFontHooks* hooks = nullptr;
};
FontTables tables;

// The top six bits of a face's key are its family.
constexpr int kFamilyShift = 26;
constexpr uint32_t kFirstBrushFamily = 0x60000000;
constexpr uint32_t kRegularScriptFamily = 0x50000000;

bool SameFamily(uint32_t a, uint32_t b) {
    return a >> kFamilyShift == b >> kFamilyShift;
}

// Less is nearer: the family decides, then the fields of the key one by one, then the key as a whole.
std::array<int64_t, 7> KeyDistance(uint32_t key, uint32_t target) {
    const auto field = [&](uint32_t mask) { return std::abs(int64_t{key & mask} - (target & mask)); };
    // Arrays compare from the first element on. For the target 0x40500000, 0x40600000 beats
    // 0x404F0000: both are 0x100000 away in the third field, but only the first matches in the
    // fourth, although the second is closer as a number.
    return {!SameFamily(key, target), field(0xFF000000), field(0xF00000),
            field(0xF0000),           field(0xF000),     field(0xF00),
            field(0xFFFFFFFF)};
}

bool InRange(const FaceRecord& face, char16_t code) {
    const uint32_t inFace = CodeInFace(code, face.firstCode);
    return inFace >= face.firstCode && inFace <= face.lastCode;
}

class FaceSearch {
public:
    FaceSearch(uint32_t givenKey, char16_t code, const FaceFilter& accept)
        : givenKey_(givenKey), code_(code), accept_(accept) {}

    const FaceRecord* Find(uint32_t key) const {
        const FaceRecord* last = tables.lastFace;
        // Of several faces with this key, the one found last is kept while it serves; otherwise
        // the first in table order is taken.
        if (last && last->key == key && Serves(*last)) return last;

        const auto first = std::ranges::lower_bound(tables.faces, key, {}, &FaceRecord::key);
        const auto end = std::ranges::upper_bound(first, tables.faces.end(), key, {}, &FaceRecord::key);
        for (const FaceRecord& face : std::span(first, end)) {
            if (Serves(face)) return &face;
        }
        // The faces with the key itself have been tried. With keys 10, 20, 20, 30 and 20 wanted,
        // the walk goes down from index 0 and up from index 3.
        return FindNearest(key, first - tables.faces.begin() - 1, end - tables.faces.begin());
    }

private:
    bool Covers(const FaceRecord& face) const {
        // Tested first, because the firstCode of a host face is a mark and not the start of a
        // range. Without hooks such a face covers nothing.
        if (face.IsHostFace())
            return tables.hooks && tables.hooks->fontWinFaceForChar(face, code_, givenKey_);
        // The Western fonts draw these for every face.
        return code_ < kGeneralPunctuation || (code_ >= kLetterlikeSymbols && code_ < kBraillePatterns) ||
               InRange(face, code_);
    }
    bool Accepts(const FaceRecord& face) const { return !accept_ || accept_(face); }
    bool Serves(const FaceRecord& face) const { return Covers(face) && Accepts(face); }

    // Moves `index` by steps to a face that covers the code.
    const FaceRecord* Advance(ptrdiff_t& index, int step) const {
        // The index stays on the face found, so the next round finds it again unless the caller
        // steps past it.
        for (; index >= 0 && index < std::ssize(tables.faces); index += step) {
            if (Covers(tables.faces[index])) return &tables.faces[index];
        }
        return nullptr;
    }

    const FaceRecord* FindNearest(uint32_t key, ptrdiff_t belowIndex, ptrdiff_t aboveIndex) const {
        while (true) {
            const FaceRecord* below = Advance(belowIndex, -1);
            const FaceRecord* above = Advance(aboveIndex, 1);
            const bool takeAbove =
                !below || (above && KeyDistance(above->key, key) < KeyDistance(below->key, key));
            const FaceRecord* nearest = takeAbove ? above : below;
            if (!nearest) return nullptr;
            // Family counts first in the distance, so no covering face of the brush family is left
            // to walk to. The key 0x64500000 then starts over as 0x50500000, which lies below the
            // brush families, so this happens once at most.
            if (key >= kFirstBrushFamily && !SameFamily(key, nearest->key)) {
                return Find(kRegularScriptFamily | (key & ((1u << kFamilyShift) - 1)));
            }
            if (Accepts(*nearest)) return nearest;
            takeAbove ? ++aboveIndex : --belowIndex;
        }
    }

    // As the caller gave it, 0 included, even when the search runs on another key; the hooks
    // receive this one.
    uint32_t givenKey_;
    char16_t code_;
    const FaceFilter& accept_;
};

// What follows `previous`; everything after null.
template <class Record>
std::span<const Record> After(std::span<const Record> records, const Record* previous) {
    // `previous` must lie in `records`, since its place comes from the difference of the
    // addresses.
    return previous ? records.subspan(previous - records.data() + 1) : records;
}

}  // namespace

void fontSetHostHooks(HostFontHooks* hooks) {
    tables.hooks = hooks;
    fontForgetGlyphs();
}

HostFontHooks* fontHostHooks() {
    return tables.hooks;
}

void fontSetFaceTable(std::vector<FaceRecord> records) {
    SortByKey(records);
    tables.faces = std::move(records);
    tables.lastFace = tables.faces.empty() ? nullptr : &tables.faces.front();
    // The slots know a face by its address, which a record of the new table may take over.
    vctCloseFaceFiles();
    fontForgetGlyphs();
}

void fontSetFontTable(std::vector<FontRecord> records) {
    // A new index also drops the remembered query, whose answer points into the old records.
    tables.fonts = FontIndex(std::move(records));
    fontForgetGlyphs();
}

bool FaceRecord::HasIdeographs() const {
    // A host face counts as having ideographs without the hooks being asked.
    return IsHostFace() || InRange(*this, kFirstIdeograph);
}

const FaceRecord* fontFindCjkFace(const FaceRecord* previous) {
    const auto rest = After<FaceRecord>(tables.faces, previous);
    const auto found = std::ranges::find_if(rest, &FaceRecord::HasIdeographs);
    return found == rest.end() ? nullptr : &*found;
}

const FontRecord* fontNextFontRecord(const FontRecord* previous) {
    const auto rest = After(tables.fonts.Records(), previous);
    return rest.empty() ? nullptr : &rest.front();
}

const FaceRecord* fontFindFaceForChar(uint32_t key, char16_t code, const FaceFilter& accept) {
    return tables.lastFace = FaceSearch(key, code, accept).Find(key == 0 ? kStandardFaceKey : key);
}

const FontRecord* fontMatchByKey(uint32_t key, uint32_t scriptMask) {
    return tables.fonts.Match(key, scriptMask);
}
