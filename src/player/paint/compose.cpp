// Painting. Every paint is put together in memory, from the back to the front, and shown in one blit:
// white, the nodes on the page, the picture of a leaving page, the picture of an entering page.
#include "player/base/scoped_value.h"
#include "player/frame/play_frame.h"
#include "player/transition/transition.h"

using namespace platform;

namespace {

// Drawing a medium may let messages in.
bool painting = false;

bool HasPicture(const std::shared_ptr<EnterPAGE>& half) {
    return half && !half->picture.Empty();
}

bool HasBackground(const std::shared_ptr<EnterPAGE>& half) {
    return half && !half->background.Empty();
}

bool HidesWholly(const EnterPAGE& entering, const EnterPAGE& leaving) {
    return effShowsAtOnce(entering.script.mode) && entering.area.United(leaving.area) == entering.area;
}

void DrawBackground(Canvas& canvas, const EnterPAGE& entering) {
    canvas.Blit(entering.background.Bounds(), entering.background);
}

}  // namespace

void PlayFRAME::OnPaint() {
    Canvas window = BeginPaint();
    if (painting) return;
    const ScopedValue guard(painting, true);
    ComposePaint(window, window.ClipBox());
}

void PlayFRAME::ComposePaint(Canvas& window, const Rect& rect) {
    const Rect clip = rect.Intersected(ClientRect());
    if (clip.Empty()) return;
    const PlayTime now = repaintTime_.value_or(GetPlayTime());
    const auto& [entering, leaving] = std::pair(pages_.entering, pages_.leaving);

    Canvas canvas(composed_);
    canvas.SetClip(Region(clip));
    canvas.FillRect(clip, kWhite);
    if (HasPicture(entering) && HasBackground(entering)) {
        DrawBackground(canvas, *entering);
    } else {
        DrawPageNodes(canvas, clip, now);
    }
    if (HasPicture(leaving) && !HasBackground(entering) &&
        !(HasPicture(entering) && HidesWholly(*entering, *leaving))) {
        DrawEffectStep(canvas, *leaving, Passage::Leaving, now);
    }
    if (HasPicture(entering)) DrawEffectStep(canvas, *entering, Passage::Entering, now);

    window.Blit(clip, composed_, clip.TopLeft());
}

void PlayFRAME::DrawPageNodes(Canvas& canvas, const Rect& clip, PlayTime now) {
    // While a page's objects enter one by one, what it keeps behind it lies just below the first of them.
    const EnterPAGE* entering = pages_.entering.get();
    bool backgroundOwed = HasBackground(pages_.entering) && entering->option != PageOption::WholePage;
    for (const SharedNode& node : nodes_.onPage) {
        if (backgroundOwed && node->page == entering->page) {
            DrawBackground(canvas, *entering);
            backgroundOwed = false;
        }
        if (node->IsShown() && node->GetDrawRect().Overlaps(clip)) DrawNodeEffectStep(canvas, *node, now);
    }
    if (backgroundOwed) DrawBackground(canvas, *entering);
}

// With a spare column and row, and white where the area lies beside the screen. Empty for an empty area.
Bitmap PlayFRAME::CopyOfScreen(const Rect& area) const {
    if (area.Empty()) return {};
    Bitmap copy = Bitmap::CreateForScreen({area.Width() + 1, area.Height() + 1}).value_or(Bitmap{});
    Canvas canvas(copy);
    canvas.FillRect(copy.Bounds(), kWhite);
    canvas.Blit(Rect::Of(area.Extent()), composed_, area.TopLeft());
    return copy;
}
