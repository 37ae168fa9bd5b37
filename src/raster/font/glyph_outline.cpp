// A point passes through three frames:
//
//   design   grid units, y upwards
//   cell     0 to 1 across the stretched cell, y downwards; turned and mirrored, it is the text's frame
//   device   scaled by the character size and through the text matrix, 24.8

#include "raster/font/glyph_outline.h"

#include <algorithm>
#include <cmath>

#include "raster/font/font_settings.h"
#include "raster/font/stem_hints.h"
#include "raster/font/vector_format.h"
#include "raster/text/punctuation.h"

namespace {

constexpr double kFixedOne = TextMatrix::kOne;

struct CellPoint {
    double x = 0;
    double y = 0;
};

// The room that fontGlyphMargins lets into one axis of a glyph.
class Stretch {
public:
    Stretch(int32_t margin, int32_t grid, double natural)
        : half_(std::abs(static_cast<double>(margin)) * grid / kWidthUnits),
          middle_(natural / 2),
          keptWhole_(natural / (margin < 0 ? kBraceMiddleParts : kPlainMiddleParts)) {}

    double Added() const { return 2 * half_; }
    double Apply(double position) const {
        return position + (position < middle_ - keptWhole_   ? 0
                           : position > middle_ + keptWhole_ ? Added()
                                                             : half_);
    }

private:
    // What stays whole to either side of the middle, as a part of the glyph: a brace keeps its point.
    static constexpr double kBraceMiddleParts = 6;
    static constexpr double kPlainMiddleParts = 64;

    double half_;
    double middle_;
    double keptWhole_;  // To either side of the middle.
};

// From the design grid to the cell.
class CellLayout {
public:
    CellLayout(const DesignGlyph& glyph, char16_t code, const TextState& state)
        : top_(glyph.grid - 1),
          across_(fontGlyphMargins.x, glyph.grid, glyph.advance),
          down_(fontGlyphMargins.y, glyph.grid, glyph.grid) {
        constexpr char16_t kFirstSubscript = 0x2080;
        constexpr double kBaselineUnits = 200;
        const double grid = glyph.grid * (IsScriptForm(code) ? 2.0 : 1.0);
        size_ = {grid * glyph.cellScale.x / kFixedOne + across_.Added(),
                 grid * glyph.cellScale.y / kFixedOne + down_.Added()};
        advance_ = glyph.advance + across_.Added();
        shift_.y = std::trunc(glyph.grid * (glyph.baselineShift / kBaselineUnits) + 0.5);
        if (IsScriptForm(code) && code >= kFirstSubscript) shift_.y += glyph.grid;
        if (state.glyphStyle.Has(GlyphStyle::QuarterTurn)) {
            shift_.x = (size_.x - advance_) / 2;
            advance_ = size_.x;
        }
        // At whole sizes the first and the last grid line go through the centres of the outermost pixels.
        const double lost = state.fracCharWidth != 0 && state.fracCharHeight != 0 ? 0 : 1;
        unit_ = {1 / std::max(size_.x - lost, 1.0), 1 / std::max(size_.y - lost, 1.0)};
    }

    CellPoint Map(Point design) const {
        return {(across_.Apply(design.x) + shift_.x) * unit_.x,
                (down_.Apply(top_ - design.y) + shift_.y) * unit_.y};
    }

    // The bottom right of the room that the character takes.
    CellPoint FarCorner() const { return {advance_ * unit_.x, size_.y * unit_.y}; }
    // The part of the cell's width that the character steps on by; its widths are that, rounded down.
    double AdvanceShare() const { return advance_ / size_.x; }

private:
    double top_;
    Stretch across_;
    Stretch down_;
    CellPoint size_;
    CellPoint shift_;
    CellPoint unit_;
    double advance_ = 0;
};

// From the cell to the device.
class DevicePlacement {
public:
    DevicePlacement(GlyphTurn turn, const TextState& state) : turn_(turn), state_(state) {
        const bool fractional = state.fracCharWidth != 0 && state.fracCharHeight != 0;
        size_ = fractional ? CellPoint{state.fracCharWidth / kFixedOne, state.fracCharHeight / kFixedOne}
                           : CellPoint{state.charWidth - 1.0, state.charHeight - 1.0};
    }

    // Into the text's frame.
    CellPoint vctTransformGlyphMatrix(CellPoint p) const {
        if (turn_ == GlyphTurn::Quarter) p = {-p.y, p.x};
        if (turn_ == GlyphTurn::Transposed) p = {p.y, p.x};
        if (state_.glyphStyle.Has(GlyphStyle::Mirror)) p.x = -p.x;
        for (int turns = state_.GlyphQuarterTurns(); turns > 0; --turns) p = {p.y, -p.x};
        return p;
    }

    Point FromTextFrame(CellPoint p) const {
        const TextMatrix& m = state_.textMatrix;
        const double x = p.x * size_.x * (kOnePixel / kFixedOne);
        const double y = p.y * size_.y * (kOnePixel / kFixedOne);
        return TruncatedPoint(std::floor(x * m.a + y * m.c + 0.5), std::floor(x * m.b + y * m.d + 0.5));
    }

    Point Map(CellPoint p) const { return FromTextFrame(vctTransformGlyphMatrix(p)); }

    // A glyph turned over along the text stands in the pixels of its own advance. Turned over about the
    // middle of the advance itself, it would stand up to a pixel into the next cell: the advance, from the
    // centre of the cell's first pixel, is a pixel short of the room that the character takes.
    double MirrorShift(const CellLayout& layout) const {
        if (!state_.glyphStyle.Has(GlyphStyle::Mirror) || turn_ != GlyphTurn::None ||
            state_.GlyphQuarterTurns() != 0)
            return 0;
        const bool fractional = state_.fracCharWidth != 0 && state_.fracCharHeight != 0;
        const double width = fractional ? state_.fracCharWidth / kFixedOne : state_.charWidth;
        constexpr double kRoundingSlack = 1e-6;
        const double pixels = std::max(std::floor(layout.AdvanceShare() * width + kRoundingSlack), 1.0);
        return layout.FarCorner().x - (pixels - 1) / size_.x;
    }

    bool IsAxisAligned() const {
        const TextMatrix& m = state_.textMatrix;
        return (m.a == 0 && m.d == 0) || (m.b == 0 && m.c == 0);
    }

    // Of an axis-aligned cell.
    Size DeviceSize() const {
        const Point diagonal = FromTextFrame({1, 1});
        return Rect::Between({}, diagonal).Normalized().Extent();
    }

private:
    GlyphTurn turn_;
    const TextState& state_;
    CellPoint size_;  // In pixels.
};

// Moving the cell back by the placement vector moves the glyph forward within it.
std::array<Point, 4> CellCorners(const CellLayout& layout, const DevicePlacement& device, Point vector) {
    const CellPoint near{-vector.x / kFixedOne, -vector.y / kFixedOne};
    const CellPoint a = device.vctTransformGlyphMatrix(near);
    const CellPoint b =
        device.vctTransformGlyphMatrix({near.x + layout.FarCorner().x, near.y + layout.FarCorner().y});
    const double shift = device.MirrorShift(layout);
    const double left = std::min(a.x, b.x) + shift, right = std::max(a.x, b.x) + shift;
    const auto [top, bottom] = std::minmax(a.y, b.y);
    return {device.FromTextFrame({left, top}), device.FromTextFrame({right, top}),
            device.FromTextFrame({right, bottom}), device.FromTextFrame({left, bottom})};
}

}  // namespace

GlyphOutline vctPlaceGlyph(const DesignGlyph& glyph, char16_t code, const TextState& state) {
    const PunctPlacement placement =
        vctCjkPunctAdjust(IsScriptForm(code) ? OrdinaryFormOf(code) : code, state);
    const CellLayout layout(glyph, code, state);
    const DevicePlacement device(placement.turn, state);
    const auto toDevice = [&](Point design) { return device.Map(layout.Map(design)); };

    GlyphOutline outline{glyph.path, CellCorners(layout, device, placement.vector), glyph.flags};
    std::ranges::transform(outline.path.points, outline.path.points.begin(), toDevice);
    if (!device.IsAxisAligned()) return outline;

    if (!glyph.stems.empty()) {
        std::vector<Box> stems;
        for (const Box& stem : glyph.stems)
            stems.push_back(Box::Between(toDevice(stem.First()), toDevice(stem.Last())));
        vctHintGivenStems(outline.path.points, stems);
    } else if (glyph.hinted) {
        vctHintStraightRuns(outline.path, device.DeviceSize());
        vctQuantizePoints(outline.path.points, device.DeviceSize());
    }
    return outline;
}
