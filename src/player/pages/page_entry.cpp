// Making a page visible: its place in the tree, a node for each object, and its transition's picture.
#include "player/base/player_texts.h"
#include "player/base/scoped_value.h"
#include "player/frame/play_frame.h"
#include "player/paint/node_painter.h"

namespace {

constexpr int32_t kKeepsBackground = 1;
constexpr uint32_t kGotoStates = 32;

bool IsVisibleIn(const ObjectNODE& object, int32_t gotoState) {
    return object.stateMask >> (static_cast<uint32_t>(gotoState) % kGotoStates) & 1;
}

bool IsMediaClass(ClassCode kind) {
    return kind == ClassCode::Sound || kind == ClassCode::Animation || kind == ClassCode::Video;
}

// Without the pages over it; empty for no page.
PageSTATE NewPageState(const PlayPAGE* page) {
    return page ? PageSTATE{&page->node, page->gotoState} : PageSTATE{};
}

// The shown objects, over what `picture` holds of the screen.
void DrawNodesInto(EnterPAGE& entering) {
    platform::Canvas canvas(entering.picture);
    for (const SharedNode& node : entering.nodes) {
        if (!node->IsShown() || node->Kind() == ClassCode::Video) continue;
        NodePiece piece = WholeNode(*node);
        piece.area = piece.area.Moved(-entering.area.TopLeft());
        DrawNode(canvas, *node, piece);
    }
}

}  // namespace

PlayFRAME::Pace PlayFRAME::EnterPage(PageEntry entry) {
    const ScopedValue frozen(guards_.pagesFrozen, true);
    if (entry.recorded) RecordEntry(entry);
    FinishEnterPage(StartMedia::Yes);
    LeaveEarlierShowing(entry);

    const auto page = std::make_shared<PlayPAGE>(title_, entry.node, entry.gotoState);
    pages_.shown.InsertShownPage(page, entry.place, entry.relative.get());

    const PageSCRIPT& script = page->Script();
    const auto entering = std::make_shared<EnterPAGE>(
        EnterPAGE{.page = page, .option = PageOptionOf(script.enterOption), .script = script.enterScript});
    MakePageNodes(*entering);
    entering->duration = entering->TotalLength(&ObjectSCRIPT::enterScript);
    pages_.entering = entering;

    // The pictures start from what is on the screen, so that has to be up to date.
    const bool keepsBackground = script.background == kKeepsBackground;
    if (keepsBackground || entering->option == PageOption::WholePage) RedrawRect(ClientRect());
    if (keepsBackground) entering->background = CopyOfScreen(ClientRect());
    if (entering->option == PageOption::WholePage) PrepareWholePageEntry(*entering);

    // Only now, so that slow pictures do not eat into the transition.
    entering->start = GetPlayTime();
    return entering->duration > 0 ? Pace::Timed : Pace::AtOnce;
}

void PlayFRAME::RecordEntry(const PageEntry& entry) {
    if (entry.place == PlayPageLIST::Place::Inside) {
        return pages_.history.Add({HistoryNODE::Kind::LaidOver, &entry.node});
    }

    pages_.history.Add({HistoryNODE::Kind::Replaced, &entry.node, NewPageState(entry.relative.get())});
}

// A page is shown once at most. If the relative page goes with the earlier showing, the new one takes
// that showing's place.
void PlayFRAME::LeaveEarlierShowing(PageEntry& entry) {
    const SharedPage earlier = pages_.shown.FindShownPage(entry.node);
    if (!earlier) return;
    const SharedPage parent = pages_.shown.ParentOf(*earlier);
    SwitchPage(earlier);
    FinishLeavePage();
    if (entry.relative && !pages_.shown.IsPageShown(*entry.relative)) {
        entry.relative = parent;
        entry.place = PlayPageLIST::Place::Inside;
    }
}

void PlayFRAME::MakePageNodes(EnterPAGE& entering) {
    const SharedPage& page = entering.page;
    for (const ObjectNODE& source : page->node.Children()) {
        if (const SharedNode playing = FindNodeByObject(&source)) {
            playing->page = page;  // a sound that has outlasted the page's last showing
            continue;
        }
        const SharedNode node = MakeNode(page, source);
        if (!node) continue;

        const bool visible = IsVisibleIn(source, page->gotoState);
        node->flags.Set(NodeFlag::Shown, visible);
        if (const SharedMedia media = node->Media(); media && media->PlaysOffPage() && !visible) {
            nodes_.idle.Add(media);
            continue;
        }
        entering.nodes.push_back(node);
        if (!IsMediaClass(source.Kind()))
            entering.area = entering.area.United(node->GetDrawOBJ().GetInvalidRect());
    }
    // An object may be of any size, but no transition brings in what lies more than a screen away.
    const Rect screen = composed_.Bounds();
    entering.area = entering.area.Intersected(screen.Inflated(screen.Width(), screen.Height()));
}

// Null for an animation that cannot be read. A file that is missing or no animation is reported as a
// video's is, and the page goes on without it.
SharedNode PlayFRAME::MakeNode(const SharedPage& page, const ObjectNODE& source) {
    SharedNode node =
        IsMediaClass(source.Kind()) ? NewMciNode(page, source) : std::make_shared<PlayNODE>(page, source);
    node->condition = CompileCondition(source.script.interActCondition, player_text::kObjectCondition, *node);
    int32_t mediaError = 0;
    if (source.Kind() == ClassCode::Animation &&
        !node->RebuildImage(node->Media()->Animation()->startFrame, &mediaError)) {
        if (mediaError != 0) {
            const ScopedValue frozen(guards_.pagesFrozen, true);
            MciEXPECTION(mediaError).Report();
        }
        return nullptr;
    }
    node->RefreshNodeImage();
    return node;
}

void PlayFRAME::PrepareWholePageEntry(EnterPAGE& entering) {
    if (entering.duration > 0) {
        entering.picture = CopyOfScreen(entering.area);
        DrawNodesInto(entering);
    }
    const PlayTime now = GetPlayTime();
    std::erase_if(entering.nodes, [&](const SharedNode& node) { return StartOffPageMedia(node, now); });
    if (entering.script.needSound) StartScriptSound(entering.page, entering.script.sound.get());
}
