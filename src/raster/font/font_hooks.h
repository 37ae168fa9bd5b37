// How the kernel reaches the faces of the host, which the typesetter's font registry serves.
#pragma once

#include <optional>

#include "raster/font/font_tables.h"
#include "raster/font/glyph_outline.h"

class HostFontHooks {
public:
    virtual ~HostFontHooks() = default;

    // `faceKey` is the key that is being searched for, 0 included.
    virtual bool fontWinFaceForChar(const FaceRecord& face, char16_t code, uint32_t faceKey) = 0;

    // Both in the units of the state's character width.
    virtual int32_t fontMeasureChar(FontFACE& face, char16_t code, const TextState& state) = 0;
    virtual int32_t fontKernPair(FontFACE& face, char16_t first, char16_t second, const TextState& state) = 0;

    // vctPlaceGlyph does the placing. With nothing, the kernel tries its own fonts.
    virtual std::optional<GlyphOutline> fontDrawChar(FontFACE& face, char16_t code,
                                                     const TextState& state) = 0;
};

// Null installs none.
void fontSetHostHooks(HostFontHooks* hooks);
HostFontHooks* fontHostHooks();
