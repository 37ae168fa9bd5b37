/*
 * Supplies the fallback road: opening throws, and the window operations act on the window found
 * through DestWindow, so a road that overrides only that gets them all. Where no window is found
 * they do nothing, and the rectangle is a default one.
 */
#include "media/device/anim_road.h"

using platform::PlaceFlag;
using platform::Window;

MediaHandle AnimRoad::Open(const std::string&, AnimKind, const AnimOptions&) const {
    throw MciEXPECTION(platform::MCIERR_EXTENSION_NOT_FOUND);
}

void AnimRoad::SetWindowOwner(MediaHandle anim, platform::WindowHandle owner) const {
    if (Window* window = WindowOf(anim)) window->SetParent(owner);
}

Rect AnimRoad::WindowRect(MediaHandle anim) const {
    const Window* window = WindowOf(anim);
    return window ? platform::PlacementOf(*window) : Rect{};
}

void AnimRoad::SetWindowPos(MediaHandle anim, const Rect& rect, Flags<PlaceFlag> flags) const {
    Window* window = WindowOf(anim);
    if (!window) return;
    window->Move(platform::PlacedRect(platform::PlacementOf(*window), rect, flags));
    // With neither flag the visibility stays as it was; with both, Show wins.
    if (flags.HasAny({PlaceFlag::Show, PlaceFlag::Hide})) window->Show(flags.Has(PlaceFlag::Show));
}

void AnimRoad::SetMouseEnable(MediaHandle anim, bool enable) const {
    // The cast also gives null for a null window, so one test covers both cases.
    if (auto* window = dynamic_cast<platform::MediaWindow*>(WindowOf(anim))) window->EnableMouse(enable);
}

void AnimRoad::SetWindowVisible(MediaHandle anim, bool visible) const {
    if (Window* window = WindowOf(anim)) window->Show(visible);
}

void AnimRoad::HideWindow(MediaHandle anim) const {
    // Moves the window away without changing its visibility.
    SetWindowPos(anim, Rect::At(platform::kOffScreen, {}), {PlaceFlag::KeepSize, PlaceFlag::KeepOrder});
}
