/*
 * Keeps the current output and fits raster images to it. On construction a PreparedImage chooses
 * the format the device will get, adjusts the palette and, where the bytes must change, picks a
 * row function. Convert then applies that function to one band after another. The choice is made
 * once, so a later ldrSetOutput does not alter the choice for an image already prepared.
 */
#include "draw/picture/picture_output.h"

#include <algorithm>

#include "draw/color/dither.h"
#include "draw/color/level_map.h"
#include "raster/device/ink.h"

namespace {

PictureOutput currentOutput;

constexpr int kFullLevel = 255;
constexpr size_t kEntriesOf4Bits = 16;

// The bytes of a four-channel pixel.
enum InkChannel { kCyan, kMagenta, kYellow, kBlack, kInkChannels };

bool IsColorPlate(SeparationMode mode) {
    return mode != SeparationMode::Composite && mode != SeparationMode::Black;
}

// Relies on the plates following each other in SeparationMode as yellow, magenta, cyan, black.
// Composite has no ink and must not be passed.
InkChannel InkOf(SeparationMode plate) {
    constexpr InkChannel kFromYellow[] = {kYellow, kMagenta, kCyan, kBlack};
    return kFromYellow[static_cast<int>(plate) - static_cast<int>(SeparationMode::Yellow)];
}

// Each ink dims its light and black dims all three. Cyan 100 with black 51 leaves 155 * 204 / 255
// = 124 of red; full black leaves 0.
Channels LightOf(SourceRow row, size_t x) {
    const SourceRow inks = row.subspan(x * kInkChannels, kInkChannels);
    const auto under = [&](InkChannel ink) -> uint8_t {
        return (kFullLevel - inks[ink]) * (kFullLevel - inks[kBlack]) / kFullLevel;
    };
    return {under(kCyan), under(kMagenta), under(kYellow)};
}

void InksToRgb(TargetRow target, SourceRow source) {
    for (size_t x = 0; x < source.size() / kInkChannels; ++x) {
        const Channels light = LightOf(source, x);
        // Rows hold blue first, unlike the order of Channels.
        std::ranges::copy(std::array{light.blue, light.green, light.red}, &target[x * Channels::kRowBytes]);
    }
}

void InksToGray(TargetRow target, SourceRow source) {
    for (size_t x = 0; x < target.size(); ++x) target[x] = LightOf(source, x).Luminance() >> 8;
}

// Runs the plate's row function on a row of one pixel, so palette entries and true-colour pixels
// separate alike.
uint32_t OnPlate(uint32_t word, GrayRowFunction plate) {
    const Channels color = Channels::OfWord(word);
    uint8_t level = 0;
    plate({&level, 1}, std::array{color.blue, color.green, color.red});
    return Channels::Gray(level).Word();
}

uint32_t ThroughLevelMap(uint32_t word) {
    const Channels color = Channels::OfWord(word);
    std::array levels{color.red, color.green, color.blue};
    gkApplyLevelTable(levels);
    return Channels{levels[0], levels[1], levels[2]}.Word();
}

}  // namespace

void ldrSetOutput(const PictureOutput& output, std::string_view basePath) {
    currentOutput = output;
    // Output and base folder change together; setting an output drops the former folder.
    ldrSetBaseDir(basePath);
}

void ldrSetDefaultOutput() {
    ldrSetOutput({});
}

const PictureOutput& ldrOutput() {
    return currentOutput;
}

std::optional<PreparedImage> imgPrepareFormat(const ImageHeader& header) {
    // A mono image goes on the black plate or a composite, and leaves the colour plates empty.
    if (header.format == ImageFormat::Mono && IsColorPlate(currentOutput.mode)) return std::nullopt;
    return PreparedImage(header, currentOutput, true);
}

PreparedImage::PreparedImage(const ImageHeader& header, const PictureOutput& output, bool mapLevels)
    : size_(header.size),
      fileFormat_(header.format),
      format_(header.format),
      palette_(header.palette),
      mapLevels_(mapLevels && gkLevelTableIsOn()) {
    // This must come before the palette is mapped, because most cases write the palette. Mono
    // needs no preparation.
    switch (fileFormat_) {
        case ImageFormat::Mono: break;
        case ImageFormat::Indexed4:
        case ImageFormat::Indexed8: PreparePalette(output); break;
        case ImageFormat::Rgb24: PrepareTrueColor(output); break;
        case ImageFormat::Quad32: PrepareFourChannels(output); break;
    }
    // The bytes of palette rows are no levels, so there it is the palette that is mapped.
    if (mapLevels_) std::ranges::transform(palette_, palette_.begin(), ThroughLevelMap);
}

// Rows become one byte a pixel, and the palette a ramp in which each byte stands for its own gray
// level.
void PreparedImage::DrawInGray(std::function<void(TargetRow, SourceRow)> convert) {
    format_ = ImageFormat::Indexed8;
    for (size_t level = 0; level < palette_.size(); ++level) palette_[level] = Channels::Gray(level).Word();
    convertRow_ = std::move(convert);
}

void PreparedImage::PreparePalette(const PictureOutput& output) {
    // A file of 4 bits uses 16 entries. The rest are made white so that leftovers there cannot
    // make a gray palette look coloured below. The test needs the old format, so it precedes the
    // change to Indexed8; the rows already have a byte for each pixel.
    if (format_ == ImageFormat::Indexed4)
        std::fill(palette_.begin() + kEntriesOf4Bits, palette_.end(), kDeviceWhite);
    format_ = ImageFormat::Indexed8;
    if (output.mode == SeparationMode::Composite) return;

    // If at least one entry is coloured, the whole palette is separated, grays included. An
    // all-gray palette goes unchanged to the black plate and is blank on the others.
    if (!std::ranges::all_of(palette_, &Channels::IsNeutral, Channels::OfWord)) {
        for (uint32_t& entry : palette_) entry = OnPlate(entry, sepFunctionsOf(output.mode).row);
    } else if (IsColorPlate(output.mode)) {
        palette_.fill(kDeviceWhite);
    }
}

void PreparedImage::PrepareTrueColor(const PictureOutput& output) {
    if (output.mode != SeparationMode::Composite) {
        DrawInGray(sepFunctionsOf(output.mode).row);
    } else if (!output.color) {
        DrawInGray(gkRgbRowsToGray);
    } else if (mapLevels_) {
        // The level map works in place on converted_, and Convert skips that step when there is no
        // row function. Hence the plain copy.
        convertRow_ = [](TargetRow target, SourceRow source) { std::ranges::copy(source, target.begin()); };
    }
}

void PreparedImage::PrepareFourChannels(const PictureOutput& output) {
    if (output.mode != SeparationMode::Composite) {
        // Takes one ink byte of each four and inverts it, since ink is dark and levels are light:
        // on the magenta plate, byte 1 of a pixel with value 200 gives 55.
        DrawInGray([ink = InkOf(output.mode)](TargetRow target, SourceRow source) {
            for (size_t x = 0; x < target.size(); ++x)
                target[x] = kFullLevel - source[x * kInkChannels + ink];
        });
    } else if (!output.color) {
        DrawInGray(InksToGray);
    } else if (!output.plates) {
        format_ = ImageFormat::Rgb24;
        convertRow_ = InksToRgb;
    }
}

ImageBand PreparedImage::Convert(const ImageBand& band) {
    // Without a row function the reader's own pixels are passed on. Otherwise the result points
    // into converted_, and holds until the next call.
    if (!convertRow_) return band;
    const size_t sourceBytes = ImageRowBytes(fileFormat_, band.box.Width());
    const size_t targetBytes = ImageRowBytes(format_, band.box.Width());
    converted_.resize(targetBytes * band.box.Height());
    for (int32_t y = 0; y < band.box.Height(); ++y) {
        // The source advances by the band's own row length, which may exceed the bytes of its
        // pixels.
        convertRow_(std::span(converted_).subspan(y * targetBytes, targetBytes),
                    band.pixels.subspan(y * band.bytesPerRow, sourceBytes));
    }
    // Gray rows are left alone here, as their palette has been mapped.
    if (mapLevels_ && format_ == ImageFormat::Rgb24) gkApplyLevelTable(converted_);
    return {band.box, targetBytes, converted_};
}
