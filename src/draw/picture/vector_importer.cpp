/*
 * Keeps one importer slot for the whole program and passes the factory and each request to it.
 */
#include "draw/picture/vector_importer.h"

#include "draw/picture/driver_slot.h"

namespace {

DriverSlot<LdrDRIVER> importers;

}  // namespace

void ldrSetImporterFactory(VectorImporterFactory factory) {
    importers.SetFactory(std::move(factory));
}

LdrDRIVER* ldrLoadDriver(PictureType type) {
    return importers.Select(type);
}
