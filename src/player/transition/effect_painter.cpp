/*
 * Turns one moment of a transition into drawing. effDrawStep first deals with the cases that need
 * no effect, then finds the row for the script's mode and lets std::visit choose the StepPainter
 * overload by the type of its builder. Builders compute rectangles in their own frame, and the
 * painter maps these to the screen. The fade brushes are shared by all effects, and a missing one
 * means no tint.
 */
#include "player/transition/effect_painter.h"

#include <algorithm>
#include <array>

#include "platform/resources/resource_library.h"
#include "player/transition/effect_table.h"

using platform::Brush, platform::Canvas;

namespace {

// A fade has one step more than it has brushes: the last eighth shows every pixel.
constexpr int32_t kFirstFadeBitmap = 5000;
constexpr size_t kFadeSteps = 8;

std::array<std::optional<Brush>, kFadeSteps> fadeBrushes;

// The three ways in which an effect reaches the screen, one for each kind of builder.
struct StepPainter {
    void operator()(EffectENTRY::AtOnce) const { Draw({area, Rect::Of(area.Extent())}, std::nullopt); }
    void operator()(EffectENTRY::AtTheEnd) const {}

    void operator()(Clip (*build)(const EffectStep&)) const {
        Draw({area, Rect::Of(area.Extent()), build(step)}, tint);
    }

    void operator()(Reveals (*build)(const EffectStep&)) const {
        // The picture is taken once for all rectangles. DrawPiece is not called, so a subject's
        // override of it has no effect here.
        BlitContext context{canvas, subject.Picture(), area.TopLeft()};
        context.source.tint = tint;
        for (const Rect& rect : build(step))
            imgBlitFromContext(context, step.OnScreen(rect).Intersected(area));
    }

    void operator()(Pieces (*build)(const EffectStep&)) const {
        for (EffectREGION& piece : build(step)) {
            // The region goes on unmapped because it is already in screen coordinates, as the one
            // from FanningBlocks is.
            Draw({step.OnScreen(piece.area), step.InPicture(piece.from), std::move(piece.region)}, tint);
        }
    }

    void Draw(const EffectREGION& piece, const std::optional<Brush>& brush) const {
        // A card of CardFlip has no height halfway through its turn. A negative size only means
        // mirroring and must still be drawn.
        if (piece.area.Normalized().Empty()) return;
        if (!piece.region) return subject.DrawPiece(canvas, piece.area, piece.from, brush);
        const std::optional<platform::Region> outer = canvas.Clip();
        // Narrows the caller's clip instead of replacing it. It is put back afterwards, or the
        // next piece would be cut by this region too.
        canvas.SetClip(outer ? *outer & *piece.region : *piece.region);
        subject.DrawPiece(canvas, piece.area, piece.from, brush);
        canvas.SetClip(outer);
    }

    Canvas& canvas;
    const EffectSubject& subject;
    Rect area;
    EffectStep step;
    std::optional<Brush> tint;
};

bool IsWithinReach(const Rect& area) {
    constexpr int32_t kReach = EffectStep::kReach;
    return !area.Empty() && area.Intersected({-kReach, -kReach, kReach, kReach}) == area;
}

}  // namespace

void EffectSubject::DrawPiece(Canvas& canvas, const Rect& area, const Rect& from,
                              const std::optional<Brush>& tint) const {
    BlitSource source = Picture();
    source.tint = tint;
    imgBlit(canvas, area, source, from, Stretching::Allowed);
}

void effDrawStep(Canvas& canvas, const EffectSubject& subject, const MotionSCRIPT& script, PlayTime step,
                 PlayTime total) {
    canvas.textColor = platform::kBlack;
    canvas.backgroundColor = platform::kWhite;
    const Rect area = subject.Area();
    const int32_t length = Saturate32(total), elapsed = std::max(Saturate32(step), 0);
    // A total of zero or less ends here as well, so the division below and EffectStep get a
    // positive length.
    if (elapsed >= length || !IsWithinReach(area))
        return subject.DrawPiece(canvas, area, Rect::Of(area.Extent()), std::nullopt);

    const EffectENTRY& effect = effFindEntry(script.mode);
    // At 300 of 1000 ms this is 8 * 300 / 1000, brush 2. From 875 ms on it is slot 7, which
    // effMakeFadeBrushes leaves empty.
    const std::optional<Brush> tint = script.fade ? fadeBrushes[kFadeSteps * elapsed / length] : std::nullopt;
    std::visit(
        StepPainter{
            canvas, subject, area, {elapsed, length, area, script.blockRate, effect.orientation}, tint},
        effect.builder);
}

void effMakeFadeBrushes() {
    for (int32_t i = 0; i + 1 < std::ssize(fadeBrushes); ++i) {
        if (const auto pattern = platform::LoadBitmap(kFirstFadeBitmap + i))
            fadeBrushes[i] = Brush::Pattern(*pattern);
    }
}

void effFreeFadeBrushes() {
    fadeBrushes = {};
}
