/*
 * Dithers the bands of a picture for a screen of 1, 4 or 8 bits per pixel, in a reducer that binds
 * the dither functions of one depth and keeps its palette table and row buffer between calls.
 */
#include "draw/device/row_reducer.h"

#include <algorithm>

#include "draw/color/dither.h"

using platform::ImageView;

namespace {

template <int kDepth, auto makeTable, auto ditherIndexed, auto ditherTrueColor>
class DitheringReducer : public RowReducer {
public:
    ImageView Reduce(const ImageRecord& image, int32_t phase) override {
        const size_t stride = ImageView::RowBytes(image.width, kDepth);
        rows_.resize(stride * image.rows);
        if (image.format == ImageFormat::Indexed8) UsePalette(image.colorTable);
        for (int32_t y = 0; y < image.rows; ++y) {
            const TargetRow target = std::span(rows_).subspan(y * stride, stride);
            if (image.format == ImageFormat::Indexed8) {
                // The phase moves on with the rows, so the pattern continues across bands when
                // each is given the y of its own first row. Wrapping does no harm, since 2^32 is a
                // multiple of the cell's 8 rows.
                ditherIndexed(WrapAdd(phase, y), target, *table_, image.Row(y));
            } else {
                // A format other than Indexed8 is read as three bytes for each pixel.
                ditherTrueColor(WrapAdd(phase, y), target, image.Row(y));
            }
        }
        // The pixels lie in rows_, which the next call overwrites, so be done with the view before
        // then.
        return {rows_, {image.width, image.rows}, kDepth, stride, ScreenColors()};
    }

private:
    static std::span<const platform::Color> ScreenColors() {
        static constexpr platform::Color kMono[] = {platform::kBlack, platform::kWhite};
        return kDepth == 1 ? kMono : platform::ScreenPalette(kDepth);
    }

    // All bands of a picture come with the same palette.
    void UsePalette(std::span<const uint32_t> palette) {
        if (table_ && std::ranges::equal(palette, palette_)) return;
        palette_.assign(palette.begin(), palette.end());
        table_ = std::make_unique<Table>(makeTable(palette));
    }

    using Table = decltype(makeTable({}));

    std::vector<uint32_t> palette_;
    std::unique_ptr<Table> table_;
    std::vector<uint8_t> rows_;
};

}  // namespace

std::unique_ptr<RowReducer> RowReducer::ForDepth(int depth) {
    switch (depth) {
        case 1:
            return std::make_unique<DitheringReducer<1, gkDitherTable1, gkDitherRow8To1, gkDitherRow24To1>>();
        case 4:
            return std::make_unique<DitheringReducer<4, gkDitherTable4, gkDitherRow8To4, gkDitherRow24To4>>();
        case 8:
            return std::make_unique<DitheringReducer<8, gkDitherTable8, gkDitherRow8To8, gkDitherRow24To8>>();
        // Callers must expect null for other depths.
        default: return nullptr;
    }
}
