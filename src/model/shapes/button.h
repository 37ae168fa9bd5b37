// A push button, a check box, a radio button, or a button made of two pictures.
#pragma once

#include "model/shapes/pictures.h"

// Four cells of 16 x 16 (check box off and on, radio button off and on) above their four masks. The
// player loads it when a title is opened.
extern platform::Bitmap buttonGlyphStrip;

// Any other number draws nothing.
enum class ButtonType : int32_t { Push, CheckBox, Radio };

class ShapeBUTTON : public DirectlyPaintedBox {
public:
    static constexpr ClassCode kClassCode = ClassCode::Button;
    const PropertyTable& GetPropTable() const override;
    void Copy(const ScriptBASE& source) override;

    explicit ShapeBUTTON(const Rect& pixels = {});

    bool IsDown() const { return curState == 1; }
    const SharedImage& CurrentImage() const { return IsDown() ? downImage : upImage; }

    // Loads those that are not held yet; without useImage it releases them.
    void LoadImages(const VelmoraDoc& document);
    void ReleaseImages();

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;

    ButtonType buttonType = ButtonType::Push;
    int32_t curState = 0;
    std::string caption = "Button";
    int32_t useImage = 0;
    std::string upImageFile;
    std::string downImageFile;

    SharedImage upImage;
    SharedImage downImage;

private:
    void DrawPushFace(WinDC& device) const;
    void DrawPushCaption(WinDC& device) const;
    void DrawGlyphAndCaption(WinDC& device, DrawPass pass) const;
};
