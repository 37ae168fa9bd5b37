#include "drivers/vectors/hpgl_importer.h"

#include <cmath>
#include <numbers>

#include "draw/picture/importer_host.h"
#include "platform/ui/screen.h"
#include "raster/font/font_tables.h"

namespace {

// Square ends and mitred corners, as plotters draw lines unless told otherwise.
constexpr PenStyle kPlotterLines{};

// Widths go to the host in its own units at its usual resolution, and are worked out from the drawing's
// scale, so that the host's scaling gives back the width that the drawing asks for.
constexpr int32_t kWidthUnitsPerInch = 254000;

// The cells of the output's fonts, to those of the plotter: capitals fill this share of a cell's height,
// a capital H this share of its width, and the baseline lies this share of the cell down from its top.
constexpr double kCapitalsHeightShare = 0.68;
constexpr double kCapitalsWidthShare = 0.56;
constexpr double kBaselineDepth = 0.8;

// A plain sans-serif face, nearest to a plotter's single strokes.
constexpr std::array<uint8_t, 10> kSansSerif = {2, 11, 6, 4, 2, 2, 2, 2, 2, 4};

constexpr int kDiscCorners = 16;

int32_t Rounded(double value) {
    return Truncate32(std::round(value));
}

Box BoundsOf(const std::vector<PlottedItem>& items) {
    std::optional<Box> bounds;
    const auto include = [&](Point point) {
        bounds = bounds ? bounds->Including(point) : Box::Between(point, point);
    };
    const auto includeBox = [&](const Box& box) {
        include(box.First());
        include(box.Last());
    };
    for (const PlottedItem& item : items) {
        if (const auto* label = std::get_if<PlottedLabel>(&item)) {
            includeBox(label->Bounds());
            continue;
        }
        // A curve's control points lie off it.
        const auto& figure = std::get<PlottedFigure>(item);
        if (figure.path.Size() > 0) includeBox(grPathBoundingBox(figure.path));
        for (Point point : figure.dots) include(point);
    }
    return bounds.value_or(Box{});
}

int32_t PixelsIn(int32_t plotterUnits) {
    return std::max(1, gkMulDivRound(plotterUnits, platform::kScreenDpi, kPlotterUnitsPerInch));
}

// Drawing units are those of the device after the matrix in force.
class Drawing {
public:
    explicit Drawing(LdrHOST& host)
        : host_(host), unitsPerPlotterUnit_(std::sqrt(std::abs(host.ldrGetTransform().Determinant()))) {}

    void operator()(const PlottedFigure& figure) const {
        const Ink ink{WriteMode::Copy, figure.color};
        if (figure.fill) return host_.ldrFillPath(figure.path, ink, *figure.fill);
        if (figure.path.Size() > 0)
            host_.ldrStrokePath(figure.path, PenOf(figure.penWidth, ink), figure.closed);
        if (!figure.dots.empty()) DrawDots(figure, ink);
    }

    // In a frame of its own, whose x axis runs along the baseline and whose y axis goes down across it.
    void operator()(const PlottedLabel& label) const {
        const DeviceMatrix drawing = host_.ldrGetTransform();
        host_.ldrComposeTransform(
            DeviceMatrixOf(label.cos, label.sin, label.sin, -label.cos, label.origin.x, label.origin.y),
            ComposeOrder::NewFirst);
        const Size cell{std::max(1, Rounded(label.width / kCapitalsWidthShare)),
                        std::max(1, Rounded(label.height / kCapitalsHeightShare))};
        host_.ldrSetText(cell, label.color);
        host_.ldrSetTextFont(kStandardFaceKey, fontPanoseKey(kSansSerif));
        const int32_t baseline = Rounded(kBaselineDepth * cell.height);
        for (const PlottedCharacter& character : label.characters)
            host_.ldrDrawChar(character.at - Point{0, baseline}, character.code);
        host_.ldrSetTransform(drawing);
    }

private:
    // Thinner than a unit is the thinnest line there is.
    Pen PenOf(double plotterWidth, Ink ink) const {
        const double width = plotterWidth * unitsPerPlotterUnit_;
        if (width < 1) return {kHairlineWidth, kPlotterLines, ink};
        return {Saturate32(std::llround(width * kWidthUnitsPerInch / ldrOutput().resolution)), kPlotterLines,
                ink};
    }

    // Discs as wide as the pen, and at least a unit across.
    void DrawDots(const PlottedFigure& figure, Ink ink) const {
        const double radius = std::max(figure.penWidth, 1 / unitsPerPlotterUnit_) / 2;
        PointPath discs;
        for (Point center : figure.dots) {
            for (int corner = 0; corner < kDiscCorners; ++corner) {
                const double angle = 2 * std::numbers::pi * corner / kDiscCorners;
                discs.Add(
                    center + Point{Rounded(radius * std::cos(angle)), Rounded(radius * std::sin(angle))},
                    corner == 0 ? kPathMove : kPathLine);
            }
        }
        host_.ldrFillPath(discs, ink, FillRule::Winding);
    }

    LdrHOST& host_;
    double unitsPerPlotterUnit_;
};

}  // namespace

PictureStatus HpglImporter::Open(const PictureFile& file, std::optional<SeparationMode>) try {
    items_ = PlotHpgl(platform::AsText(file.Bytes()));
    if (items_.empty()) return PictureStatus::BadFormat;
    plotted_ = BoundsOf(items_);
    const Box extent{0, 0, PixelsIn(plotted_.x2 - plotted_.x1), PixelsIn(plotted_.y2 - plotted_.y1)};
    header_ = {extent, kWidthUnitsPerInch, {platform::kScreenDpi, platform::kScreenDpi}};
    return PictureStatus::Ok;
} catch (const DamagedData&) {
    return PictureStatus::BadFormat;
}

PictureStatus HpglImporter::Draw(LdrHOST& host) {
    const float scaleX = static_cast<float>(header_.extent.x2) / std::max(1, plotted_.x2 - plotted_.x1);
    const float scaleY = static_cast<float>(header_.extent.y2) / std::max(1, plotted_.y2 - plotted_.y1);
    host.ldrComposeTransform({scaleX, 0, 0, -scaleY, -plotted_.x1 * scaleX, plotted_.y2 * scaleY},
                             ComposeOrder::NewFirst);
    const Drawing drawing(host);
    for (const PlottedItem& item : items_) std::visit(drawing, item);
    return PictureStatus::Ok;
}
