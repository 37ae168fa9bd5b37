/*
 * Sets up an object for playing and answers which script an event runs, which cursor shows and
 * which area is drawn. The answers follow the node's own copy and state that changes during play:
 * the enabled flag, the drag, the sparkles and the flags.
 */
#include "player/nodes/play_node.h"

#include "player/nodes/object_traits.h"

PlayNODE::PlayNODE(SharedPage page, const ObjectNODE& source)
    : PlayNODE(std::move(page), &source, source.CloneObject()) {}

// The flags are computed from the member, since the parameter of the same name is already moved
// from. This relies on the class declaring object before flags.
PlayNODE::PlayNODE(SharedPage page, const ObjectNODE* source, std::unique_ptr<ObjectNODE> object)
    : page(std::move(page)),
      source(source),
      object(std::move(object)),
      flags(playFlagsOfObject(*this->object)) {}

FeedbackSCRIPT* PlayNODE::GetScriptForEvent(ObjectEvent event) const {
    if (!enabled) return nullptr;
    const ObjectSCRIPT& script = Script();
    // Buttons and media keep their own events in slots that are named for mouse events.
    const auto only = [](bool applies, const FeedbackSlot& slot) { return applies ? slot.get() : nullptr; };
    switch (event) {
        case ObjectEvent::LeftDown: return script.lbDown.get();
        case ObjectEvent::LeftUp: return script.lbUp.get();
        case ObjectEvent::DoubleClick: return script.lbDbClk.get();
        case ObjectEvent::RightDown: return script.rbDown.get();
        case ObjectEvent::CursorEnters: return script.cursorEnter.get();
        case ObjectEvent::CursorLeaves: return script.cursorOuter.get();
        // The dereference depends on drag being set, so a node needs a dragDrop before it gets a
        // drag.
        case ObjectEvent::Dragged: return drag ? script.dragDrop->dragFeedback.get() : nullptr;
        case ObjectEvent::Dropped: return drag ? script.dragDrop->dropFeedback.get() : nullptr;
        case ObjectEvent::ButtonOn: return only(Kind() == ClassCode::Button, script.rbUp);
        case ObjectEvent::ButtonOff: return only(Kind() == ClassCode::Button, script.rbDbClk);
        case ObjectEvent::AnimationEnded:
            return only(Kind() == ClassCode::Animation || Kind() == ClassCode::Video, script.rbUp);
        case ObjectEvent::SoundEnded: return only(Kind() == ClassCode::Sound, script.lbDown);
    }
    return nullptr;
}

int32_t PlayNODE::CursorId() const {
    constexpr int32_t kFirstCursor = 1000;
    return WrapAdd(kFirstCursor, Script().cursorIndex);
}

Rect PlayNODE::GetDrawRect() const {
    // Sparkles count even on a hidden object. With a reach of 25, a span from 100 to 200 becomes
    // 75 to 225.
    if (sparkles) return GetDrawOBJ().GetInvalidRect().Inflated(Sparkles::kReach, Sparkles::kReach);
    return flags.Has(NodeFlag::Hidden) ? Rect{} : GetDrawOBJ().GetInvalidRect();
}

void PlayNODE::EnterState(NodeState newState, PlayTime start, PlayTime length) {
    state = newState;
    stateStart = start;
    stateLength = length;
}

// A blink that stops in its off phase would otherwise leave the object undrawn.
void PlayNODE::EndFlash() {
    flags.Clear({NodeFlag::BlinkedOff, NodeFlag::Highlighted});
    sparkles.reset();
}
