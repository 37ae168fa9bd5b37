// What an importer of one vector file format offers, and the choice of the importer for a file type.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "draw/color/separation.h"
#include "draw/picture/picture_file.h"
#include "raster/math/box.h"

class LdrHOST;

struct DrawingHeader {
    Box extent;               // In the importer's units. Its first corner goes to the top left.
    int32_t unitDivisor = 1;  // Units of pen width in an inch.
    Point resolution;         // Dots per inch; 0 when not known.
};

class LdrDRIVER {
public:
    virtual ~LdrDRIVER() = default;

    // Ok when it is ready to draw. Declined also sets the header. `plate` is given when the importer
    // itself is to keep to that one.
    virtual PictureStatus Open(const PictureFile& file, std::optional<SeparationMode> plate) = 0;
    // May be called any number of times.
    virtual PictureStatus Draw(LdrHOST& host) = 0;
    virtual void Close() = 0;

    const DrawingHeader& Header() const { return header_; }

protected:
    DrawingHeader header_;
};

// Makes the importer of a type, or null when there is none.
using VectorImporterFactory = std::function<std::unique_ptr<LdrDRIVER>(PictureType)>;
void ldrSetImporterFactory(VectorImporterFactory factory);

// Null when there is no such importer. An importer stays loaded until one of another type is asked for.
LdrDRIVER* ldrLoadDriver(PictureType type);
