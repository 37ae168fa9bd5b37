/*
 * Turns test pictures into 24-bit PNG files: the bitmap overload copies its picture into 32-bit
 * words and hands them to the pixel overload, which does the writing.
 */
#include "support/png.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "platform/graphics/canvas.h"

void SaveSheet(std::string_view name, int width, int height, std::span<const uint32_t> pixels) {
    const char* folder = std::getenv("STAGERUN_SHEETS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    // QImage wraps the caller's memory without copying it, so the span must hold width × height
    // words and outlive the image.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, QImage::Format_RGB32);
    const std::string path = (std::filesystem::path(folder) / name).string() + ".png";
    image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path));
}

void SaveSheet(std::string_view name, const platform::Bitmap& picture) {
    // The pixels are read below as one run from row 0, so the copy's rows must follow one another
    // without gaps.
    platform::Bitmap words = platform::Bitmap::Create(picture.Extent()).value();
    platform::Canvas(words).Blit(words.Bounds(), picture);
    const size_t count = static_cast<size_t>(words.Width()) * words.Height();
    SaveSheet(name, words.Width(), words.Height(), {words.Words(0).data(), count});
}
