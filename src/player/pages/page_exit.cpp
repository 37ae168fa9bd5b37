// A page that leaves, with the pages shown over it: its start, its steps and its end.
#include "player/frame/play_frame.h"

// Holds its own share, since finishing the pages that move may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
PlayFRAME::Pace PlayFRAME::SwitchPage(SharedPage page) {
    // Only one page can be leaving at a time, so an earlier exit is completed first. The redraw
    // brings the screen up to date before it may be copied below. That exit may have taken this
    // page along, hence the check that follows.
    if (pages_.leaving) {
        FinishLeavePage();
        RedrawDirtyRects();
    }
    if (!page || !pages_.shown.IsPageShown(*page)) return Pace::Nothing;
    // Finishing the entry puts the remaining nodes on the page, where CollectPageNodes finds them.
    // Their off-page media are not started, as they would have to stop again at once.
    if (pages_.entering && page->Includes(*pages_.entering->page)) FinishEnterPage(StartMedia::No);

    const PageSCRIPT& script = page->Script();
    const auto leaving = std::make_shared<EnterPAGE>(EnterPAGE{.page = page,
                                                               .option = PageOptionOf(script.exitOption),
                                                               .script = script.exitScript,
                                                               .nodes = CollectPageNodes(*page)});
    for (const SharedNode& node : leaving->nodes) leaving->area = leaving->area.United(node->GetDrawRect());
    leaving->duration = leaving->TotalLength(&ObjectSCRIPT::exitScript);

    if (leaving->option == PageOption::WholePage) {
        // From here on only its picture stands for the page.
        leaving->area = leaving->area.Intersected(ClientRect());
        // The copy has to be taken while the nodes are still on the screen, thus before they are
        // stopped.
        if (leaving->duration > 0) leaving->picture = CopyOfScreen(leaving->area);
        if (script.exitScript.needSound) StartScriptSound(page, script.exitScript.sound.get());
        for (const SharedNode& node : std::exchange(leaving->nodes, {})) StopNode(node);
    }
    // Taken after the copying, so that a slow copy does not shorten the transition.
    leaving->start = GetPlayTime();
    pages_.leaving = leaving;
    StopPageVideos(*page);
    return leaving->duration > 0 ? Pace::Timed : Pace::AtOnce;
}

void PlayFRAME::StepLeavePage(PlayTime now) {
    EnterPAGE& leaving = *pages_.leaving;
    std::vector<SharedNode>& nodes = leaving.nodes;
    switch (leaving.option) {
        case PageOption::WholePage:
            AddDirtyRect(leaving.area);
            if (now - leaving.start < leaving.duration) return;
            break;
        case PageOption::OneByOne:
            // Nodes go from the back of the list, so those of the pages on top leave before the
            // page's own. At most one goes per tick.
            if (!nodes.empty() && StepLeavingNode(nodes.back(), now, now)) nodes.pop_back();
            if (!nodes.empty()) return;
            break;
        case PageOption::EachInTime:
            std::erase_if(nodes, [&](const SharedNode& node) {
                return StepLeavingNode(node, leaving.start + FromTenths(node->Script().exitScript.startTime),
                                       now);
            });
            if (!nodes.empty()) return;
    }
    FinishLeavePage();
}

// True when the node has gone.
bool PlayFRAME::StepLeavingNode(const SharedNode& node, PlayTime start, PlayTime now) {
    // The start counts only on the first step; later ticks find the node leaving already. A start
    // still ahead makes the elapsed time negative, so the node is not over before its turn.
    if (node->state != NodeState::Leaving) StartPassage(*node, Passage::Leaving, start);
    if (now >= node->stateStart) AddDirtyRect(node->GetDrawRect());
    PlayOwedSound(node, now);
    if (!node->StateIsOver(now)) return false;
    StopNode(node);
    return true;
}

void PlayFRAME::FinishLeavePage() {
    // The slot is emptied first, so a nested call finds nothing to finish. The local share keeps
    // the page alive after its removal from the tree, until this method ends.
    const std::shared_ptr<EnterPAGE> leaving = std::exchange(pages_.leaving, nullptr);
    if (!leaving) return;
    const PlayPAGE& page = *leaving->page;
    // Collected afresh, because the list in leaving is empty for a whole-page exit and may hold
    // leftovers for the others.
    for (const SharedNode& node : CollectPageNodes(page)) StopNode(node);
    StopPageMedia(page);
    CancelPageWork(page);
    pages_.shown.RemoveShownPage(page);
    AddDirtyRect(leaving->area);
}

// The page's own, then those of each page over it.
std::vector<SharedNode> PlayFRAME::CollectPageNodes(const PlayPAGE& page) const {
    std::vector<SharedNode> nodes =
        nodes_.onPage.Select([&](const PlayNODE& node) { return node.page.get() == &page; });
    for (const SharedPage& child : page.children.Pages()) {
        std::ranges::move(CollectPageNodes(*child), std::back_inserter(nodes));
    }
    return nodes;
}

void PlayFRAME::CancelPageWork(const PlayPAGE& page) {
    actions_.effects.RemoveThoseOf(page);
    // Commands go if they belong to this page or to any page shown over it, at whatever depth.
    std::erase_if(actions_.commands, [&](const CommandNODE& command) {
        return command.page == &page.node || page.children.FindShownPage(*command.page);
    });
}
