/*
 * Draws a button as a picture, as a glyph with a caption, or as a shaded push face, with useImage
 * taking precedence over the button type. The pressed state, read through IsDown, selects the
 * picture, the glyph cell or the shading. Pictures are loaded separately from drawing, so
 * LoadImages has to run before a picture button can show them.
 */
#include "model/shapes/button.h"

#include <algorithm>

#include "draw/text/interface_text.h"
#include "model/shapes/shape_drawing.h"

platform::Bitmap buttonGlyphStrip;

namespace {

constexpr int32_t kEdgeWidth = 2;
constexpr Point kPressedShift{1, 1};
constexpr int32_t kGlyphSide = 16;
// Measured from the left of the button, which leaves 4 pixels between a full glyph and its
// caption.
constexpr int32_t kGlyphCaptionIndent = 20;

constexpr DotTextFlags kAtMiddleLeft{DotTextFlags::kCopy | DotTextFlags::kMiddle};
constexpr DotTextFlags kAtCentre{kAtMiddleLeft.bits | DotTextFlags::kCenter};

}  // namespace

ShapeBUTTON::ShapeBUTTON(const Rect& pixels) : DirectlyPaintedBox(pixels) {
    brushColor1 = platform::kButtonFaceColor.Bgr();
}

const PropertyTable& ShapeBUTTON::GetPropTable() const {
    static const PropertyTable table = ShapeRECT::GetPropTable().With({
        {"ButtonType", &ShapeBUTTON::buttonType},
        {"CurState", &ShapeBUTTON::curState, {.nameId = 20593}},
        {"Caption", &ShapeBUTTON::caption, {.nameId = 20592}},
        {"UseImage", &ShapeBUTTON::useImage, {.nameId = 20594}},
        {"UpImageFile", &ShapeBUTTON::upImageFile, {.nameId = 20595, .type = PropertyType::FileName}},
        {"DownImageFile", &ShapeBUTTON::downImageFile, {.nameId = 20596, .type = PropertyType::FileName}},
    });
    return table;
}

void ShapeBUTTON::Copy(const ScriptBASE& source) {
    ShapeRECT::Copy(source);
    // The cast is unchecked, so the source has to be a ShapeBUTTON. The loaded pictures are not in
    // the property table and are taken over separately.
    const auto& other = static_cast<const ShapeBUTTON&>(source);
    upImage = other.upImage;
    downImage = other.downImage;
}

// A picture already held is kept even if its file name has changed since. Call ReleaseImages first
// to make a new name take effect.
void ShapeBUTTON::LoadImages(const VelmoraDoc& document) {
    if (!useImage) return ReleaseImages();
    if (!upImage) upImage = shapeLoadImageFile(upImageFile, document);
    if (!downImage) downImage = shapeLoadImageFile(downImageFile, document);
}

void ShapeBUTTON::ReleaseImages() {
    upImage.reset();
    downImage.reset();
}

void ShapeBUTTON::Draw(WinDC& device, DrawPass pass, EditMarks) {
    if (useImage) {
        DrawPicture(device, pass, CurrentImage(), {});
    } else if (buttonType == ButtonType::CheckBox || buttonType == ButtonType::Radio) {
        DrawGlyphAndCaption(device, pass);
    } else if (buttonType == ButtonType::Push && pass == DrawPass::Mask) {
        device.GetCanvas().FillRect(PixelBox(), platform::kBlack);
    } else if (buttonType == ButtonType::Push) {
        DrawPushFace(device);
        DrawPushCaption(device);
    }
}

void ShapeBUTTON::DrawPushFace(WinDC& device) const {
    platform::Canvas& canvas = device.GetCanvas();
    const auto face = platform::Color::FromBgr(brushColor1);
    // When pressed, the top and left turn gray and the bottom and right take the face colour, so
    // the raised edge disappears.
    const platform::Color light = IsDown() ? platform::kGray : platform::kWhite;
    const platform::Color dark = IsDown() ? face : platform::kGray;

    // A black cross, of which the face leaves an outline without corners.
    canvas.FillRect(PixelBox().Inflated(-1, 0), platform::kBlack);
    canvas.FillRect(PixelBox().Inflated(0, -1), platform::kBlack);
    const auto [left, top, right, bottom] = PixelBox().Inflated(-1, -1);
    canvas.FillRect({left, top, right, bottom}, face);
    // The light strips stop a pixel short, and the dark ones start a pixel in and go over them.
    // This makes a stepped diagonal where they meet, with the outermost pixel at the top right and
    // bottom left left in the face colour.
    canvas.FillRect({left, top, right - 1, top + kEdgeWidth}, light);
    canvas.FillRect({left, top, left + kEdgeWidth, bottom - 1}, light);
    canvas.FillRect({left + 1, bottom - kEdgeWidth, right, bottom}, dark);
    canvas.FillRect({right - kEdgeWidth, top + 1, right, bottom}, dark);
}

// A caption that does not fit is left out.
void ShapeBUTTON::DrawPushCaption(WinDC& device) const {
    // The shift moves the area without resizing it, so a caption that fits fits in both states.
    const Rect area = PixelBox().Inflated(-kEdgeWidth, -kEdgeWidth).Moved(IsDown() ? kPressedShift : Point{});
    // In a button 60 pixels wide the area is 56: a caption of 55 is drawn, one of 56 is not.
    if (txtWinTextExtent(device, caption, interfaceFont) >= area.Width()) return;
    txtWinTextOut(device, area.Center(), caption, interfaceFont, kAtCentre,
                  DrawnColor(penColor, DrawPass::Color));
}

void ShapeBUTTON::DrawGlyphAndCaption(WinDC& device, DrawPass pass) const {
    const Rect box = PixelBox();
    // A button smaller than the glyph shows only the top left part of it, because the blit is cut
    // and not scaled.
    const Size size{std::min(kGlyphSide, box.Width()), std::min(kGlyphSide, box.Height())};
    const Rect glyph = Rect::At(box.TopLeft() + Point{0, (box.Height() - size.height) / 2}, size);
    // Check boxes use cells 0 and 1, radio buttons 2 and 3. A radio button that is on takes cell
    // 3, which starts at x = 48 in the strip.
    const int32_t cell = (buttonType == ButtonType::Radio ? 2 : 0) + IsDown();

    platform::Canvas& canvas = device.GetCanvas();
    const MaskColors colors(canvas);
    // The mask turns the glyph's pixels black and keeps the rest; the image is then combined into
    // the black. The mask pass needs only the black shape and stops after the first step.
    canvas.Blit(glyph, buttonGlyphStrip, {cell * kGlyphSide, kGlyphSide}, platform::RasterOp::SrcAnd);
    if (pass == DrawPass::Color)
        canvas.Blit(glyph, buttonGlyphStrip, {cell * kGlyphSide, 0}, platform::RasterOp::SrcPaint);

    const Point start{box.left + kGlyphCaptionIndent, box.Center().y};
    txtWinTextOut(device, start, caption, interfaceFont, kAtMiddleLeft, DrawnColor(penColor, pass));
}
