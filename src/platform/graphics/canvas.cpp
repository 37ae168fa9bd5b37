#include "platform/graphics/canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/graphics/operands.h"
#include "platform/graphics/rop_kernels.h"

namespace platform {
namespace {

// Rows are combined in runs of at most this many pixels, which fit the stack and the first-level cache.
constexpr int32_t kRunLength = 2048;
constexpr int kDotLength = 3;
// The operands of a part narrower than this are fetched into the cache this many rows ahead, the first
// rows all at once. A narrow row alone asks too little of memory at a time to keep it busy, and the
// processor's own prefetcher does not follow a column of them; it does follow wider rows.
constexpr size_t kNarrowPart = 256;
constexpr int32_t kRowsAhead = 8;

// The C library copies more than some 2 KiB with the processor's string move, which some processors run
// a dozen times slower when the target lies a few bytes past the source modulo 4 KiB, as a page's rows
// may lie against a picture's. Pieces of 2 KiB it copies with vectors, wherever they lie.
constexpr size_t kCopyPiece = 512;  // pixels

void CopyInPieces(Values to, ConstValues from) {
    for (size_t at = 0; at < from.size(); at += kCopyPiece) {
        const size_t count = std::min(kCopyPiece, from.size() - at);
        std::memcpy(to.data() + at, from.data() + at, count * sizeof(uint32_t));
    }
}

// Applies one raster operation to runs of a bitmap.
class Combiner {
public:
    Combiner(const Canvas& canvas, const Brush& brush, SourceRows* source, uint8_t table)
        : target_(*canvas.Selected()), source_(source), table_(table), kernel_(KernelOf(table)) {
        if (UsesPattern(table)) pattern_.emplace(brush, canvas);
        if (source && source->GivesBits()) bitsKernel_ = BitsKernelOf(table);
    }

    void Run(Point at, size_t count) {
        if (target_.Depth() == 32) return Combine(at, target_.Words(at.y).subspan(at.x, count));
        const Values values(targetRun_.data(), count);
        UnpackValues(target_.Row(at.y), target_.Depth(), at.x, values);
        Combine(at, values);
        PackValues(values, target_.Row(at.y), target_.Depth(), at.x);
    }

    void Prefetch(Point at, size_t count) const {
        PrefetchPixels(target_.Row(at.y), target_.Depth(), at.x, count);
        if (source_) source_->Prefetch(at, count);
    }

private:
    void Combine(Point at, Values values) {
        if (table_ == TruthTable(RasterOp::PatCopy)) return pattern_->Read(at, values);
        if (table_ == TruthTable(RasterOp::SrcCopy) && target_.Depth() == 32) {
            const ConstValues read = source_->Read(at, values);
            if (read.data() != values.data()) CopyInPieces(values, read);
            return;
        }
        if (pattern_) pattern_->Read(at, {patternRun_.data(), values.size()});
        if (bitsKernel_)
            return bitsKernel_(values.data(), source_->ReadBits(at), patternRun_.data(), values.size());
        const uint32_t* source =
            source_ ? source_->Read(at, {sourceRun_.data(), values.size()}).data() : nullptr;
        kernel_(values.data(), source, patternRun_.data(), values.size());
    }

    Bitmap& target_;
    SourceRows* source_;
    std::optional<PatternRows> pattern_;
    uint8_t table_;
    RopKernel kernel_;
    // A mask is combined straight from its bits.
    BitsKernel bitsKernel_ = nullptr;
    std::array<uint32_t, kRunLength> targetRun_, sourceRun_, patternRun_;
};

// Sets out[i] where bit x + i of the row is set. Glyphs are mostly blank, so it goes by the set bits.
void FillSetBits(ByteSpan row, size_t x, std::span<uint32_t> out, uint32_t value) {
    const size_t end = x + out.size();
    for (size_t first = x / 8 * 8; first < end; first += 8) {
        unsigned bits = row[first / 8];
        if (first < x) bits &= 0xFFU >> (x - first);
        if (first + 8 > end) bits &= 0xFFU << (first + 8 - end);
        for (; bits != 0; bits &= bits - 1) out[first + 7 - std::countr_zero(bits) - x] = value;
    }
}

bool SharesPixels(const ImageView& image, const Bitmap& bitmap) {
    const uint8_t* pixel = image.Row(0).data();
    const ByteSpan own = bitmap.Bytes();
    return std::less_equal()(own.data(), pixel) && std::less()(pixel, own.data() + own.size());
}

}  // namespace

Canvas::Canvas(Bitmap& bitmap, std::function<void(const Rect&)> present)
    : bitmap_(&bitmap), present_(std::move(present)) {}

Canvas::Canvas(Canvas&& other) noexcept
    : brush(std::move(other.brush)),
      brushOrigin(other.brushOrigin),
      textColor(other.textColor),
      backgroundColor(other.backgroundColor),
      bitmap_(std::exchange(other.bitmap_, nullptr)),
      clip_(std::move(other.clip_)),
      present_(std::exchange(other.present_, nullptr)),
      drawn_(other.drawn_) {}

Canvas::~Canvas() {
    Flush();
}

Bitmap* Canvas::Select(Bitmap* bitmap) {
    return std::exchange(bitmap_, bitmap);
}

ImageView Canvas::View() const {
    ImageView view = bitmap_ ? bitmap_->View() : ImageView();
    view.background = backgroundColor;
    return view;
}

void Canvas::Flush() {
    if (present_ && !drawn_.Empty()) present_(std::exchange(drawn_, {}));
}

template <class Draw>
void Canvas::ForEachVisiblePart(const Rect& area, Draw draw) {
    const Rect visible = area.Intersected(ClipBox());
    if (visible.Empty()) return;
    if (present_) drawn_ = drawn_.United(visible);
    if (!clip_ || clip_->Rects().size() == 1) return draw(visible);
    for (const Rect& rect : clip_->RectsInRows(visible.top, visible.bottom)) {
        if (const Rect part = rect.Intersected(visible); !part.Empty()) draw(part);
    }
}

void Canvas::Combine(const Rect& area, const Brush& with, SourceRows* source, RasterOp op) {
    if (!bitmap_) return;
    Combiner combiner(*this, with, source, TruthTable(op));
    ForEachVisiblePart(area, [&combiner](const Rect& part) {
        const auto width = static_cast<size_t>(part.right - part.left);
        const bool narrow = width < kNarrowPart;
        for (int32_t y = part.top; narrow && y < std::min(part.top + kRowsAhead, part.bottom); ++y) {
            combiner.Prefetch({part.left, y}, width);
        }
        for (int32_t y = part.top; y < part.bottom; ++y) {
            if (narrow && y + kRowsAhead < part.bottom) combiner.Prefetch({part.left, y + kRowsAhead}, width);
            for (int32_t x = part.left; x < part.right; x += kRunLength) {
                combiner.Run({x, y}, std::min(kRunLength, part.right - x));
            }
        }
    });
}

void Canvas::FillRect(const Rect& area, const Brush& with) {
    if (!with.Tile()) return FillRect(area, with.SolidColor());
    Combine(area, with, nullptr, RasterOp::PatCopy);
}

void Canvas::FillRect(const Rect& area, Color color) {
    if (Depth() != 32) return Combine(area, color, nullptr, RasterOp::PatCopy);
    ForEachVisiblePart(area, [this, value = color.Rgb()](const Rect& part) {
        for (int32_t y = part.top; y < part.bottom; ++y) {
            FillWords(bitmap_->Words(y).subspan(part.left, part.right - part.left), value);
        }
    });
}

void Canvas::FillRuns(std::span<const PixelRun> runs, const Rect& within, Color color) {
    const Rect limit = within.Intersected(ClipBox());
    // Empty when the run lies outside.
    const auto visible = [&limit](const PixelRun& run) {
        if (run.y < limit.top || run.y >= limit.bottom) return Rect{};
        return Rect{std::max(run.x1, limit.left), run.y, std::min(run.x2, limit.right - 1) + 1, run.y + 1};
    };
    if (Depth() != 32 || (clip_ && clip_->Rects().size() != 1)) {
        for (const PixelRun& run : runs) {
            if (const Rect part = visible(run); !part.Empty()) FillRect(part, color);
        }
        return;
    }
    // The limit lies within the bitmap, so every run that it lets through has its row there.
    if (!limit.Empty()) {
        const std::span<uint32_t> rows = bitmap_->Words(0);
        RunFiller()(runs, limit, rows.data(), rows.size(), color.Rgb());
    }
    if (!present_) return;
    for (const PixelRun& run : runs) {
        if (const Rect part = visible(run); !part.Empty()) drawn_ = drawn_.United(part);
    }
}

void Canvas::PatBlt(const Rect& area, RasterOp op) {
    if (!UsesSource(TruthTable(op))) Combine(area, brush, nullptr, op);
}

void Canvas::FrameRect(const Rect& area, const Brush& with) {
    if (area.Empty()) return;
    FillRect({area.left, area.top, area.right, area.top + 1}, with);
    FillRect({area.left, area.bottom - 1, area.right, area.bottom}, with);
    FillRect({area.left, area.top, area.left + 1, area.bottom}, with);
    FillRect({area.right - 1, area.top, area.right, area.bottom}, with);
}

void Canvas::DrawLine(Point from, Point to, const Pen& pen) {
    // Walks the longer axis, here called x, and only as far as it crosses the surface.
    const bool steep = std::abs(int64_t{to.y} - from.y) > std::abs(int64_t{to.x} - from.x);
    const auto turn = [steep](Point p) { return steep ? Point{p.y, p.x} : p; };
    const Point a = turn(from), b = turn(to);
    const int64_t length = std::abs(int64_t{b.x} - a.x), rise = int64_t{b.y} - a.y;
    const int32_t first = std::max(a.x < b.x ? a.x : b.x, 0);
    const int32_t last = std::min(std::max(a.x, b.x), turn(Bounds().BottomRight()).x);
    for (int32_t x = first; x <= last; ++x) {
        const int64_t step = std::abs(int64_t{x} - a.x);
        if (x == b.x || (pen.style == Pen::Style::Dotted && step / kDotLength % 2 != 0)) continue;
        const auto risen =
            static_cast<int64_t>((__int128{2 * step} * std::abs(rise) + length) / (2 * length));
        SetPixel(turn({x, Saturate32(a.y + (rise < 0 ? -risen : risen))}), pen.color);
    }
}

void Canvas::FillMask(const Rect& area, const ImageView& mask, Point corner, Color color) {
    if (mask.Depth() != 1) return;
    ForEachVisiblePart(area.Intersected(mask.Bounds().Moved(corner)), [&](const Rect& part) {
        const size_t x = part.left - corner.x, count = part.right - part.left;
        if (bitmap_->Depth() == 32) {
            for (int32_t y = part.top; y < part.bottom; ++y) {
                FillSetBits(mask.Row(y - corner.y), x, bitmap_->Words(y).subspan(part.left, count),
                            color.Rgb());
            }
            return;
        }
        const uint32_t value = ValueOf(color, *bitmap_);
        std::vector<uint32_t> values(count);
        for (int32_t y = part.top; y < part.bottom; ++y) {
            UnpackValues(bitmap_->Row(y), bitmap_->Depth(), part.left, values);
            FillSetBits(mask.Row(y - corner.y), x, values, value);
            PackValues(values, bitmap_->Row(y), bitmap_->Depth(), part.left);
        }
    });
}

void Canvas::Blit(const Rect& area, const ImageView& source, Point from, RasterOp op) {
    if (!UsesSource(TruthTable(op))) return PatBlt(area, op);
    // Cut to both surfaces first, so that no size stops at the 32-bit limit and looks like a stretch.
    const int64_t dx = int64_t{from.x} - area.left, dy = int64_t{from.y} - area.top;
    const Rect imageOnCanvas{Saturate32(-dx), Saturate32(-dy), Saturate32(source.Extent().width - dx),
                             Saturate32(source.Extent().height - dy)};
    const Rect part = area.Intersected(Bounds()).Intersected(imageOnCanvas);
    if (part.Empty()) return;
    Stretch(part, source, Rect::At({Saturate32(part.left + dx), Saturate32(part.top + dy)}, part.Extent()),
            op);
}

void Canvas::Stretch(const Rect& area, const ImageView& source, const Rect& from, RasterOp op) {
    if (!UsesSource(TruthTable(op))) return PatBlt(area.Normalized(), op);
    if (!bitmap_ || source.Empty()) return;
    if (SharesPixels(source, *bitmap_)) {
        const std::optional<Bitmap> copy = Bitmap::CopyOf(source);
        if (copy) Stretch(area, *copy, from, op);
        return;
    }
    SourceRows rows(*this, area, source, from);
    Combine(rows.Covered(), brush, &rows, op);
}

}  // namespace platform
