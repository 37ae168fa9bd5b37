// The pictures that a play node keeps of its object.
#include "draw/picture/picture_file.h"
#include "model/document/document.h"
#include "model/shapes/button.h"
#include "model/shapes/group.h"
#include "player/nodes/play_node.h"
#include "player/pages/play_page.h"

namespace {

// Purging between release and load is what makes a file that has changed on disk show.
void ReloadPictureFiles(ObjectNODE& object, const VelmoraDoc& title, CachedImages cached) {
    const bool keep = cached == CachedImages::Keep;
    if (auto* picture = object.ItemAs<ShapeIMAGE>(); picture && !(keep && picture->image)) {
        picture->ReleaseImage();
        pictureCache.Purge();
        picture->LoadImage(title);
    }
    if (auto* button = object.ItemAs<ShapeBUTTON>();
        button && button->useImage && !(keep && button->upImage)) {
        button->ReleaseImages();
        pictureCache.Purge();
        button->LoadImages(title);
    }
}

// Picture fills and vector files look for their files in the title's image folder.
void Render(ObjectNODE& object, const VelmoraDoc& title) {
    if (auto* group = object.ItemAs<ShapeGROUP>()) group->LoadImages(title);
    ldrSetBaseDir(title.ResolveMediaPath(MediaFolder::Image, "*.*"));
    DrawOBJ::SetMinPenWidth(1);
    object.GetDrawOBJ()->RebuildBitmaps(EditMarks::Hidden);
    ldrSetBaseDir({});
}

}  // namespace

void PlayNODE::RefreshNodeImage(CachedImages cached) {
    if (flags.Has(NodeFlag::Hidden)) return;
    ReloadPictureFiles(*object, *page->title, cached);

    // These are drawn from the picture that they hold, and need no second one.
    if (object->ItemAs<ShapeIMAGE>() || object->ItemAs<ObjectANIMATE>()) return;
    if (cached == CachedImages::Keep && !GetDrawOBJ().CachedBitmaps().Empty()) return;
    if (cached == CachedImages::Rebuild && flags.Has(NodeFlag::DrawnDirectly)) {
        return GetDrawOBJ().ReleaseBitmaps();  // until a transition asks for them
    }
    Render(*object, *page->title);
}

bool PlayNODE::RebuildImage(int32_t frame, int32_t* mediaError) {
    auto* animation = object->ItemAs<ObjectANIMATE>();
    if (!animation) return false;
    const ColorKey key =
        animation->transparent ? ColorKey(platform::Color::FromBgr(animation->transColor)) : std::nullopt;
    const std::string path = page->title->ResolveMediaPath(MediaFolder::Animation, animation->fileName);
    animation->image = imgLoadMediaFrame(path, Bounds().Extent(), frame, key, mediaError);
    return animation->image != nullptr;
}
