// HP-GL/2 plotter files. The extent is that of what is drawn, in pixels of the screen, so that the
// natural size of a drawing is its size on paper. Pens keep their widths on that paper, and grow and
// shrink with the drawing; labels go to the output's text, and lines to its strokes.
#pragma once

#include "draw/picture/vector_importer.h"
#include "drivers/vectors/hpgl_plotter.h"

class HpglImporter : public LdrDRIVER {
public:
    PictureStatus Open(const PictureFile& file, std::optional<SeparationMode> plate) override;
    PictureStatus Draw(LdrHOST& host) override;
    void Close() override { items_ = {}; }

private:
    std::vector<PlottedItem> items_;
    Box plotted_;  // In plotter units.
};
