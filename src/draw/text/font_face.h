// A face of the host as the font registry lists it, and where its characters sit in their cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/fonts/typeface.h"
#include "raster/text/punctuation.h"

struct FontFACE {
    const platform::HostFace* host = nullptr;
    std::string fullName;  // with the words for weight and slant, where the family has several styles
    uint32_t key = 0;

    // Of letters, digits, brackets and operators, in 200ths of the cell from its top.
    std::array<uint8_t, 4> classBaselines{160, 160, 160, 160};

    bool IsWestern() const { return !host->IsCjk(); }
    // Null when the face's file cannot be read.
    platform::Typeface* Design() const;

    // The character that the face shows for a code: a Western one may show the backslash as a yen sign.
    char16_t ShownFor(char16_t code) const;

    // 16.16, from the top of the cell: four fifths, or for a CJK face where its ideographs fill the cell.
    int32_t Baseline() const;
    // How far the text state moves this character down, in 200ths of the cell.
    int32_t ClassShift(char16_t code, const TextState& state) const;

    // Whether its full stop stands in the middle of the cell, as in Taiwan, and not at the bottom left.
    bool CentersStops() const;

private:
    mutable std::optional<platform::Typeface*> design_;
    mutable std::optional<int32_t> baseline_;
    mutable std::optional<bool> centersStops_;
};

struct HostPlacement : PunctPlacement {
    bool verticalFace = false;
};

// The kernel's rule; but a mark that it would merely turn is taken from the vertical form of the face,
// where that has a shape made for it.
HostPlacement fontPunctAdjust(char16_t code, const TextState& state, const FontFACE& face);
