/*
 * Turns the current time into a step of an effect and hands it to effDrawStep, for a whole page or
 * a single node. What leaves runs its effect backwards, with the time that remains as the step.
 * The painter gets at a page through PictureSubject and at a node through NodeSubject, which looks
 * up the node's area and picture when asked.
 */
#include "player/transition/transition.h"

#include "player/paint/node_painter.h"
#include "player/transition/cell_orders.h"
#include "player/transition/effect_painter.h"
#include "player/transition/effect_table.h"

using platform::Canvas;

namespace {

// Holds a reference, so it must not outlive the node; here it lasts for one call of effDrawStep.
class NodeSubject final : public EffectSubject {
public:
    explicit NodeSubject(PlayNODE& node) : node_(node) {}

    Rect Area() const override { return NodePictureArea(node_); }
    BlitSource Picture() const override {
        return node_.flags.Has(NodeFlag::Hidden) ? BlitSource{} : NodePicture(node_);
    }
    void DrawPiece(Canvas& canvas, const Rect& area, const Rect& from,
                   const std::optional<platform::Brush>& tint) const override {
        DrawNode(canvas, node_, {area, from, tint});
    }

private:
    PlayNODE& node_;
};

}  // namespace

void effMakeShuffleTables() {
    effMakeFadeBrushes();
    cell_orders::Make();
}

void effFreeShuffleTables() {
    cell_orders::Free();
    effFreeFadeBrushes();
}

bool effShowsAtOnce(int32_t effect) {
    return std::holds_alternative<EffectENTRY::AtOnce>(effFindEntry(effect).builder);
}

void DrawEffectStep(Canvas& canvas, const EnterPAGE& transition, Passage passage, PlayTime now) {
    const PlayTime elapsed = now - transition.start;
    // After 300 of 1000, a page that leaves is drawn at step 700.
    const PlayTime step = passage == Passage::Leaving ? transition.duration - elapsed : elapsed;
    effDrawStep(canvas, PictureSubject(transition.picture, transition.area), transition.script, step,
                transition.duration);
}

void DrawNodeEffectStep(Canvas& canvas, PlayNODE& node, PlayTime now) {
    const PlayTime elapsed = now - node.stateStart;
    if (node.state == NodeState::Leaving) {
        effDrawStep(canvas, NodeSubject(node), node.Script().exitScript, node.stateLength - elapsed,
                    node.stateLength);
    } else if (node.state != NodeState::Appearing) {
        DrawNode(canvas, node, WholeNode(node));
    } else if (elapsed >= 0) {
        // A node whose start is still to come, with elapsed below 0, is not drawn.
        effDrawStep(canvas, NodeSubject(node), node.Script().enterScript, elapsed, node.stateLength);
    }
}
