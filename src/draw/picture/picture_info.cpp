/*
 * Fills a PictureInfo from the file itself and then from the header that its reader or importer
 * gives after opening. The output is set first, since that also sets the base folder in which
 * ldrOpenFile looks.
 */
#include "draw/picture/picture_info.h"

#include "draw/picture/picture_output.h"
#include "draw/picture/vector_importer.h"

namespace {

PictureStatus imgGetInfo(PictureInfo& info, const PictureFile& file, PictureType type) {
    return imgOpenInDriver(type, file.Bytes(), [&](IdrDRIVER& reader) {
        info.format = reader.Header().format;
        info.size = reader.Header().size;
        info.resolution = reader.Header().resolution;
        return PictureStatus::Ok;
    });
}

PictureStatus GetDrawingInfo(PictureInfo& info, const PictureFile& file, PictureType type) {
    LdrDRIVER* importer = ldrLoadDriver(type);
    if (!importer) return PictureStatus::NoDriver;
    const PictureStatus status = importer->Open(file, SeparationMode::Composite);
    // The extent's corners may come in either order, and are sorted before width and height are
    // taken. The header has to be read before Close.
    const Box extent = importer->Header().extent.Ordered();
    info.size = {extent.Width(), extent.Height()};
    info.resolution = importer->Header().resolution;
    importer->Close();
    // An importer that declines to draw the file has still given its header, which is enough here.
    return status == PictureStatus::Declined ? PictureStatus::Ok : status;
}

}  // namespace

PictureStatus imgGetFileInfoByType(PictureInfo& info, std::string_view path, PictureType type,
                                   std::string_view basePath) {
    ldrSetOutput({}, basePath);
    const auto file = ldrOpenFile(path);
    if (!file) return PictureStatus::CannotOpen;
    // Replaces the whole record, so nothing stays from an earlier file.
    info = {.fileLength = file->Bytes().size(), .modified = file->modified};
    // These have no size to ask for; length and time are the full answer.
    if (type >= PictureType::FirstOther && type <= PictureType::LastOther) return PictureStatus::Ok;
    return IsVectorType(type) ? GetDrawingInfo(info, *file, type) : imgGetInfo(info, *file, type);
}
