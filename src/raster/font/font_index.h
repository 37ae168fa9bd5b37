// A table of Western fonts, sorted by key, and the search for the one most like a key.
//
// A key is a PANOSE classification: the serif style in its top four bits, and below them a mixed-radix
// number whose digits are, in falling order of weight to the eye, the weight, proportion, contrast, stroke
// variation, arm style, letterform, midline and x-height.
#pragma once

#include <span>

#include "raster/font/font_tables.h"

class FontIndex {
public:
    FontIndex() = default;

    // A last record with the key kDefaultFontKey is the default font; it matches no other key.
    explicit FontIndex(std::vector<FontRecord> records);

    std::span<const FontRecord> Records() const { return records_; }

    // Null when no font shares a bit of `scriptMask`.
    const FontRecord* Match(uint32_t key, uint32_t scriptMask);

private:
    bool HasDefault() const;

    struct Query {
        uint32_t key = 0;
        uint32_t scriptMask = 0;
        const FontRecord* answer = nullptr;
    };

    std::vector<FontRecord> records_;
    Query last_;
};
