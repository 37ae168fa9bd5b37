// Puts one step of an effect on a canvas, whatever it is that appears.
#pragma once

#include <optional>

#include "draw/cache/blit.h"
#include "model/actions/motion.h"
#include "player/base/play_time.h"

class EffectSubject {
public:
    virtual ~EffectSubject() = default;

    // Where it is once it has appeared.
    virtual Rect Area() const = 0;
    // Its picture, from the top left of that area.
    virtual BlitSource Picture() const = 0;
    // By default, from that picture.
    virtual void DrawPiece(platform::Canvas& canvas, const Rect& area, const Rect& from,
                           const std::optional<platform::Brush>& tint) const;
};

class PictureSubject final : public EffectSubject {
public:
    PictureSubject(const platform::ImageView& picture, const Rect& area) : picture_(picture), area_(area) {}

    Rect Area() const override { return area_; }
    BlitSource Picture() const override { return {picture_}; }

private:
    platform::ImageView picture_;
    Rect area_;
};

// With the script's effect, fade and block rate. From `step` = `total` on, all of the subject.
void effDrawStep(platform::Canvas& canvas, const EffectSubject& subject, const MotionSCRIPT& script,
                 PlayTime step, PlayTime total);

// From the UI resource library.
void effMakeFadeBrushes();
void effFreeFadeBrushes();
