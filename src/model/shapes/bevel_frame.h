// A bevelled frame. From the outside in: a black border, a bevel, a flat band, the opposite bevel, and
// the inside in brush colour 1. Band and bevels are shades of brush colour 2.
#pragma once

#include "model/shapes/pictures.h"

class ObjectFRAME : public DirectlyPaintedBox {
public:
    static constexpr ClassCode kClassCode = ClassCode::Frame;
    const PropertyTable& GetPropTable() const override;

    static constexpr uint32_t kDefaultColor = 0xC0C0C0;

    explicit ObjectFRAME(const Rect& pixels = {});

    Rect GetInvalidRect() const override { return PixelBox(); }
    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;

    int32_t outerWidth = 8;  // the three widths are in eighths, also for scripts
    int32_t midWidth = 24;
    int32_t innerWidth = 8;
    int32_t hasBorder = 1;
    int32_t style = 0;  // 0 raised, else sunken

    // Stored, but without effect on drawing.
    uint32_t frameColor1 = kDefaultColor;
    uint32_t frameColor2 = kDefaultColor;
    std::unique_ptr<FillSTRUCT> outerFill = std::make_unique<FillSTRUCT>();
};
