// Draws raster image files on a device, band by band, through the reader of their type.
#pragma once

#include <string_view>

#include "draw/picture/image_reader.h"
#include "raster/device/device_context.h"

// Stretched over the box. A file that is not at its path is looked for in the base folder.
PictureStatus imgDrawFileInRect(DeviceCONTEXT& device, const Box& box, PictureType type,
                                std::string_view path, const MatrixRecord* matrixRecord = nullptr);

// Repeated in tiles; looked for likewise.
PictureStatus imgDrawFileStretchedEx(DeviceCONTEXT& device, const TilePlacement& tiles, PictureType type,
                                     std::string_view path);

// In the middle of the box, and made smaller in proportion if it does not fit. Sets the default output.
// A current preview file is drawn in the image's stead.
PictureStatus imgDrawFileFitted(DeviceCONTEXT& device, const Box& box, PictureType type,
                                std::string_view path);

// The same three for an image that is open in its reader.
PictureStatus imgDrawStretched(DeviceCONTEXT& device, const Box& box, IdrDRIVER& reader,
                               const MatrixRecord* matrixRecord = nullptr);
PictureStatus imgDrawStretchedEx(DeviceCONTEXT& device, const TilePlacement& tiles, IdrDRIVER& reader);
PictureStatus imgFitDraw(DeviceCONTEXT& device, const Box& box, IdrDRIVER& reader);

// Pixel for pixel from `corner`, counted from the device origin, without separation or level map.
PictureStatus imgDrawAt(DeviceCONTEXT& device, IdrDRIVER& reader, Point corner);
