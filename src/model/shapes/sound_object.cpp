/*
 * Draws a sound on a page either as the picture for its current state or as a standard icon with a
 * caption. The picture is used when the sound is iconic and an image for that state is present; in
 * other cases DrawIconAndCaption takes over.
 */
#include "model/shapes/sound_object.h"

#include "core/util/texts.h"
#include "draw/text/interface_text.h"
#include "model/classes.h"
#include "model/shapes/shape_drawing.h"

namespace {

constexpr int32_t kWaveSound = 0;
constexpr int kOtherSoundCaptionId = 8752;
constexpr Size kIconSize{16, 16};
// Starts the caption 6 pixels to the right of the 16-pixel icon.
constexpr Point kCaptionOffset{22, 2};

}  // namespace

const PropertyTable& ObjectSOUND::GetPropTable() const {
    static const PropertyTable table =
        WithSoundRows<ObjectSOUND>(ShapeRECT::GetPropTable(), {"BreakOnAct", &ObjectSOUND::breakOnAct})
            .With({
                {"SoundStates", &ObjectSOUND::soundStates},
                {"OnIconFile", &ObjectSOUND::onIconFile, kFileNameProperty},
                {"OffIconFile", &ObjectSOUND::offIconFile, kFileNameProperty},
            });
    return table;
}

void ObjectSOUND::Copy(const ScriptBASE& source) {
    ShapeRECT::Copy(source);
    // The cast is unchecked, so the source must be a sound too. The images are not in the property
    // table and are copied here by hand.
    const auto& other = static_cast<const ObjectSOUND&>(source);
    onIcon = other.onIcon;
    offIcon = other.offIcon;
}

void ObjectSOUND::Draw(WinDC& device, DrawPass pass, EditMarks) {
    // Tests a single bit, so other bits in soundStates do not affect the choice.
    const SharedImage& icon = soundStates & kStateOn ? onIcon : offIcon;
    if (iconic && icon) {
        DrawPicture(device, pass, icon, {});
    } else {
        DrawIconAndCaption(device);
    }
}

void ObjectSOUND::DrawIconAndCaption(WinDC& device) const {
    const Point corner = PixelBox().TopLeft();
    // Without a class icon the caption is still drawn, at the same place.
    if (const auto icon = classInfoBitmap(kClassCode))
        device.GetCanvas().Blit(Rect::At(corner, kIconSize), *icon);
    const std::string caption = soundType == kWaveSound ? soundFile : utilLoadString(kOtherSoundCaptionId);
    txtWinTextOut(device, corner + kCaptionOffset, caption, interfaceFont, {}, kDeviceBlack);
}
