// The ways an animation or video can be played. Each operation is the one of media.h with the like name.
// This base is the road of a kind that is none, on which nothing happens.
#pragma once

#include "media/media.h"

class AnimRoad {
public:
    virtual ~AnimRoad() = default;

    virtual MediaHandle Open(const std::string& file, AnimKind kind, const AnimOptions& options) const;
    virtual bool Close(MediaHandle) const { return false; }

    virtual void Play(MediaHandle, const PlayRequest&, int32_t /*speed*/) const {}
    virtual void Pause(MediaHandle) const {}
    virtual void Resume(MediaHandle) const {}
    virtual void Seek(MediaHandle, int32_t /*frame*/, platform::MciFlags) const {}
    virtual int32_t Length(MediaHandle) const { return 0; }
    virtual int32_t Position(MediaHandle) const { return -1; }

    virtual Size PictureSize(MediaHandle anim) const { return PictureRect(anim).Extent(); }
    virtual Rect PictureRect(MediaHandle) const { return {}; }
    virtual void SetPictureRect(MediaHandle, const Rect&) const {}
    virtual void Update(MediaHandle, platform::Canvas&, const Rect&) const {}
    virtual void Capture(MediaHandle, int32_t /*frame*/, platform::Canvas&) const {}
    virtual void SetWriteBackPtr(MediaHandle, int32_t*) const {}

    virtual AnimDIBs DIBs(MediaHandle) const { return {}; }
    virtual platform::Color CommonColor(MediaHandle) const { return platform::kBlack; }
    virtual platform::Palette Colors(MediaHandle) const { return {}; }
    virtual void SetColors(MediaHandle, const platform::Palette&) const {}

    virtual platform::WindowHandle DestWindow(MediaHandle) const { return platform::WindowHandle::None; }
    virtual void SetDestWindow(MediaHandle, platform::WindowHandle, bool /*show*/,
                               const std::string& /*caption*/) const {}

    // Unless a road says otherwise, these work on its DestWindow.
    virtual void SetWindowOwner(MediaHandle anim, platform::WindowHandle owner) const;
    virtual Rect WindowRect(MediaHandle anim) const;
    virtual void SetWindowPos(MediaHandle anim, const Rect& rect, Flags<platform::PlaceFlag> flags) const;
    virtual void SetMouseEnable(MediaHandle anim, bool enable) const;
    virtual void SetWindowVisible(MediaHandle anim, bool visible) const;
    virtual void HideWindow(MediaHandle anim) const;

private:
    platform::Window* WindowOf(MediaHandle anim) const {
        return platform::Window::FromHandle(DestWindow(anim));
    }
};

const AnimRoad& FlcRoad();
const AnimRoad& GifRoad();
const AnimRoad& ReelboxRoad();
const AnimRoad& MciRoad();
