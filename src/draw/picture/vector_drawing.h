// Draws vector files through the importer of their type. A file that its importer declines is drawn
// from the TIFF preview inside it. One that is not at its path is looked for in the base folder.
#pragma once

#include <string_view>

#include "draw/picture/picture_file.h"
#include "raster/device/device_context.h"

// The drawing's extent is scaled onto the box.
PictureStatus ldrDrawFileInRect(DeviceCONTEXT& device, const Box& box, PictureType type,
                                std::string_view path, const MatrixRecord* matrixRecord = nullptr);

// The drawing is repeated in tiles, on white.
PictureStatus ldrDrawFile(DeviceCONTEXT& device, const TilePlacement& tiles, PictureType type,
                          std::string_view path);
