/*
 * Loads an animated GIF with its expected frames and answers what colour a pixel should have. Only
 * the size and background are taken from the GIF's header; the pixels come from the raw file
 * beside it.
 */
#include "support/gif_reference.h"

#include "support/files.h"

namespace {

// In the logical screen descriptor, as the GIF standard places it.
constexpr size_t kWidth = 6, kHeight = 8, kFlags = 10, kBackground = 11, kGlobalTable = 13;
constexpr uint8_t kHasGlobalTable = 0x80;

constexpr size_t kRgba = 4;

}  // namespace

GifReference GifReference::Load(std::string_view name) {
    const std::string path = "animations/" + std::string(name);
    GifReference reference{.gif = ReadHostFile(FixturePath(path + ".gif"))};
    const std::vector<uint8_t>& gif = reference.gif;
    // Sizes are stored low byte first: 0x40 and 0x01 give 64 + 256 = 320.
    reference.size = {gif.at(kWidth) | gif.at(kWidth + 1) << 8, gif.at(kHeight) | gif.at(kHeight + 1) << 8};
    if (gif.at(kFlags) & kHasGlobalTable) {
        // Table entries take three bytes each, so background index 5 starts at 13 + 15 = 28.
        const size_t entry = kGlobalTable + 3 * gif.at(kBackground);
        reference.background = platform::Color(gif.at(entry), gif.at(entry + 1), gif.at(entry + 2));
    }
    const std::vector<uint8_t> all = ReadHostFile(FixturePath(path + ".rgba"));
    const size_t frameBytes = kRgba * reference.size.width * reference.size.height;
    for (size_t at = 0; at + frameBytes <= all.size(); at += frameBytes)
        reference.frames.emplace_back(all.begin() + at, all.begin() + at + frameBytes);
    return reference;
}

platform::Color GifReference::At(size_t frame, Point at) const {
    // In a frame 10 pixels wide, the point (3, 2) starts at byte 4 * (2 * 10 + 3) = 92.
    const uint8_t* rgba = &frames.at(frame).at(kRgba * (size_t(at.y) * size.width + at.x));
    return rgba[3] == 0 ? background : platform::Color(rgba[0], rgba[1], rgba[2]);
}
