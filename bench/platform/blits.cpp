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
