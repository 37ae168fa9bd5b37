// How the inside of a drawing object is painted. A fill is a title object; the two colours that it
// uses are its owner's brush colours.
#pragma once

#include "core/object/script_base.h"

// Titles and scripts may store any number here, not only the named ones.
enum class FillKind : int32_t {
    None = 0,
    Solid = 1,    // colour 1
    Pattern = 2,  // colour 1 on colour 2
    Picture = 3,
    Linear = 4,   // along the angle
    Radial = 5,   // around the centre
    Conical = 6,  // around the centre, starting at the angle
    Square = 7,   // around the centre, with axes turned by the angle
    SolidToo = 8,
};

// The tiling of a picture fill.
class GraphFillCELL : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::FillCell;
    const PropertyTable& GetPropTable() const override;

    int32_t flag = 0;       // stored, but without effect on drawing
    int32_t rowOffset = 0;  // shift of each further row of tiles
    int32_t colOffset = 0;  // shift of each further column
    int32_t ox = 0;         // position of the first tile
    int32_t oy = 0;
    int32_t w = 0;  // size of a tile
    int32_t h = 0;
};

// A stop of a gradient. Both numbers run from 0 to 16384.
class CustomColorStruct : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::ColorStop;
    const PropertyTable& GetPropTable() const override;

    int32_t pos = 0;    // along the gradient
    int32_t color = 0;  // the mix there, from colour 1 to colour 2; only the low 16 bits count
};

class FillSTRUCT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::Fill;
    const PropertyTable& GetPropTable() const override;

    // Pictures and gradients are slow to draw, so their owner keeps its look in bitmaps.
    bool NeedsBitmaps() const;

    // The fill that draws the mask of `fill`: a copy, solid if that needs bitmaps. Null for null.
    static std::unique_ptr<FillSTRUCT> CloneForMask(const FillSTRUCT* fill);

    FillKind type = FillKind::Solid;
    int32_t writeMode = 3;  // of the device; 3 copies
    int32_t patternNo = 0;
    GraphFillCELL cell;
    int32_t imageType = 0;                         // of the picture file
    std::string name;                              // of the picture file
    ScriptArrayOf<CustomColorStruct> customColor;  // ascending; none is an even blend
    int32_t angle = 0;                             // in 1/10000 degree
    int32_t ox = 0;                                // centre, from the box's middle in 1/16384 of its width
    int32_t oy = 0;                                // likewise of its height, positive upwards
};

inline size_t fillStopCount(const FillSTRUCT& fill) {
    return fill.customColor.size();
}
inline const CustomColorStruct& fillStopAt(const FillSTRUCT& fill, size_t index) {
    return fill.customColor[index];
}

// Adds the three classes to the object factory.
void InstallFillClasses();
