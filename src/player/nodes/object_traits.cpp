/*
 * Derives the flags of a play node from its object's kind, pen, fill and script. For drawing and
 * for letting events through, a group is judged by its members, down through nested groups, and
 * one member that fails decides against it. Interest in the mouse is read from the object's own
 * script alone.
 */
#include "player/nodes/object_traits.h"

#include <algorithm>

#include "model/shapes/pictures.h"

namespace {

// An object without a fill structure counts as having a fill of kind None.
FillKind FillOf(const ObjectNODE& object) {
    const FillSTRUCT* fill = object.GetDrawOBJ()->GetFill();
    return fill ? fill->type : FillKind::None;
}

// Such an object covers its box whatever its pen and fill are.
bool HasContents(const ObjectNODE& object) {
    constexpr ClassCode kKinds[] = {ClassCode::Animation, ClassCode::Video, ClassCode::TextFrame,
                                    ClassCode::Button, ClassCode::Image};
    return std::ranges::count(kKinds, object.Kind()) > 0;
}

// Searches for a member that fails the test, so an empty group passes and ends up hidden.
bool AllMembers(const ObjectNODE& group, bool (*test)(const ObjectNODE&)) {
    return !group.Children().FindIf([&](const ObjectNODE& member) { return !test(member); });
}

bool DrawsNothing(const ObjectNODE& object) {
    switch (object.Kind()) {
        case ClassCode::Sound: return true;
        case ClassCode::Video: return playCannotOverlay(object) || object.ItemAs<ObjectANIMATE>()->hideImage;
        case ClassCode::Group: return AllMembers(object, DrawsNothing);
        default:
            const DrawOBJ& shape = *object.GetDrawOBJ();
            // A line end counts as something drawn even when the pen width is 0.
            return !HasContents(object) && shape.GetPenWidth() == 0 && shape.GetLineEnd() == LineEnd::None &&
                   FillOf(object) == FillKind::None;
    }
}

bool IsQuickToDraw(const ObjectNODE& object) {
    if (object.Kind() == ClassCode::Group) return AllMembers(object, IsQuickToDraw);
    return !HasContents(object) && (FillOf(object) == FillKind::None || FillOf(object) == FillKind::Solid);
}

// The pen plays no part here: an outlined shape without a fill is visible, yet lets events
// through.
bool LetsEventsThrough(const ObjectNODE& object) {
    if (object.Kind() == ClassCode::Group) return AllMembers(object, LetsEventsThrough);
    return object.Kind() == ClassCode::Sound || (!HasContents(object) && FillOf(object) == FillKind::None);
}

bool AnswersMouse(const ObjectNODE& object) {
    const ObjectSCRIPT& script = object.script;
    // Releasing or double-clicking the right button counts for buttons only.
    return script.lbDown || script.lbUp || script.lbDbClk || script.rbDown || script.cursorEnter ||
           script.cursorOuter || script.dragDrop ||
           (object.Kind() == ClassCode::Button && (script.rbUp || script.rbDbClk));
}

}  // namespace

bool playCannotOverlay(const ObjectNODE& object) {
    return object.Kind() == ClassCode::Video && !object.ItemAs<ObjectANIMATE>()->canOverlay;
}

Flags<NodeFlag> playFlagsOfObject(const ObjectNODE& object) {
    const bool hidden = DrawsNothing(object);
    Flags<NodeFlag> flags;
    flags.Set(NodeFlag::Hidden, hidden);
    // A shape with neither pen nor fill would pass the quick test as well, so hidden objects are
    // ruled out first.
    flags.Set(NodeFlag::DrawnDirectly, !hidden && IsQuickToDraw(object));
    flags.Set(NodeFlag::PassThrough, LetsEventsThrough(object));
    flags.Set(NodeFlag::Interactive, AnswersMouse(object));
    return flags;
}
