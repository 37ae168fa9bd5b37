// Fills through WinDC beside the same fills by QPainter, without anti-aliasing, on 800 x 600 pixels.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "draw/device/win_dc.h"
#include "draw/fill/fill.h"
#include "draw/paint/fill_area.h"
#include "support/ratios.h"

namespace {

// Times fillDrawArea against QPainter for six kinds of fill, on a rectangle, an ellipse and a star
// of about the same extent. Our side draws through a memory device into a bitmap, Qt's into an
// image of the same size. Each outline is built once in both forms before its timing starts, so
// the ratios leave out the making of paths.
constexpr Size kSize{800, 600};
constexpr Box kArea{100, 100, 499, 399};
constexpr DeviceColor kColor1 = 0xC02010, kColor2 = 0xF0E060;
constexpr double kShapeTarget = 1.5, kGradientTarget = 2;

struct Shape {
    PointPath ours;
    QPainterPath theirs;
};

// Odd corners lie at half reach, which gives seven points. Corners are cut to whole pixels before
// either path takes them, so both sides fill the same outline: corner 1 comes to (390.09, 282.54)
// and is stored as (390, 282).
Shape Star() {
    constexpr int kCorners = 14;
    Shape star;
    for (int i = 0; i < kCorners; ++i) {
        const double angle = 2 * std::numbers::pi * i / kCorners, reach = i % 2 ? 0.5 : 1;
        const Point corner{static_cast<int32_t>(300 + 200 * reach * std::cos(angle)),
                           static_cast<int32_t>(250 + 150 * reach * std::sin(angle))};
        star.ours.Add(corner, i == 0 ? kPathMove : kPathLine);
        i == 0 ? star.theirs.moveTo(corner.x, corner.y) : star.theirs.lineTo(corner.x, corner.y);
    }
    return star;
}

Shape Ellipse() {
    Shape ellipse;
    ellipse.theirs.addEllipse(kArea.x1, kArea.y1, kArea.Width(), kArea.Height());
    // Qt keeps an ellipse as a start point and four cubics of three points each, 13 elements, so
    // every point after the first belongs to a cubic. A path with straight lines could not be
    // copied this way.
    for (int i = 0; i < ellipse.theirs.elementCount(); ++i) {
        const QPainterPath::Element element = ellipse.theirs.elementAt(i);
        ellipse.ours.Add(Point{static_cast<int32_t>(element.x), static_cast<int32_t>(element.y)},
                         i == 0 ? kPathMove : kPathCubic);
    }
    return ellipse;
}

// Passing a derived gradient by value as QGradient loses nothing, since the base class holds the
// type and the geometry.
QBrush WithColors(QGradient gradient) {
    gradient.setStops({{0, QColor(kColor1)}, {1, QColor(kColor2)}});
    return gradient;
}

}  // namespace

int main() {
    platform::Bitmap bitmap = platform::Bitmap::Create(kSize).value();
    const auto device = dcCreateMemoryDC(&bitmap);
    QImage image(kSize.width, kSize.height, QImage::Format_RGB32);
    QPainter painter(&image);
    // Makes QPainter paint the gaps of the pattern brush too, instead of leaving them untouched.
    painter.setBackgroundMode(Qt::OpaqueMode);

    const struct {
        std::string name;
        FillKind kind;
        QBrush brush;
        double target;
    } fills[] = {
        {"solid", FillKind::Solid, QColor(kColor1), kShapeTarget},
        {"pattern", FillKind::Pattern, QBrush(QColor(kColor1), Qt::DiagCrossPattern), kShapeTarget},
        {"linear", FillKind::Linear, WithColors(QLinearGradient(100, 400, 500, 170)), kGradientTarget},
        {"radial", FillKind::Radial, WithColors(QRadialGradient(300, 250, 283)), kGradientTarget},
        {"conical", FillKind::Conical, WithColors(QConicalGradient(300, 250, 30)), kGradientTarget},
        // QPainter has no square gradient; the radial one is its nearest.
        {"square", FillKind::Square, WithColors(QRadialGradient(300, 250, 283)), kGradientTarget},
    };
    for (const auto& [name, kind, brush, target] : fills) {
        FillSTRUCT fill;
        fill.type = kind;
        fill.patternNo = 17;
        fill.angle = 300000;
        const FillPaint paint{&fill, kColor1, kColor2};

        ReportRatio(
            name + " rectangle", [&] { fillDrawArea(*device, paint, kArea); },
            [&, &brush = brush] {
                painter.fillRect(kArea.x1, kArea.y1, kArea.Width(), kArea.Height(), brush);
            },
            target);
        for (const auto& named : {std::pair{" ellipse", Ellipse()}, {" star", Star()}}) {
            const Shape& shape = named.second;
            // Alternate matches the odd-even rule that a QPainterPath has by default.
            ReportRatio(
                name + named.first, [&] { fillDrawArea(*device, paint, shape.ours, FillRule::Alternate); },
                [&, &brush = brush] { painter.fillPath(shape.theirs, brush); }, target);
        }
    }
}
