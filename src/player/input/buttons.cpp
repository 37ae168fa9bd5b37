// Push buttons, check boxes and radio buttons under the mouse.
#include "model/shapes/button.h"
#include "player/frame/play_frame.h"

namespace {

ShapeBUTTON& ButtonOf(const PlayNODE& node) {
    return *node.object->ItemAs<ShapeBUTTON>();
}

bool AreOfOneRadioGroup(const PlayNODE& radio, const PlayNODE& other) {
    return other.Kind() == ClassCode::Button && ButtonOf(other).buttonType == ButtonType::Radio &&
           other.source->Parent() == radio.source->Parent();
}

}  // namespace

// True when the press is over; else it goes on as a click on the object.
// Holds its own share, since what it runs may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool PlayFRAME::PressButton(SharedNode node) {
    if (!node->enabled) return false;
    const ShapeBUTTON& button = ButtonOf(*node);
    const bool switches = button.buttonType == ButtonType::CheckBox || button.buttonType == ButtonType::Radio;
    const SharedNode released = button.buttonType == ButtonType::Radio ? ReleaseRadioGroup(*node) : nullptr;
    mouse_.pressed = node;
    if (switches || button.buttonType == ButtonType::Push)
        SetButtonState(*node, !switches || !button.IsDown());

    RunObjectEvent(released, ObjectEvent::ButtonOff);
    if (!nodes_.onPage.Contains(*node)) return true;  // that action has changed the page
    return switches && RunObjectEvent(node, button.IsDown() ? ObjectEvent::ButtonOn : ObjectEvent::ButtonOff);
}

// The group is the run of radio buttons next to the node. Gives the one that was on.
SharedNode PlayFRAME::ReleaseRadioGroup(const PlayNODE& node) {
    SharedNode released;
    for (const auto neighbour : {&PlayLIST::Below, &PlayLIST::Above}) {
        for (SharedNode other = (nodes_.onPage.*neighbour)(node); other && AreOfOneRadioGroup(node, *other);
             other = (nodes_.onPage.*neighbour)(*other)) {
            if (!ButtonOf(*other).IsDown()) continue;
            SetButtonState(*other, false);
            released = other;
        }
    }
    return released;
}

// True for a push button that was down.
bool PlayFRAME::ReleaseButton(PlayNODE& node) {
    const ShapeBUTTON& button = ButtonOf(node);
    if (button.buttonType != ButtonType::Push || !button.IsDown()) return false;
    SetButtonState(node, false);
    return true;
}

// A push button that is held is down only while the cursor is on it.
void PlayFRAME::TrackButton(Point point) {
    PlayNODE& node = *mouse_.pressed;
    if (ButtonOf(node).buttonType == ButtonType::Push) SetButtonState(node, node.Touches(point));
}

void PlayFRAME::SetButtonState(PlayNODE& node, bool down) {
    if (ButtonOf(node).IsDown() == down) return;
    ButtonOf(node).curState = down;
    node.GetDrawOBJ().ReleaseBitmaps();
    RedrawRect(node.GetDrawRect());
}
