#include "model/shapes/pictures.h"

#include "model/document/document.h"
#include "model/shapes/shape_drawing.h"

SharedImage shapeLoadImageFile(std::string_view fileName, const VelmoraDoc& document) {
    return pictureCache.FindOrCreate(document.ResolveMediaPath(MediaFolder::Image, fileName), kNaturalSize,
                                     {});
}

void DirectlyPaintedBox::DrawPicture(WinDC& device, DrawPass pass, const SharedImage& picture,
                                     const ImageDrawOptions& options) const {
    if (!picture) return;
    platform::Canvas& canvas = device.GetCanvas();
    const MaskColors colors(canvas);
    const Rect box = PixelBox();
    if (pass == DrawPass::Color) {
        imgDrawBitmap(device, box, picture.get(), options);
    } else if (options.useMask && !picture->mask.Empty()) {
        imgStretchBlt(canvas, box, picture->mask, Rect::Of(picture->size), options.stretching,
                      platform::RasterOp::SrcAnd);
    } else {
        const bool fillsBox = options.stretching == Stretching::Allowed;
        canvas.FillRect(fillsBox ? box : box.Intersected(Rect::At(box.TopLeft(), picture->size)),
                        platform::kBlack);
    }
}

const PropertyTable& ShapeIMAGE::GetPropTable() const {
    static const PropertyTable table = ShapeRECT::GetPropTable().With({
        {"FileName", &ShapeIMAGE::fileName, {.nameId = 20576}},
        {"DispAttr", &ShapeIMAGE::dispAttr, {.nameId = 20577}},
        {"Transparent", &ShapeIMAGE::transparent, {.nameId = 20578}},
        {"TransColor", &ShapeIMAGE::transColor, {.nameId = 20579}},
    });
    return table;
}

void ShapeIMAGE::Copy(const ScriptBASE& source) {
    ShapeRECT::Copy(source);
    image = static_cast<const ShapeIMAGE&>(source).image;
}

void ShapeIMAGE::LoadImage(const VelmoraDoc& document) {
    if (image) return;
    image = pictureCache.FindOrCreate(document.ResolveMediaPath(MediaFolder::Image, fileName),
                                      dispAttr ? PixelBox().Extent() : kNaturalSize,
                                      transparent ? platform::Color::FromBgr(transColor) : ColorKey());
}

void ShapeIMAGE::ReloadImage(const VelmoraDoc& document) {
    ReleaseImage();
    LoadImage(document);
}

void ShapeIMAGE::Draw(WinDC& device, DrawPass pass, EditMarks) {
    DrawPicture(device, pass, image, {.useMask = transparent != 0});
}

const PropertyTable& ObjectANIMATE::GetPropTable() const {
    static const PropertyTable table = ShapeRECT::GetPropTable().With({
        {"FileName", &ObjectANIMATE::fileName, kFileNameProperty},
        {"StartFrame", &ObjectANIMATE::startFrame},
        {"EndFrame", &ObjectANIMATE::endFrame},
        {"FrameRate", &ObjectANIMATE::frameRate},
        {"Transparent", &ObjectANIMATE::transparent},
        {"HoldEndFrame", &ObjectANIMATE::holdEndFrame},
        {"HoldFrame", &ObjectANIMATE::holdFrame},
        {"Times", &ObjectANIMATE::times},
        {"State", &ObjectANIMATE::state},
        {"NeedSound", &ObjectANIMATE::needSound},
        {"Sound", &ObjectANIMATE::sound},
        {"TransColor", &ObjectANIMATE::transColor, Since(1, 2)},
        {"HideImage", &ObjectANIMATE::hideImage, Since(1, 9)},
        {"CanOverlay", &ObjectANIMATE::canOverlay, Since(1, 9)},
        {"UseOldSize", &ObjectANIMATE::useOldSize, Since(1, 14)},
    });
    return table;
}

void ObjectANIMATE::Copy(const ScriptBASE& source) {
    ShapeRECT::Copy(source);
    image = static_cast<const ObjectANIMATE&>(source).image;
}

void ObjectANIMATE::Draw(WinDC& device, DrawPass pass, EditMarks) {
    DrawPicture(device, pass, image, {.useMask = transparent != 0, .stretching = Stretching::Allowed});
}
