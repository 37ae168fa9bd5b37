/*
 * Registers the two factories that make a reader or an importer for a picture type; each returns
 * null for a type it does not serve.
 */
#include "drivers/picture_drivers.h"

#include "drivers/images/still_reader.h"
#include "drivers/vectors/eps_importer.h"
#include "drivers/vectors/hpgl_importer.h"

namespace {

std::unique_ptr<IdrDRIVER> MakeReader(PictureType type) {
    // This relies on the order of PictureType: whatever lies between Tiff and Png goes to
    // StillReader.
    if (type < PictureType::Tiff || type > PictureType::Png) return nullptr;
    return StillReader::Load(type);
}

std::unique_ptr<LdrDRIVER> MakeImporter(PictureType type) {
    if (type == PictureType::Eps) return std::make_unique<EpsImporter>();
    if (type == PictureType::Hpgl2) return std::make_unique<HpglImporter>();
    return nullptr;
}

}  // namespace

void InstallPictureDrivers() {
    imgSetReaderFactory(MakeReader);
    ldrSetImporterFactory(MakeImporter);
}
