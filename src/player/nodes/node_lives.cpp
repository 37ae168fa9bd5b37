// The life of an object on its page: it appears, holds, and leaves, and may be moving in each.
#include "player/frame/play_frame.h"

namespace {

constexpr int32_t kFlashesWhileHolding = 1;
constexpr PlayTime kBlinkLength = 300;
constexpr PlayTime kSparkleRound = 1000;

const EnterSCRIPT& ScriptOf(const PlayNODE& node, Passage passage) {
    return passage == Passage::Entering ? node.Script().enterScript : node.Script().exitScript;
}

// Most nodes of most pages lie still.
bool NeedsLifeStep(PlayNODE& node) {
    if (node.state == NodeState::Leaving) return node.IsShown();
    const HoldSCRIPT& hold = node.Script().holdScript;
    return node.state == NodeState::Holding &&
           (hold.limitTime || hold.mode == kFlashesWhileHolding || node.Media());
}

}  // namespace

SharedNode PlayFRAME::FindNodeByObject(const ObjectNODE* source) const {
    if (!source) return nullptr;
    if (SharedNode node = nodes_.onPage.Find(source)) return node;
    for (const SharedMedia& sound : nodes_.channels) {
        if (sound && sound->source == source) return sound;
    }
    return nodes_.running.Find(source);
}

void PlayFRAME::StartPassage(PlayNODE& node, Passage passage, PlayTime start) {
    const EnterSCRIPT& script = ScriptOf(node, passage);
    if (passage == Passage::Leaving) EndHold(node);
    node.EnterState(passage == Passage::Entering ? NodeState::Appearing : NodeState::Leaving, start,
                    ObjectStepLength(script.during));
    node.flags.Set(NodeFlag::SoundOwed, script.needSound);
    node.motion = MoveINFO::Build(node.Bounds(), script, passage, ClientRect(), start);
}

void PlayFRAME::PlayOwedSound(const SharedNode& node, PlayTime now) {
    if (!node->flags.Has(NodeFlag::SoundOwed) || now < node->stateStart) return;
    node->flags.Clear(NodeFlag::SoundOwed);
    const Passage passage = node->state == NodeState::Leaving ? Passage::Leaving : Passage::Entering;
    StartScriptSound(node->page, ScriptOf(*node, passage).sound.get());
}

void PlayFRAME::StartObjectHold(PlayNODE& node, PlayTime now) {
    const HoldSCRIPT& hold = node.Script().holdScript;
    const bool arrives = node.state == NodeState::Appearing && node.motion;
    if (arrives) StepMove(node, *node.motion, node.motion->start + node.motion->period);
    node.EnterState(NodeState::Holding, now, hold.limitTime ? FromTenths(hold.holdTime) : kForever);

    // An object that has just arrived goes on from there; any other is put on its path.
    node.motion =
        playMakeNodeEffect(node.Bounds(), hold, arrives ? PathAnchor::First : PathAnchor::None, now);
    if (node.motion && !arrives) StepMove(node, *node.motion, now);
    node.drag = DragINFO::Create(node.Script());
    AddDirtyRect(node.GetDrawRect());

    // The cursor need not move to be on an object that appears under it. It is on it as the mouse handler
    // sees it, or the handler would find it left at once, and again each time the object came back.
    if (node.Script().cursorOuter && mouse_.lastPoint && node.Touches(*mouse_.lastPoint)) {
        AddEnteredNode(node.shared_from_this());
    }
}

void PlayFRAME::EndHold(PlayNODE& node) {
    AddDirtyRect(node.GetDrawRect());
    node.EndFlash();
    if (node.Kind() == ClassCode::Animation) node.Media()->FreezeAtCurrentFrame();
}

void PlayFRAME::StepObjectLives(PlayTime now) {
    for (const SharedNode& node : nodes_.onPage.Select(NeedsLifeStep)) {
        if (node->state == NodeState::Leaving) {
            AddDirtyRect(node->GetDrawRect());
            if (node->StateIsOver(now)) node->flags.Clear(NodeFlag::Shown);
        } else if (node->Script().holdScript.limitTime && node->StateIsOver(now)) {
            StartPassage(*node, Passage::Leaving, now);
            PlayOwedSound(node, now);
        } else {
            StepHoldFlash(*node, now);
            if (const SharedMedia media = node->Media()) AddDirtyRect(media->TakeChangedArea());
        }
    }
}

void PlayFRAME::StepHoldFlash(PlayNODE& node, PlayTime now) {
    const HoldSCRIPT& hold = node.Script().holdScript;
    if (hold.mode != kFlashesWhileHolding) return;
    const PlayTime elapsed = now - node.stateStart;
    ShowFlash(node, static_cast<FlashMode>(hold.flashMode), elapsed / kBlinkLength % 2 == 0,
              Sparkles::At(elapsed, kSparkleRound, 1, platform::Color::FromBgr(hold.flashColor)));
}

// The mode chooses between the blink and the sparkles.
void PlayFRAME::ShowFlash(PlayNODE& node, FlashMode mode, bool blinkOn, const Sparkles& sparkles) {
    const auto before = std::pair(node.flags, node.sparkles);
    switch (mode) {
        case FlashMode::Blink: node.flags.Set(NodeFlag::BlinkedOff, blinkOn); break;
        case FlashMode::Invert: node.flags.Set(NodeFlag::Highlighted, blinkOn); break;
        case FlashMode::Sparkle: node.sparkles = sparkles; break;
    }
    if (node.IsShown() && before != std::pair(node.flags, node.sparkles)) AddDirtyRect(node.GetDrawRect());
}

void PlayFRAME::StepMoves(PlayTime now) {
    const auto step = [&](PlayNODE& node) {
        if (node.motion && &node != mouse_.dragged.get() && StepMove(node, *node.motion, now))
            node.motion.reset();
    };
    for (const SharedNode& node : nodes_.onPage) step(*node);
    for (const SharedMedia& video : nodes_.running) step(*video);
}

// True when the move is over.
bool PlayFRAME::StepMove(PlayNODE& node, const MoveINFO& move, PlayTime now) {
    if (now < move.start) return false;
    OffsetNode(node, move.CornerAt(now) - node.Bounds().TopLeft());
    return move.IsOverAt(now);
}

void PlayFRAME::OffsetNode(PlayNODE& node, Point by) {
    if (by == Point{}) return;
    const Rect before = node.GetDrawRect();
    node.Offset(by);
    AddDirtyRect(before.United(node.GetDrawRect()));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the node may be one of the members that it resets.
void PlayFRAME::StopNode(SharedNode node) {
    if (mouse_.pressed == node) mouse_.pressed.reset();
    if (mouse_.dragged == node) mouse_.dragged.reset();
    std::erase(mouse_.entered, node);

    if (const SharedMedia media = node->Media()) {
        media->playStopNodeMedia();
        if (media->PlaysOffPage()) return ParkMedia(media);
    }
    if (nodes_.onPage.Remove(*node)) {
        node->flags.Set(NodeFlag::TakenOff);
        AddDirtyRect(node->GetDrawRect());
    }
}
