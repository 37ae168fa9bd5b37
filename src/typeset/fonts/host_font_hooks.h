// What the kernel asks about the faces of the host. Every face is measured at 256 units to the em and
// scaled from there, so that a text breaks the same way at every size.
#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "draw/text/font_face.h"
#include "raster/font/font_hooks.h"

class FaceHooks final : public HostFontHooks {
public:
    bool fontWinFaceForChar(const FaceRecord& face, char16_t code, uint32_t faceKey) override;
    int32_t fontMeasureChar(FontFACE& face, char16_t code, const TextState& state) override;
    int32_t fontKernPair(FontFACE& face, char16_t first, char16_t second, const TextState& state) override;
    std::optional<GlyphOutline> fontDrawChar(FontFACE& face, char16_t code, const TextState& state) override;

private:
    // At the measuring size. Filled as they are asked for.
    struct Measures {
        std::optional<int32_t> fullWidth;
        std::array<std::optional<int16_t>, 256> widths;
        std::unordered_map<uint16_t, int32_t> kerning;  // by second << 8 | first
    };

    Measures& MeasuresOf(const FontFACE& face);
    int32_t FullWidth(const FontFACE& face);
    int32_t DesignWidth(const FontFACE& face, char16_t code);

    std::unordered_map<const FontFACE*, Measures> measures_;
    bool sawIdeograph_ = false;
};
