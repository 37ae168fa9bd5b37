// A sound that lies on a page.
#pragma once

#include "model/shapes/pictures.h"

class ObjectSOUND : public DirectlyPaintedBox, public SoundSettings {
public:
    static constexpr ClassCode kClassCode = ClassCode::Sound;
    const PropertyTable& GetPropTable() const override;
    void Copy(const ScriptBASE& source) override;

    static constexpr int32_t kStateOn = 1;  // of soundStates

    using DirectlyPaintedBox::DirectlyPaintedBox;

    void Draw(WinDC& device, DrawPass pass, EditMarks marks) override;

    int32_t breakOnAct = 0;
    int32_t soundStates = 0;
    std::string onIconFile;
    std::string offIconFile;

    // Without the icon of its state, an iconic sound is drawn like any other.
    SharedImage onIcon;
    SharedImage offIcon;

private:
    void DrawIconAndCaption(WinDC& device) const;
};
