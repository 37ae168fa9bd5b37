// Copies and stretches of a whole 1920 x 1080 screen.

#include <QImage>
#include <QPainter>
#include <cstring>
#include <random>

#include "platform/graphics/canvas.h"
#include "support/ratios.h"

using namespace platform;

namespace {

constexpr Size kScreen{1920, 1080};

Bitmap Noise(Size size, int depth) {
    Bitmap bitmap = Bitmap::Create(size, depth).value();
    std::mt19937 random(1);
    for (uint8_t& byte : bitmap.Bytes()) byte = random();
    return bitmap;
}

// A copy of the picture whose rows lie `behind` bytes before the screen's, modulo 4 KiB.
ImageView PlacedBehind(const Bitmap& picture, const Bitmap& screen, size_t behind,
                       std::vector<uint8_t>& store) {
    constexpr uintptr_t kPage = 4096;
    store.assign(picture.Bytes().size() + kPage, 0);
    const auto start = reinterpret_cast<uintptr_t>(store.data());
    const uintptr_t wanted = reinterpret_cast<uintptr_t>(screen.Bytes().data()) - behind;
    uint8_t* const placed = store.data() + (wanted - start) % kPage;
    std::ranges::copy(picture.Bytes(), placed);
    return {ByteSpan(placed, picture.Bytes().size()), picture.Extent(), 32, picture.Stride()};
}

QImage InQt(Bitmap& bitmap) {
    return {bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(), QImage::Format_RGB32};
}

}  // namespace

int main() {
    Bitmap screen = Noise(kScreen, 32);
    const Bitmap picture = Noise(kScreen, 32), mask = Noise(kScreen, 1);
    const Rect all = screen.Bounds();
    Canvas canvas(screen);

    const Work copy = [&] { canvas.Blit(all, picture); };
    const Work copyBytes = [&] {
        std::memcpy(screen.Bytes().data(), picture.Bytes().data(), picture.Bytes().size());
    };
    const Work maskedCopy = [&] {
        canvas.Blit(all, picture, {}, RasterOp::SrcInvert);
        canvas.Blit(all, mask, {}, RasterOp::SrcAnd);
        canvas.Blit(all, picture, {}, RasterOp::SrcInvert);
    };
    ReportRatio("Plain copy / memcpy", copy, copyBytes, 1.5);
    ReportRatio("Three-pass masked copy / plain copy", maskedCopy, copy, 4);
    // Where the rows of a page and of a picture lie against each other in memory is chance. Some copies
    // of rows mind it: the C library's for long rows took twelve times as long at this placing, and even
    // its vector loops take nearly twice as long as at most others.
    std::vector<uint8_t> store;
    const ImageView nearlyAligned = PlacedBehind(picture, screen, 16, store);
    ReportRatio(
        "Plain copy onto rows 16 bytes past the picture's / plain copy",
        [&] { canvas.Blit(all, nearlyAligned); }, copy, 3);

    QImage qtScreen = InQt(screen);
    QPainter painter(&qtScreen);
    for (const Size size : {Size{640, 480}, Size{2560, 1440}}) {
        Bitmap source = Noise(size, 32);
        const QImage qtSource = InQt(source);
        ReportRatio(
            "Stretch from " + std::to_string(size.width) + " pixels wide / QPainter",
            [&] { canvas.Stretch(all, source, source.Bounds()); },
            [&] { painter.drawImage(qtScreen.rect(), qtSource); }, 1.2);
    }
}
