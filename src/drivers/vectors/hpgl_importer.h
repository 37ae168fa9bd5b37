// HP-GL/2 plotter files. The extent is that of what is drawn, in pixels of the screen, so that the
// natural size of a drawing is its size on paper. Lines are one pixel wide at any size.
#pragma once

#include "draw/picture/vector_importer.h"
#include "drivers/vectors/hpgl_plotter.h"

class HpglImporter : public LdrDRIVER {
public:
    PictureStatus Open(const PictureFile& file, std::optional<SeparationMode> plate) override;
    PictureStatus Draw(LdrHOST& host) override;
    void Close() override { figures_ = {}; }

private:
    std::vector<PlottedFigure> figures_;
    Box plotted_;  // In plotter units.
};
