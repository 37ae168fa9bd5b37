// Encapsulated PostScript. Only the extent is read, in points; drawing is left to the file's preview.
#pragma once

#include "draw/picture/vector_importer.h"

class EpsImporter : public LdrDRIVER {
public:
    PictureStatus Open(const PictureFile& file, std::optional<SeparationMode> plate) override;
    PictureStatus Draw(LdrHOST&) override { return PictureStatus::Declined; }
    void Close() override { header_ = {}; }
};
