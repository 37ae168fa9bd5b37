// The simple actions of which effects are made. Each has a start and a step; both answer whether the
// action is done.
#include "core/util/texts.h"
#include "player/base/player_texts.h"
#include "player/frame/play_frame.h"

class PlayFRAME::SimpleActions {
public:
    // An action of no known class is done at once.
    bool Start() {
        return WithAction([&](const auto& action) { return Start(action); });
    }
    bool Step() {
        return WithAction([&]<class Action>(const Action& action) {
            if constexpr (std::derived_from<Action, SimpleObjectEffect>) {
                const SharedNode node = state.target.lock();
                return !node || node->flags.Has(NodeFlag::TakenOff) || Step(action, *node);
            } else {
                return Step(action);
            }
        });
    }

    PlayFRAME& frame;
    ActionSTATE& state;
    const SharedPage& page;
    PlayTime now;

private:
    // Commands that each send several more would fill the memory.
    static constexpr size_t kMostQueuedCommands = 10000;

    template <class Visit>
    bool WithAction(Visit visit) const {
        const ScriptSWITCH& action = state.action;
        if (const auto* offset = action.As<SimpleOFFSET>()) return visit(*offset);
        if (const auto* appear = action.As<SimpleAPPEAR>()) return visit(*appear);
        if (const auto* erase = action.As<SimpleERASE>()) return visit(*erase);
        if (const auto* flash = action.As<SimpleFLASH>()) return visit(*flash);
        if (const auto* move = action.As<SimpleMOVE>()) return visit(*move);
        if (const auto* delay = action.As<SimpleDELAY>()) return visit(*delay);
        if (const auto* command = action.As<SimpleCOMMAND>()) return visit(*command);
        return true;
    }

    SharedNode Aim(const SimpleObjectEffect& action) {
        SharedNode node = frame.FindNodeByObject(page->node.FindChild(action.objectName));
        state.target = node;
        return node;
    }

    SharedNode AimAtShown(const SimpleObjectEffect& action) {
        const SharedNode node = Aim(action);
        return node && (node->IsShown() || node->Kind() == ClassCode::Sound) ? node : nullptr;
    }

    bool Start(const SimpleOFFSET& action) { return !Aim(action); }
    bool Step(const SimpleOFFSET& action, PlayNODE& node) {
        frame.OffsetNode(node, {action.offDx, action.offDy});
        return true;
    }

    bool Start(const SimpleAPPEAR& action) {
        const SharedNode node = Aim(action);
        if (!node) {
            const SharedMedia idle = frame.FindIdleMediaNode(page->node.FindChild(action.objectName));
            if (idle) frame.StartOffPageMedia(idle, now);
        }
        if (!node || !frame.nodes_.onPage.Contains(*node)) return true;

        if (action.bringToTop) frame.nodes_.onPage.PutOnTop(node);
        frame.AddDirtyRect(node->GetDrawRect());
        if (node->IsShown()) return true;

        node->flags.Set(NodeFlag::Shown);
        if (FromTenths(node->Script().enterScript.during) == 0) {
            frame.StartObjectHold(*node, now);
            return true;
        }
        frame.StartPassage(*node, Passage::Entering, now);
        frame.PlayOwedSound(node, now);
        if (node->motion) frame.StepMove(*node, *node->motion, now);
        return false;
    }
    bool Step(const SimpleAPPEAR&, PlayNODE& node) {
        frame.AddDirtyRect(node.GetDrawRect());
        if (node.state == NodeState::Appearing && node.StateIsOver(now)) frame.StartObjectHold(node, now);
        return node.state != NodeState::Appearing;
    }

    bool Start(const SimpleERASE& action) {
        const SharedNode node = AimAtShown(action);
        if (!node) return true;
        if (node->Kind() == ClassCode::Sound || node->Kind() == ClassCode::Video) {
            frame.StopNode(node);
            return true;
        }
        if (FromTenths(node->Script().exitScript.during) == 0) {
            frame.EndHold(*node);
            node->EnterState(NodeState::Leaving, now, 0);
            node->flags.Clear(NodeFlag::Shown);
            frame.RedrawRect(node->GetDrawRect());
            return true;
        }
        frame.StartPassage(*node, Passage::Leaving, now);
        frame.PlayOwedSound(node, now);
        return false;
    }
    bool Step(const SimpleERASE&, PlayNODE& node) {
        frame.AddDirtyRect(node.GetDrawRect());
        if (node.state != NodeState::Leaving) return true;
        if (node.StateIsOver(now)) node.flags.Clear(NodeFlag::Shown);
        return !node.IsShown();
    }

    bool Start(const SimpleFLASH& action) {
        const SharedNode node = AimAtShown(action);
        if (!node) return true;
        const SharedMedia media = node->Media();
        return media && media->IsWindowed() &&
               frame.AskClose(utilLoadString(player_text::kCannotFlashVideo), player_text::kCloseCaption);
    }
    bool Step(const SimpleFLASH& action, PlayNODE& node) {
        const PlayTime length = FromTenths(action.during);
        const PlayTime elapsed = std::max(now - state.start, PlayTime{0});
        if (elapsed >= length) {
            frame.AddDirtyRect(node.GetDrawRect());
            node.EndFlash();
            return true;
        }
        const platform::Color color = platform::Color::FromBgr(action.flashColor);
        frame.ShowFlash(node, static_cast<FlashMode>(action.mode),
                        elapsed * 2 * action.times / length % 2 == 0,
                        Sparkles::At(elapsed, length, std::max(action.times, 1), color));
        return false;
    }

    bool Start(const SimpleMOVE& action) {
        if (const SharedNode node = Aim(action)) {
            state.move = playMakeObjectEffect(node->Bounds(), action, PathAnchor::First, now);
        }
        return !state.move;
    }
    bool Step(const SimpleMOVE&, PlayNODE& node) { return frame.StepMove(node, *state.move, now); }

    bool Start(const SimpleDELAY& action) { return Step(action); }
    bool Step(const SimpleDELAY& action) { return now - state.start >= FromTenths(action.delayTime); }

    bool Start(const SimpleCOMMAND& action) {
        const PageNODE* target = action.pageName.empty() ? &page->node : page->FindPage(action.pageName);
        CommandLIST& queue = frame.actions_.commands;
        if (target && page->title == frame.title_ && queue.size() < kMostQueuedCommands)
            queue.push_back({target, action.command});
        return true;
    }
    bool Step(const SimpleCOMMAND&) { return true; }
};

void PlayFRAME::StartSimpleAction(ActionSTATE& state, const SharedPage& page, PlayTime now) {
    state.progress = ActionSTATE::Progress::Running;
    state.start = now;
    if (SimpleActions{*this, state, page, now}.Start()) state.progress = ActionSTATE::Progress::Done;
}

void PlayFRAME::StepSimpleAction(ActionSTATE& state, const SharedPage& page, PlayTime now) {
    if (SimpleActions{*this, state, page, now}.Step()) state.progress = ActionSTATE::Progress::Done;
}
