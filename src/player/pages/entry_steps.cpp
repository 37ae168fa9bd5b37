// An entering page from tick to tick, and the end of a page change.
#include "player/frame/play_frame.h"

void PlayFRAME::StepEnterPage(PlayTime now) {
    EnterPAGE& entering = *pages_.entering;
    std::vector<SharedNode>& nodes = entering.nodes;
    switch (entering.option) {
        case PageOption::WholePage:
            AddDirtyRect(entering.area);
            if (now - entering.start < entering.duration) return;
            break;
        case PageOption::OneByOne:
            if (!nodes.empty() && StepEnteringNode(nodes.front(), now, now)) nodes.erase(nodes.begin());
            if (!nodes.empty()) return;
            break;
        case PageOption::EachInTime:
            std::erase_if(nodes, [&](const SharedNode& node) {
                return StepEnteringNode(
                    node, entering.start + FromTenths(node->Script().enterScript.startTime), now);
            });
            if (!nodes.empty()) return;
    }
    FinishEnterPage(StartMedia::Yes, now);
}

// True when the page need not wait for the node any longer.
bool PlayFRAME::StepEnteringNode(const SharedNode& node, PlayTime start, PlayTime now) {
    if (const SharedMedia media = node->Media(); media && media->PlaysOffPage()) {
        return now >= start && StartOffPageMedia(node, now);
    }
    if (node->state == NodeState::New) {
        nodes_.onPage.Add(node);
        if (node->IsShown()) {
            StartPassage(*node, Passage::Entering, start);
        } else if (pages_.entering->option == PageOption::EachInTime) {
            StartObjectHold(*node, now);  // one by one, its life starts only when it is made to appear
        }
    }
    // An action may have erased it meanwhile.
    if (node->state != NodeState::Appearing || node->flags.Has(NodeFlag::TakenOff)) return true;

    if (now >= node->stateStart) AddDirtyRect(node->GetDrawRect());
    PlayOwedSound(node, now);
    if (!node->StateIsOver(now)) return false;
    StartObjectHold(*node, now);
    return true;
}

// False for a node that is neither a sound nor a video with its own window.
bool PlayFRAME::StartOffPageMedia(const SharedNode& node, PlayTime now) {
    const SharedMedia media = node->Media();
    if (!media || !media->PlaysOffPage()) return false;
    if (media->Sound()) {
        StartSoundChannel(media);
    } else {
        StartMediaNode(media, now);
    }
    return true;
}

void PlayFRAME::FinishEnterPage(StartMedia startMedia, PlayTime now) {
    const std::shared_ptr<EnterPAGE> entering = std::exchange(pages_.entering, nullptr);
    if (!entering) return;
    for (const SharedNode& node : entering->nodes) {
        if (const SharedMedia media = node->Media(); media && media->PlaysOffPage()) {
            if (startMedia == StartMedia::Yes) StartAtOnce(media, now);
        } else if (!node->flags.Has(NodeFlag::TakenOff)) {
            if (node->state == NodeState::New || node->state == NodeState::Appearing)
                StartObjectHold(*node, now);
            nodes_.onPage.Add(node);
        }
    }
    entering->page->StartTimers(now);
    AddDirtyRect(entering->background.Empty() ? entering->area : ClientRect());
}

void PlayFRAME::FinishNavigation(Pace entered, Pace left) {
    if (entered == Pace::AtOnce) FinishEnterPage(StartMedia::Yes);
    if (left == Pace::AtOnce) FinishLeavePage();
    RedrawDirtyRects();
    OnPlayTick();
}
