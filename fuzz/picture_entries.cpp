// Image files, preview files and vector files, drawn on a small surface through the readers and
// importers that come with the program.
#include "draw/device/win_dc.h"
#include "draw/picture/image_drawing.h"
#include "draw/picture/preview_reader.h"
#include "draw/picture/vector_drawing.h"
#include "drivers/picture_drivers.h"
#include "fuzz_targets.h"
#include "input_file.h"

namespace fuzz {
namespace {

constexpr Size kSurfaceSize{48, 40};
// Partly off the surface, so that clipping has work too.
constexpr Box kDrawingBox{-6, 2, 44, 50};

// The vector types with an importer, by the first byte of the input.
constexpr PictureType kVectorTypes[] = {PictureType::Eps, PictureType::Hpgl2};
constexpr std::string_view kVectorNames[] = {"input.eps", "input.plt"};
// The image types, likewise: Tiff to Png.
constexpr int32_t kImageTypes = static_cast<int32_t>(PictureType::Png) + 1;

struct SmallSurface {
    platform::Bitmap bitmap = platform::Bitmap::Create(kSurfaceSize).value();
    WinDC device{platform::Canvas(bitmap)};
};

}  // namespace

void FuzzPreview(ByteSpan input) {
    prvIsUsable(input);
    PreviewReader reader;
    if (reader.Open(input) != PictureStatus::Ok) return;
    reader.ReadOutline(kSurfaceSize);
    SmallSurface surface;
    imgDrawStretched(surface.device, kDrawingBox, reader);
    reader.Close();
}

void InstallDrivers() {
    static const bool installed = (InstallPictureDrivers(), true);
    (void)installed;
}

void FuzzImage(ByteSpan input) {
    InstallDrivers();
    const auto [choice, file] = SplitChoice(input);
    SmallSurface surface;
    imgOpenInDriver(static_cast<PictureType>(choice % kImageTypes), file, [&](IdrDRIVER& reader) {
        reader.ReadOutline(kSurfaceSize);
        return imgDrawStretched(surface.device, kDrawingBox, reader);
    });
}

void FuzzVector(ByteSpan input) {
    InstallDrivers();
    const auto [choice, file] = SplitChoice(input);
    const size_t type = choice % std::size(kVectorTypes);
    SmallSurface surface;
    ldrDrawFileInRect(surface.device, kDrawingBox, kVectorTypes[type],
                      WriteInputFile(kVectorNames[type], file));
}

}  // namespace fuzz
