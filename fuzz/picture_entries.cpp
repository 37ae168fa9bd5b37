// Preview files and the vector importers, drawn on a small surface.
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

class SmallSurface {
public:
    SmallSurface() : bitmap_(platform::Bitmap::Create(kSurfaceSize).value()), device(platform::Canvas(bitmap_)) {}

private:
    platform::Bitmap bitmap_;

public:
    WinDC device;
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

void FuzzVector(ByteSpan input) {
    static const bool installed = (InstallPictureDrivers(), true);
    (void)installed;
    const auto [choice, file] = SplitChoice(input);
    const size_t type = choice % std::size(kVectorTypes);
    SmallSurface surface;
    ldrDrawFileInRect(surface.device, kDrawingBox, kVectorTypes[type], WriteInputFile(kVectorNames[type], file));
}

}  // namespace fuzz
