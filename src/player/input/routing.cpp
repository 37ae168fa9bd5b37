// Finding who answers an event: an object under the mouse, a page's key or time action, a menu item.
#include "model/document/document.h"
#include "platform/ui/input.h"
#include "player/base/scoped_value.h"
#include "player/frame/play_frame.h"
#include "player/frame/window_layout.h"

namespace {

// The first shown node at the point, from `node` down.
template <class List>
SharedNode HitFrom(const List& list, SharedNode node, Point point) {
    while (node && !(node->IsShown() && node->Touches(point))) node = list.Below(*node);
    return node;
}

uint32_t WithModifiers(int32_t key) {
    constexpr std::pair<int, uint32_t> kModifiers[] = {{platform::VK_MENU, KeyboardSCRIPT::kAlt},
                                                       {platform::VK_CONTROL, KeyboardSCRIPT::kCtrl},
                                                       {platform::VK_SHIFT, KeyboardSCRIPT::kShift}};
    uint32_t code = key;
    for (const auto& [modifier, bit] : kModifiers) {
        if (platform::IsKeyDown(modifier)) code |= bit;
    }
    return code;
}

}  // namespace

// Videos in their own windows lie above the page.
SharedNode PlayFRAME::HitTestNode(Point point) const {
    const SharedNode video = HitFrom(nodes_.running, nodes_.running.Top(), point);
    return video ? video : HitFrom(nodes_.onPage, nodes_.onPage.Top(), point);
}

// Nothing is below a node that does not let events through.
SharedNode PlayFRAME::HitTestNextNode(const PlayNODE& node, Point point) const {
    if (!node.flags.Has(NodeFlag::PassThrough)) return nullptr;
    return HitFrom(nodes_.onPage, nodes_.onPage.Below(node), point);
}

// Null when nobody answers.
SharedNode PlayFRAME::RouteEvent(ObjectEvent event, Point point) const {
    return RouteEventFrom(HitTestNode(point), event, point);
}

SharedNode PlayFRAME::RouteEventFrom(SharedNode node, ObjectEvent event, Point point) const {
    while (node && !node->GetScriptForEvent(event)) node = HitTestNextNode(*node, point);
    return node;
}

// Runs the first action that `take` finds, asking the topmost page first.
void PlayFRAME::RunPageAction(const std::function<FeedbackSCRIPT*(PlayPAGE&)>& take) {
    if (guards_.eventsOff) return;
    FeedbackSCRIPT* action = nullptr;
    const SharedPage page =
        pages_.shown.Find([&](PlayPAGE& each) { return (action = take(each)) != nullptr; });
    RunFeedback(action, page);
}

void PlayFRAME::OnKeyDown(int32_t key) {
    if (!guards_.eventsOff) lastKey_ = key;
    RunPageAction([&](PlayPAGE& page) { return page.FindKeyAction(WithModifiers(key), KeyDirection::Down); });
}

void PlayFRAME::OnKeyUp(int32_t key) {
    RunPageAction([&](PlayPAGE& page) { return page.FindKeyAction(WithModifiers(key), KeyDirection::Up); });
}

void PlayFRAME::RunTimeActions(PlayTime now) {
    const ScopedValue unattended(guards_.unattended, true);
    RunPageAction([&](PlayPAGE& page) { return page.FindTimeAction(now); });
}

void PlayFRAME::RunDueAutoLink(PlayTime now) {
    if (guards_.eventsOff) return;
    const SharedPage page = pages_.shown.FindDueAutoLinkPage(now);
    if (page) RunLinkScript(page, page->Script().autoLink.get());
}

void PlayFRAME::OnCommand(int32_t command) {
    const ScriptArrayOf<MenuITEM>& items = title_->titleScript.menus;
    const int64_t index = int64_t{command} - kFirstMenuCommand;
    if (index >= 0 && index < std::ssize(items)) RunFeedback(&items[index].feedback, pages_.shown.First());
}
