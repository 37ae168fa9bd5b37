// Still frames of animations and videos, as entries of the image cache.
#include "core/util/paths.h"
#include "draw/cache/image_cache.h"
#include "media/media.h"

using platform::Bitmap, platform::Canvas, platform::ImageView;

namespace {

constexpr int32_t kFirstFrame = 1;

// Closed at the end of the scope.
struct ScopedAnim {
    // Once mediaOpenAnim has returned, the destructor runs, even for a handle of kNoMedia; an
    // exception from the open leaves nothing to close.
    ScopedAnim(const std::string& file, AnimKind kind, ColorKey key)
        : anim{mediaOpenAnim(file, kind, {.noAudio = true, .transparent = key}), kind} {}
    // A second copy would close the same animation twice.
    ScopedAnim(const ScopedAnim&) = delete;
    ~ScopedAnim() { mediaCloseAnim(anim); }

    OpenAnim anim;
};

void StretchInto(Bitmap& target, Size size, const ImageView& source) {
    Canvas(target).Stretch(Rect::Of(size), source, source.Bounds());
}

void DrawFirstFrame(ImageBuffNODE& image, OpenAnim anim) {
    mediaSeekAnim(anim, kFirstFrame);
    const AnimDIBs dibs = mediaGetAnimDIBs(anim);
    StretchInto(image.bitmap, image.size, dibs.frame);
    if (image.colorKey) {
        // Allocate leaves the entry without a mask, so a keyed one gets its own here, as large as
        // the bitmap so that the two line up.
        image.mask = Bitmap::CreateMask(image.bitmap.Extent()).value_or(Bitmap());
        StretchInto(image.mask, image.size, dibs.mask);
    }
}

// A video gives its frame at its own size.
void DrawVideoFrame(ImageBuffNODE& image, OpenAnim video, int32_t frame) {
    // When no bitmap can be had for the capture, the entry keeps the black one from Allocate and
    // is still returned to the caller.
    auto captured = Bitmap::Create(image.naturalSize);
    if (!captured) return;
    Canvas canvas(*captured);
    mediaCaptureAnimFrame(video, std::max(frame, kFirstFrame), canvas);
    StretchInto(image.bitmap, image.size, *captured);
}

}  // namespace

// The handler covers the whole body, and `opened` is destroyed before it runs, so the animation is
// closed by then. `mediaError` is written on this path alone; the other null results leave it as
// it was.
SharedImage imgLoadMediaFrame(std::string_view name, Size size, int32_t frame, ColorKey key,
                              int32_t* mediaError) try {
    const AnimKind kind = mediaGetAnimType(utilFileExt(name));
    if (kind == AnimKind::None) return nullptr;
    ImageBuffNODE image{
        .name = std::string(name), .fileType = static_cast<int32_t>(kind), .size = size, .colorKey = key};
    const ScopedAnim opened(image.name, kind, key);
    const OpenAnim anim = opened.anim;
    if (anim.handle == kNoMedia) return nullptr;

    // Must come before Allocate, which puts the natural size in place of a width or height below
    // 1.
    image.naturalSize = mediaGetAnimSize(anim);
    if (!image.Allocate()) return nullptr;
    if (mediaHasOwnPlayer(kind)) {
        DrawFirstFrame(image, anim);
    } else {
        DrawVideoFrame(image, anim, frame);
    }
    image.lastFrame = mediaGetAnimLength(anim) - 1;
    image.commonColor = mediaGetAnimCommonColor(anim);
    return std::make_shared<ImageBuffNODE>(std::move(image));
} catch (const MciEXPECTION& error) {
    if (mediaError) *mediaError = error.Number();
    return nullptr;
}
