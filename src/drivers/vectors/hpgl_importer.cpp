#include "drivers/vectors/hpgl_importer.h"

#include "draw/picture/importer_host.h"
#include "platform/ui/screen.h"

namespace {

Box BoundsOf(const std::vector<PlottedFigure>& figures) {
    Box bounds = grPointsBoundingBox(figures.front().path.points);
    for (const PlottedFigure& figure : figures) {
        for (Point point : figure.path.points) bounds = bounds.Including(point);
    }
    return bounds;
}

int32_t PixelsIn(int32_t plotterUnits) {
    return std::max(1, gkMulDivRound(plotterUnits, platform::kScreenDpi, kPlotterUnitsPerInch));
}

}  // namespace

PictureStatus HpglImporter::Open(const PictureFile& file, std::optional<SeparationMode>) try {
    figures_ = PlotHpgl(platform::AsText(file.Bytes()));
    if (figures_.empty()) return PictureStatus::BadFormat;
    plotted_ = BoundsOf(figures_);
    const Box extent{0, 0, PixelsIn(plotted_.x2 - plotted_.x1), PixelsIn(plotted_.y2 - plotted_.y1)};
    header_ = {extent, kPlotterUnitsPerInch, {platform::kScreenDpi, platform::kScreenDpi}};
    return PictureStatus::Ok;
} catch (const DamagedData&) {
    return PictureStatus::BadFormat;
}

PictureStatus HpglImporter::Draw(LdrHOST& host) {
    const float scaleX = static_cast<float>(header_.extent.x2) / std::max(1, plotted_.x2 - plotted_.x1);
    const float scaleY = static_cast<float>(header_.extent.y2) / std::max(1, plotted_.y2 - plotted_.y1);
    host.ldrComposeTransform({scaleX, 0, 0, -scaleY, -plotted_.x1 * scaleX, plotted_.y2 * scaleY},
                             ComposeOrder::NewFirst);
    for (const PlottedFigure& figure : figures_) {
        const Ink ink{WriteMode::Copy, figure.color};
        if (figure.fill) {
            host.ldrFillPath(figure.path, ink, *figure.fill);
        } else {
            host.ldrStrokePath(figure.path, {kHairlineWidth, {}, ink}, false);
        }
    }
    return PictureStatus::Ok;
}
