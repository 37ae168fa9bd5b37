// The two players have the same operations, so their exports are written once.
#include "media/players/players.h"

#include "media/flc/flc_player.h"
#include "media/gif/gif_player.h"
#include "media/players/player_table.h"

using platform::Canvas, platform::ImageView, platform::Palette, platform::WindowHandle;

namespace {

// Never destroyed: an animation left open at exit may need a display that is gone by then.
template <MediaHandle kFirstHandle, PlayerTable::Opener kOpen>
PlayerTable& Table() {
    // Made at the first call and once for each pair of template arguments. The static is only a
    // reference, so at exit there is no destructor to run for the table behind it, nor for the
    // players and the timer it holds.
    static PlayerTable& table = *new PlayerTable(kFirstHandle, kOpen);
    return table;
}
// These are pointers to two instantiations of Table, so neither table exists until one of them is
// called. FLC and GIF share nothing: each has its own slots, cursor and timer.
constexpr auto FlcTable = Table<kFirstFlcHandle, OpenFlcPlayer>;
constexpr auto GifTable = Table<kFirstGifHandle, OpenGifPlayer>;

}  // namespace

// clang-format off
#define EXPORT_FROM_BOTH(Name, parameters, call)                       \
    int32_t mciFlc##Name parameters { return FlcTable().call; }        \
    int32_t mciGif##Name parameters { return GifTable().call; }

// Each use defines two functions: Stop gives mciFlcStop and mciGifStop, which call Stop(slot) on
// their own table. The first argument becomes part of the exported name and must match the
// declaration in players.h to get its C linkage, so PopulorColor keeps that spelling though it
// calls PopularColor. Likewise Window leads to SetWindow and GetHwnd to GetWindow.
EXPORT_FROM_BOTH(Open, (const char* file, uint32_t flags, uint32_t style, WindowHandle parent,
                        int32_t transparent, int32_t* slot),
                 Open(file, flags, style, parent, transparent, slot))
EXPORT_FROM_BOTH(Close, (int32_t slot), Close(slot))
EXPORT_FROM_BOTH(Play, (int32_t slot, int32_t from, int32_t to, uint32_t flags, WindowHandle notify),
                 Play(slot, from, to, flags, notify))
EXPORT_FROM_BOTH(Stop, (int32_t slot), Stop(slot))
EXPORT_FROM_BOTH(Pause, (int32_t slot), Pause(slot))
EXPORT_FROM_BOTH(Resume, (int32_t slot), Resume(slot))
EXPORT_FROM_BOTH(Seek, (int32_t slot, int32_t frame, uint32_t flags), Seek(slot, frame, flags))
EXPORT_FROM_BOTH(ScaleSpeed, (int32_t slot, int32_t percent), ScaleSpeed(slot, percent))
EXPORT_FROM_BOTH(Status, (int32_t slot, int32_t item, int32_t* value), Status(slot, item, value))
EXPORT_FROM_BOTH(Where, (int32_t slot, Rect* rect, uint32_t flags), Where(slot, rect, flags))
EXPORT_FROM_BOTH(Put, (int32_t slot, const Rect* rect, uint32_t flags), Put(slot, rect, flags))
EXPORT_FROM_BOTH(Update, (int32_t slot, Canvas* canvas, const Rect* rect), Update(slot, canvas, rect))
EXPORT_FROM_BOTH(Window, (int32_t slot, WindowHandle window, int32_t show, const char* caption),
                 SetWindow(slot, window, show, caption))
EXPORT_FROM_BOTH(GetHwnd, (int32_t slot, WindowHandle* window), GetWindow(slot, window))
EXPORT_FROM_BOTH(Palette, (int32_t slot, Palette* palette), GetPalette(slot, palette))
EXPORT_FROM_BOTH(SetPalette, (int32_t slot, const Palette* palette), SetPalette(slot, palette))
EXPORT_FROM_BOTH(GetDibs, (int32_t slot, ImageView* frame, ImageView* mask), GetDibs(slot, frame, mask))
EXPORT_FROM_BOTH(PopulorColor, (int32_t slot, int32_t* color), PopularColor(slot, color))
// clang-format on

void OnFlcIdle() {
    // Takes the same turn as a tick of the timer, and so moves the same cursor.
    FlcTable().Step();
}

void OnGifIdle() {
    GifTable().Step();
}
