// The raster kernel, drawing through the player's own device, against QPainter without anti-aliasing, on the
// same shapes and surface size.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <random>
#include <string>
#include <vector>

#include "draw/device/win_dc.h"
#include "platform/ui/headless/headless_display.h"
#include "support/ratios.h"

namespace {

// Times fills and strokes of random shapes through WinDC against QPainter, at two shape sizes.
// RandomShapes prepares every shape in the forms that both sides need, and a Comparison holds
// these together with one surface for each side. Fills and Strokes pair up the matching calls, and
// Report times each pair over the whole set of shapes.
constexpr Size kSurface{800, 600};
constexpr double kTarget = 1.0;
constexpr int kShapes = 50;
constexpr int kPenWidth = 9;
constexpr Ink kInk{WriteMode::Copy, 0x3060C0};

// One shape in several forms: the box serves the ellipses, the path our device, the polygon Qt's
// fills and the QPainterPath Qt's strokes.
struct Shape {
    Box box;
    PointPath path;
    QPolygon polygon;
    QPainterPath qtPath;
};

// Shapes of 13 points, joined by lines or by four cubics, each within a square of that side.
std::vector<Shape> RandomShapes(int32_t side, bool curved) {
    // The fixed seed gives the same shapes in every run. It also gives the straight and the curved
    // set the same points, which differ only in how they are joined.
    std::mt19937 random(7);
    // Gives 0 to limit - 1, so the limit must be above 0. As corners are drawn from the surface
    // less the side, the side must stay below 600.
    const auto below = [&](int32_t limit) { return static_cast<int32_t>(random() % limit); };
    std::vector<Shape> shapes(kShapes);
    for (auto& [box, path, polygon, qtPath] : shapes) {
        const Point corner{below(kSurface.width - side), below(kSurface.height - side)};
        box = Box::Between(corner, corner + Point{side, side * 3 / 4});
        for (int i = 0; i < 13; ++i) {
            path.Add(corner + Point{below(side), below(side)}, curved ? kPathCubic : kPathLine);
            polygon << QPoint(path.points.back().x, path.points.back().y);
        }
        qtPath.moveTo(polygon[0]);
        // For curves, i is 1, 4, 7 and 10, and the last cubic takes points 10 to 12. The number of
        // points must therefore be one more than a multiple of three, or the index would run past
        // the end.
        for (int i = 1; i < polygon.size(); i += curved ? 3 : 1) {
            curved ? qtPath.cubicTo(polygon[i], polygon[i + 1], polygon[i + 2]) : qtPath.lineTo(polygon[i]);
        }
    }
    return shapes;
}

class Comparison {
public:
    explicit Comparison(int32_t side)
        : side_(side), lines_(RandomShapes(side, false)), curves_(RandomShapes(side, true)) {}

    void Fills() {
        // Without this QPainter would outline the shapes as well as fill them.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor(kInk.color));
        const auto fill = [&](FillRule rule) {
            // Takes the rule by value, because the returned function is called after the parameter
            // has gone.
            return [this, rule](const Shape& s) { device_.FillPath(s.path, kInk, rule); };
        };
        // drawPolygon fills by the odd-even rule unless told otherwise, which is the match for
        // Alternate.
        Report("fill polygons, alternate", lines_, fill(FillRule::Alternate),
               [&](const Shape& s) { painter_.drawPolygon(s.polygon); });
        Report("fill polygons, winding", lines_, fill(FillRule::Winding),
               [&](const Shape& s) { painter_.drawPolygon(s.polygon, Qt::WindingFill); });
        Report(
            "fill ellipses", lines_,
            [&](const Shape& s) { device_.DrawEllipse(s.box, nullptr, {}, {}, kInk); },
            [&](const Shape& s) { painter_.drawEllipse(s.box.x1, s.box.y1, s.box.Width(), s.box.Height()); });
    }

    void Strokes() {
        Stroke("stroke lines, miter", lines_, {0}, Qt::MiterJoin);
        Stroke("stroke lines, round", lines_, {0x30000}, Qt::RoundJoin);
        Stroke("stroke cubics, miter", curves_, {0}, Qt::MiterJoin);
    }

private:
    // The device reads the join from `style` and Qt from `join`, so callers must pass two that
    // agree.
    void Stroke(const std::string& what, const std::vector<Shape>& shapes, PenStyle style,
                Qt::PenJoinStyle join) {
        const QPen pen(QColor(kInk.color), kPenWidth, Qt::SolidLine, Qt::FlatCap, join);
        Report(
            what, shapes,
            [&](const Shape& s) {
                device_.StrokePath(s.path, {kPenWidth, style, kInk}, false);
            },
            [&](const Shape& s) { painter_.strokePath(s.qtPath, pen); });
    }

    template <class Ours, class Reference>
    void Report(const std::string& what, const std::vector<Shape>& shapes, Ours ours, Reference reference) {
        // One timed run draws all 50 shapes, and the side in the label tells the two sizes apart,
        // as in "fill ellipses, 60 px".
        ReportRatio(
            what + ", " + std::to_string(side_) + " px", [&] { std::ranges::for_each(shapes, ours); },
            [&] { std::ranges::for_each(shapes, reference); }, kTarget);
    }

    int32_t side_;
    std::vector<Shape> lines_;
    std::vector<Shape> curves_;
    // The order of these members matters: the device is built on the bitmap and the painter on the
    // image, so each surface must come first. Destruction runs backwards, which ends the painter
    // before its image goes.
    platform::Bitmap bitmap_ = *platform::Bitmap::Create(kSurface);
    WinDC device_{platform::Canvas(bitmap_)};
    QImage image_{kSurface.width, kSurface.height, QImage::Format_RGB32};
    QPainter painter_{&image_};
};

}  // namespace

int main() {
    const platform::HeadlessDisplay display;
    for (int32_t side : {60, 400}) {
        Comparison comparison(side);
        comparison.Fills();
        comparison.Strokes();
    }
}
