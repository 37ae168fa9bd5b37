// Objects that show a picture from the image caches: an image, and an animation or video at rest.
#pragma once

#include "draw/cache/blit.h"
#include "model/actions/sound.h"
#include "model/shapes/rectangle.h"

// A picture of the title's image folder from the picture cache, opaque and at its own size.
SharedImage shapeLoadImageFile(std::string_view fileName, const VelmoraDoc& document);

// A box that does not use its fill, and so has nothing to gain from cached bitmaps.
class DirectlyPaintedBox : public ShapeRECT {
public:
    using ShapeRECT::ShapeRECT;

    void Paint(WinDC& device, EditMarks marks) override { Draw(device, DrawPass::Color, marks); }

protected:
    // From the top left of the box. Null draws nothing.
    void DrawPicture(WinDC& device, DrawPass pass, const SharedImage& picture,
                     const ImageDrawOptions& options) const;
};

class ShapeIMAGE : public DirectlyPaintedBox {
public:
    static constexpr ClassCode kClassCode = ClassCode::Image;
    const PropertyTable& GetPropTable() const override;
    void Copy(const ScriptBASE& source) override;

    using DirectlyPaintedBox::DirectlyPaintedBox;

    // Does nothing while an image is held.
    void LoadImage(const VelmoraDoc& document);
    void ReleaseImage() { image.reset(); }
    void ReloadImage(const VelmoraDoc& document) override;

    Rect GetInvalidRect() const override { return PixelBox(); }
    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;

    std::string fileName;
    int32_t dispAttr = 1;  // 0 shows the picture at its own size, else it is stretched to the box
    int32_t transparent = 0;
    uint32_t transColor = 0xFFFFFF;

    SharedImage image;
};

// Also a video; the kind of its layout node tells which.
class ObjectANIMATE : public DirectlyPaintedBox {
public:
    static constexpr ClassCode kClassCode = ClassCode::Animation;
    const PropertyTable& GetPropTable() const override;
    void Copy(const ScriptBASE& source) override;

    using DirectlyPaintedBox::DirectlyPaintedBox;

    void ReleaseImage() { image.reset(); }

    Rect GetInvalidRect() const override { return PixelBox(); }
    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;

    std::string fileName;
    int32_t startFrame = 0;
    int32_t endFrame = 0;
    int32_t frameRate = 100;  // percent
    int32_t transparent = 0;
    int32_t holdEndFrame = 0;
    int32_t holdFrame = 0;
    int32_t times = 0;
    int32_t state = 0;
    int32_t needSound = 0;
    std::unique_ptr<SoundSCRIPT> sound;
    uint32_t transColor = 0;
    int32_t hideImage = 0;
    int32_t canOverlay = 0;
    int32_t useOldSize = 0;

    SharedImage image;  // the frame shown at rest; the player loads it
};
