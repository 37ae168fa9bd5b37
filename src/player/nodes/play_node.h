// An object while its page is shown. The node plays with its own copy of the object, so every showing
// of a page starts from what the title holds.
#pragma once

#include <optional>

#include "model/layout/layout.h"
#include "player/base/shares.h"
#include "player/input/events.h"
#include "player/nodes/drag_info.h"
#include "player/nodes/move_info.h"
#include "player/nodes/sparkles.h"

enum class NodeFlag : uint32_t {
    Shown = 0x1,
    SoundOwed = 0x4,     // the sound of its entry or exit has yet to start
    BlinkedOff = 0x8,    // not drawn at the moment
    Highlighted = 0x10,  // drawn inverted at the moment
    HoldsEndFrame = 0x40,
    Interactive = 0x100,  // has mouse actions
    TakenOff = 0x400,
    Hidden = 0x800,          // draws nothing
    DrawnDirectly = 0x1000,  // so quick to draw that it keeps no picture of itself
    PassThrough = 0x2000,    // mouse events that it does not answer go to the objects below
};

enum class NodeState { New = -1, Appearing, Holding, Leaving };

// Of a flash action, and of an object that flashes while it holds.
enum class FlashMode : int32_t { Blink, Invert, Sparkle };

// Whether pictures that a node has already are good enough.
enum class CachedImages { Rebuild, Keep };

class PlayNODE : public std::enable_shared_from_this<PlayNODE> {
public:
    PlayNODE(SharedPage page, const ObjectNODE& source);
    virtual ~PlayNODE() = default;

    ClassCode Kind() const { return object->Kind(); }
    DrawOBJ& GetDrawOBJ() const { return *object->GetDrawOBJ(); }
    ObjectSCRIPT& Script() const { return object->script; }
    bool IsShown() const { return flags.Has(NodeFlag::Shown); }

    // Null unless this is the node of a sound, an animation or a video.
    virtual SharedMedia Media() { return nullptr; }

    // Null when the object does not answer the event, or its condition does not hold.
    FeedbackSCRIPT* GetScriptForEvent(ObjectEvent event) const;

    // Of the cursor that shows over it, in the UI resource library.
    int32_t CursorId() const;

    // Normalized.
    Rect Bounds() const { return GetDrawOBJ().GetBoundRect().Normalized(); }
    // All that it draws on, sparkles included; empty when it draws nothing.
    Rect GetDrawRect() const;
    bool Touches(Point point) const { return GetDrawOBJ().IntersectsRect(Rect::At(point, {1, 1})); }
    // Whatever plays in the object moves along.
    virtual void Offset(Point by) { GetDrawOBJ().Offset(by); }

    void EnterState(NodeState newState, PlayTime start, PlayTime length);
    bool StateIsOver(PlayTime now) const { return now - stateStart >= stateLength; }

    void EndFlash();

    // Loads the object's picture files and renders it. To be called after the object has changed.
    void RefreshNodeImage(CachedImages cached = CachedImages::Rebuild);
    // Gives an animation that frame to show while it does not play. False when it cannot be read, with
    // the MCI number of the media error, if there was one, in `mediaError`.
    bool RebuildImage(int32_t frame, int32_t* mediaError = nullptr);

    SharedPage page;
    const ObjectNODE* const source;  // in the document; null for the sound of a script
    const std::unique_ptr<ObjectNODE> object;

    Flags<NodeFlag> flags;
    NodeState state = NodeState::New;
    PlayTime stateStart = 0;
    PlayTime stateLength = 0;
    std::optional<MoveINFO> motion;
    std::optional<DragINFO> drag;  // from when it holds
    std::optional<Sparkles> sparkles;

    std::shared_ptr<CodeBUFFER> condition;  // null always holds
    bool enabled = true;                    // what the condition gave last

protected:
    PlayNODE(SharedPage page, const ObjectNODE* source, std::unique_ptr<ObjectNODE> object);
};
