// What pictures are drawn for: the screen's colours, greys, or one printing plate.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "draw/color/separation.h"
#include "draw/picture/image_reader.h"

struct PictureOutput {
    SeparationMode mode = SeparationMode::Composite;
    int32_t resolution = 254000;  // Logical units per inch, for the pens of vector drawings.
    bool color = true;            // Otherwise true-colour images are drawn in grey.
    bool plates = false;          // The device makes plates itself, and takes four channels.
};

// These also set the base folder (ldrSetBaseDir); the default has none.
void ldrSetOutput(const PictureOutput& output, std::string_view basePath = {});
void ldrSetDefaultOutput();
const PictureOutput& ldrOutput();

// An image as the device is to get it, and the way there for its rows.
class PreparedImage {
public:
    // `mapLevels`: whether the level map applies, if it is on.
    PreparedImage(const ImageHeader& header, const PictureOutput& output, bool mapLevels);

    SourceImage Source() const { return {size_, format_, palette_}; }

    // The result is valid until the next call, and as long as the band.
    ImageBand Convert(const ImageBand& band);

private:
    void PreparePalette(const PictureOutput& output);
    void PrepareTrueColor(const PictureOutput& output);
    void PrepareFourChannels(const PictureOutput& output);
    void DrawInGray(std::function<void(TargetRow, SourceRow)> convert);

    Size size_;
    ImageFormat fileFormat_;
    ImageFormat format_;
    ColorWords palette_;
    bool mapLevels_;
    std::function<void(TargetRow, SourceRow)> convertRow_;  // Empty when rows go as they are.
    std::vector<uint8_t> converted_;
};

// For the present output and level map. Nothing when the image leaves no ink there.
std::optional<PreparedImage> imgPrepareFormat(const ImageHeader& header);
