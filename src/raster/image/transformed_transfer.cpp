/*
 * Draws a scaled image into a parallelogram from two precomputed tables: the offset of each pixel
 * along a row and the offset of each row's start. BeginTransformedTransfer checks the side
 * lengths, prepares the palette and fill byte, builds the transfer and paints the background,
 * which has to be down before the first pixels are ANDed onto it. The constructor also trims the
 * wanted source area to what can be seen. Bands of source pixels then arrive at PutPixels, which
 * maps them to scaled rows and columns, and PutStrip composes them in the work buffer for each
 * strip of the device.
 */
#include "raster/image/transformed_transfer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "raster/path/point_path.h"

namespace {

// In pixels along either axis. It bounds the two tables of steps.
constexpr int64_t kLongestSide = 1 << 16;
constexpr int32_t kClipMargin = 2;

// Zero counts as positive. A line with no extent along an axis has the same coordinate throughout,
// so either sign suits it.
Point SignsOf(Point p) {
    return {p.x < 0 ? -1 : 1, p.y < 0 ? -1 : 1};
}

// The pixels of a thin line from (0, 0) to `end`.
std::vector<Point> ThinLineTo(Point end) {
    // One entry per step along the longer axis, both ends included: (4, 2) gives (0,0) (1,1) (2,1)
    // (3,2) (4,2). For (0, 0) there are no steps, gkMulDivRound returns 0 for the zero divisor,
    // and the line is a single pixel.
    const int32_t steps = std::max(std::abs(end.x), std::abs(end.y));
    std::vector<Point> line(steps + 1);
    for (int32_t i = 0; i <= steps; ++i)
        line[i] = {gkMulDivRound(i, end.x, steps), gkMulDivRound(i, end.y, steps)};
    return line;
}

// The same line with a step along one axis at a time.
std::vector<Point> StaircaseTo(Point end) {
    const int32_t steps = std::abs(end.x) + std::abs(end.y);
    std::vector<Point> line(steps + 1);
    for (int32_t i = 0; i <= steps; ++i) {
        const int32_t x = gkMulDivRound(i, end.x, steps);
        // |x| grows by at most one per step, and y takes up the steps that x did not, so exactly
        // one of them moves each time. For (2, -3) the points are (0,0) (0,-1) (1,-1) (1,-2)
        // (2,-2) (2,-3).
        line[i] = {x, (i - std::abs(x)) * SignsOf(end).y};
    }
    return line;
}

// The first of 0..count - 1 for which a condition that only ever turns false no longer holds, or count.
template <class Condition>
int32_t FirstFailing(int32_t count, Condition holds) {
    // Binary search: the condition holds for everything below `first` and fails from `count`
    // upwards, if `count` has moved at all. A count of 0 returns 0 without calling the condition.
    int32_t first = 0;
    while (first < count) {
        const int32_t middle = first + (count - first) / 2;
        if (holds(middle)) {
            first = middle + 1;
        } else {
            count = middle;
        }
    }
    return first;
}

class TransformedTransfer : public ImageTransfer {
public:
    TransformedTransfer(DeviceINFO& device, const Box& visible, const Parallelogram& place,
                        const SourceImage& source, uint8_t background)
        : ImageTransfer(device, visible, source),
          origin_(place.origin),
          steps_(ThinLineTo(place.u)),
          rowStarts_(StaircaseTo(place.v)),
          scaling_(Scaling::Between(source.size, {Wrap32(std::ssize(steps_)), Wrap32(std::ssize(rowStarts_))},
                                    false, false, false)),
          background_(background) {
        // Has to come last, since it reads both tables and the scaling through gkNormalizeRect.
        NarrowWanted();
    }

    void gkFillTurnedBackground() const;

private:
    void PutPixels(const SourcePixels& pixels) override;
    void PutStrip(const SourcePixels& pixels, const Box& target, std::span<const size_t> columnBits,
                  const Box& strip);
    void NarrowWanted();
    RowSpan StepsInside(Point start, const Box& box) const;

    // The device pixels that a box of the scaled image lies in.
    Box PlaceOf(const Box& target) const {
        // The box's coordinates are indices into the two tables. Offsets in each table never turn
        // back along either axis, so the four corners bound all the pixels between them.
        const Point top = origin_ + rowStarts_[target.y1];
        const Point bottom = origin_ + rowStarts_[target.y2];
        const Point corners[] = {top + steps_[target.x1], top + steps_[target.x2], bottom + steps_[target.x1],
                                 bottom + steps_[target.x2]};
        return grPointsBoundingBox(corners);
    }

    // The same for source pixels; those that are dropped count as the next one shown.
    Box gkNormalizeRect(const Box& source) const {
        const Box target = scaling_.TargetOf(source);
        return PlaceOf(
            {target.x1, target.y1, std::max(target.x1, target.x2), std::max(target.y1, target.y2)});
    }

    // The declaration order matters: scaling_ is initialised from the sizes of steps_ and
    // rowStarts_, so both must stand before it.
    Point origin_;
    std::vector<Point> steps_;      // From the start of a row to each of its pixels.
    std::vector<Point> rowStarts_;  // From the origin.
    Scaling scaling_;
    uint8_t background_;
};

// Moves each side of the source inwards over the strip that cannot be seen.
void TransformedTransfer::NarrowWanted() {
    struct Side {
        int32_t Box::*edge;
        int32_t Box::*opposite;
        int inwards;
    };
    constexpr Side kSides[] = {
        {&Box::x1, &Box::x2, 1}, {&Box::y1, &Box::y2, 1}, {&Box::x2, &Box::x1, -1}, {&Box::y2, &Box::y1, -1}};
    const Box window = visible_.Inflated(kClipMargin, kClipMargin);
    // Each side works on what the sides before it have left of wanted_, so a later strip spans
    // only the remaining rows or columns.
    for (const Side& side : kSides) {
        // One less than the number of rows or columns, so the search can never trim away the last
        // one.
        const int32_t extent = std::abs(wanted_.*side.opposite - wanted_.*side.edge);
        const int32_t hidden = FirstFailing(extent, [&](int32_t depth) {
            Box strip = wanted_;
            // A depth of d covers d + 1 rows or columns. If depths 0, 1 and 2 are hidden and 3 is
            // not, the search returns 3 and the edge moves by three. A deeper strip contains the
            // shallower ones, which is what lets FirstFailing bisect.
            strip.*side.opposite = strip.*side.edge + depth * side.inwards;
            return !gkRectsIntersect(gkNormalizeRect(strip), window);
        });
        wanted_.*side.edge += hidden * side.inwards;
    }
}

// Exactly the pixels that the rows will cover: on each device row, those between its outline's.
void TransformedTransfer::gkFillTurnedBackground() const {
    using Limits = std::numeric_limits<int32_t>;
    // The inverted limits make an empty span that United() replaces entirely with the first pixel
    // added. Rows that the outline never reaches stay empty and are not filled.
    std::vector<RowSpan> spans(visible_.Height(), {Limits::max(), Limits::min()});
    const auto addSide = [&](Point corner, std::span<const Point> side) {
        for (Point step : side) {
            const auto [x, y] = origin_ + corner + step;
            if (y < visible_.y1 || y > visible_.y2) continue;
            spans[y - visible_.y1] = spans[y - visible_.y1].United({x, x});
        }
    };
    for (Point corner : {rowStarts_.front(), rowStarts_.back()}) addSide(corner, steps_);
    for (Point corner : {steps_.front(), steps_.back()}) addSide(corner, rowStarts_);

    for (int32_t i = 0; i < visible_.Height(); ++i) {
        if (!spans[i].Empty())
            device_.FillSpan(spans[i].x1, spans[i].x2, visible_.y1 + i,
                             {WriteMode::Copy, device_.PaperColor()});
    }
}

// Which pixels of the row that begins at `start` lie in a box.
RowSpan TransformedTransfer::StepsInside(Point start, const Box& box) const {
    const Point sign = SignsOf(steps_.back());
    // Moving the box instead of the line lets steps_ be searched as it is, without adding `start`
    // to each entry.
    const Box b = box.Moved(-start);
    const auto before = [&](Point p) {
        return (sign.x > 0 ? p.x < b.x1 : p.x > b.x2) || (sign.y > 0 ? p.y < b.y1 : p.y > b.y2);
    };
    // Pixels short of the box come first, then those inside, then those past it, so two binary
    // searches find the run. With steps to (4, 2) and a relative box of columns 1..2 and rows
    // 0..5, they give 1..2. A line that misses the box gives an empty span, whose end is one below
    // its start.
    const auto first = std::ranges::partition_point(steps_, before);
    const auto end = std::partition_point(first, steps_.end(), [&](Point p) { return b.Contains(p); });
    return {Wrap32(first - steps_.begin()), Wrap32(end - steps_.begin() - 1)};
}

void TransformedTransfer::PutPixels(const SourcePixels& pixels) {
    const Box target = scaling_.TargetOf(pixels.box);
    if (target.Empty()) return;
    // Indexed directly by scaled column; the entries below target.x1 are unused. Working the
    // source bits out once here spares every row and strip the scaling lookup.
    std::vector<size_t> columnBits(target.x2 + 1);
    for (int32_t x = target.x1; x <= target.x2; ++x)
        columnBits[x] = pixels.BitOfColumn(scaling_.across.SourceAt(x));
    ForEachStrip(PlaceOf(target).Intersected(visible_),
                 [&](const Box& strip) { PutStrip(pixels, target, columnBits, strip); });
}

void TransformedTransfer::PutStrip(const SourcePixels& pixels, const Box& target,
                                   std::span<const size_t> columnBits, const Box& strip) {
    const size_t bytesPerRow = ImageRowBytes(format_, strip.Width());
    // Refilled for each strip, so that pixels no row reaches hold the background and nothing
    // remains from the strip before.
    work_.assign(bytesPerRow * strip.Height(), background_);
    for (int32_t y = target.y1; y <= target.y2; ++y) {
        const Point start = origin_ + rowStarts_[y];
        // The band may cover only part of the scaled width, and columnBits is filled for its
        // columns alone.
        const RowSpan inside = StepsInside(start, strip).Intersected(target.Columns());
        const size_t rowBit = pixels.BitOfRow(scaling_.down.SourceAt(y));
        // Turns step offsets into positions in the strip. With the strip at (100, 50) and a row
        // starting at (98, 49), the offset is (-2, -1) and step (3, 1) lands in column 1 of row 0.
        // The offset may be negative, but the sums are not, because StepsInside kept only pixels
        // within the strip.
        const Point offset = start - strip.First();
        WithPixelBits(format_, [&](auto size) {
            for (int32_t x = inside.x1; x <= inside.x2; ++x) {
                CopyPixel<size()>(&work_[(offset.y + steps_[x].y) * bytesPerRow], offset.x + steps_[x].x,
                                  pixels.band.pixels.data(), rowBit + columnBits[x]);
            }
        });
    }
    ImageRecord record = RecordOf(strip, work_, bytesPerRow);
    record.key = background_;
    device_.PutImage(strip.First(), record, {WriteMode::And});
}

// Makes the brightest entry white, to serve as the background, and returns its index.
uint8_t WhitenBrightest(std::vector<uint32_t>& palette) {
    // Sums the three low bytes and ignores the top one: 0x00102030 counts as 96. Among equals the
    // first entry wins. The palette must not be empty, and the index must fit in a byte.
    const auto brightness = [](uint32_t color) {
        return (color & 0xFF) + (color >> 8 & 0xFF) + (color >> 16 & 0xFF);
    };
    const auto brightest = std::ranges::max_element(palette, {}, brightness);
    *brightest = ~uint32_t{};
    return static_cast<uint8_t>(brightest - palette.begin());
}

}  // namespace

std::unique_ptr<ImageTransfer> BeginTransformedTransfer(DeviceINFO& device, const Box& visible,
                                                        const Parallelogram& place,
                                                        const SourceImage& source) {
    // Widened to 64 bits so that the absolute value of the lowest 32-bit number exists. The limit
    // keeps steps_ to 65537 entries and rowStarts_ to 131073.
    for (int64_t length : {place.u.x, place.u.y, place.v.x, place.v.y}) {
        if (std::abs(length) > kLongestSide) return nullptr;
    }
    std::vector<uint32_t> palette = FullPalette(source);
    uint8_t background = source.format == ImageFormat::Quad32 ? 0 : kAllPixelBits;
    // An Indexed8 byte is a palette index, so the fill has to be the index of an entry known to be
    // white.
    if (source.format == ImageFormat::Indexed8) background = WhitenBrightest(palette);

    auto transfer = std::make_unique<TransformedTransfer>(
        device, visible, place, SourceImage{source.size, source.format, palette}, background);
    transfer->gkFillTurnedBackground();
    return transfer;
}
