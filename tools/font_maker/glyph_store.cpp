#include "font_maker/glyph_store.h"

#include <algorithm>
#include <cmath>

#include "platform/base/geometry.h"

namespace {

using namespace packed_point;

// The format starts every contour on the curve.
Contour StartingOnCurve(Contour contour) {
    const auto onCurve = std::ranges::find(contour, false, &ShapePoint::control);
    if (onCurve != contour.end()) {
        std::rotate(contour.begin(), onCurve, contour.end());
    } else {
        const ShapePoint between{(contour.front().x + contour.back().x) / 2,
                                 (contour.front().y + contour.back().y) / 2};
        contour.insert(contour.begin(), between);
    }
    return contour;
}

int32_t OnGrid(double ems, int32_t grid) {
    constexpr long kHighest = (1 << kPositionBits) - 1 - kPositionBias;
    return static_cast<int32_t>(std::clamp<long>(std::lround(ems * (grid - 1)), -kPositionBias, kHighest));
}

void WritePoint(ByteWriter& out, Point point, Point previous, bool control) {
    constexpr int32_t kStepLimit = 1 << (kStepBits - 1);
    constexpr int32_t kStepMask = (1 << kStepBits) - 1;
    const uint32_t flags = control ? kControl : 0;
    const Point step = point - previous;
    if (std::abs(step.x) < kStepLimit && std::abs(step.y) < kStepLimit) {
        const uint32_t pair = (step.x & kStepMask) | (step.y & kStepMask) << kStepBits;
        out.U16(static_cast<uint16_t>(flags | kRelative | pair << kFlagBits));
    } else {
        const uint32_t pair = (point.x + kPositionBias) | (point.y + kPositionBias) << kPositionBits;
        const uint32_t bits = flags | pair << kFlagBits;
        out.U16(static_cast<uint16_t>(bits)).U8(static_cast<uint8_t>(bits >> 16));
    }
}

std::vector<uint8_t> Pack(const Shape& shape, int32_t grid) {
    ByteWriter out;
    out.U8(static_cast<uint8_t>(shape.contours.size()));
    Point previous;
    for (const Contour& given : shape.contours) {
        const Contour contour = StartingOnCurve(given);
        out.U16(static_cast<uint16_t>(contour.size()));
        for (const ShapePoint& point : contour) {
            const Point placed{OnGrid(point.x, grid), OnGrid(point.y, grid)};
            WritePoint(out, placed, previous, point.control);
            previous = placed;
        }
    }
    return out.Take();
}

}  // namespace

GlyphWord GlyphStore::Add(const Shape& shape, bool winding) {
    if (shape.contours.empty() || shape.contours.size() > UINT8_MAX) return {};
    std::vector<uint8_t> data = Pack(shape, grid_);
    if (data.size() > kMaxFaceGlyphBytes) return {};
    if (file_.Size() > GlyphWord::kOffsetMask) throw std::runtime_error("a font file has grown too large");

    const auto word =
        GlyphWord::Make(static_cast<uint32_t>(file_.Size()), GlyphEncoding::Packed, winding, grid_);
    ScrambleGlyph(data, word);
    file_.Bytes(data);
    largest_ = std::max(largest_, data.size());
    return word;
}
