// The text hook of a WinDC. A plain character of a host face, upright or turned but not sheared, is drawn
// with that face's hinted glyphs; everything else is left to the kernel.
#pragma once

#include <memory>
#include <vector>

#include "platform/fonts/font.h"
#include "raster/text/text_hook.h"

struct FontFACE;
struct HostPlacement;
class WinDC;

class WinDcTXT final : public DcTextHOOKER {
public:
    explicit WinDcTXT(WinDC& device) : device_(device) {}

    bool DrawText(Point at, const TextState& state, char16_t code, Flags<TextFlag> flags) override;
    void Hold() override { holding_ = true; }
    void Flush() override;
    void Release() override;

private:
    // The character cell after the text matrix.
    struct Cell {
        Size size;          // pixels, along the text's own axes
        int32_t angle = 0;  // of its x axis, anticlockwise, in tenths of a degree
        bool skewed = false;
        TextMatrix axes;  // each of length one

        static Cell Of(const TextState& state);
    };

    struct QueuedGlyph {
        std::shared_ptr<const platform::Glyph> glyph;
        Point corner;
    };

    bool SelectFont(const platform::FontRequest& request);
    Point OriginInCell(const TextState& state, char16_t code, FontFACE& face, const HostPlacement& placement,
                       int quarter) const;
    void Queue(QueuedGlyph glyph, uint32_t color);

    WinDC& device_;
    Cell cell_;
    bool cellStale_ = true;
    std::shared_ptr<platform::Font> font_;

    bool holding_ = false;
    std::vector<QueuedGlyph> run_;
    uint32_t runColor_ = 0;
};
