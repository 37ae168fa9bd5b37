// What media report to the play window: their ends, and new frames.
#include "player/frame/play_frame.h"
#include "player/media/graph_events.h"

SharedMedia PlayFRAME::FindOpenMedia(MediaHandle device) const {
    const std::vector<SharedMedia> open = OpenMedia();
    const auto found = std::ranges::find(open, device, &MciNODE::device);
    return found == open.end() ? nullptr : *found;
}

// The end is passed on as a successful MCI notification, so both kinds of report share one path.
bool PlayFRAME::OnGraphEvent(MediaHandle device) {
    if (!TakeGraphEventsUpToEnd(device)) return false;
    OnMciNotify(platform::MCI_NOTIFY_SUCCESSFUL, device);
    return true;
}

void PlayFRAME::OnMciNotify(int32_t code, MediaHandle device) {
    const SharedMedia node = code == platform::MCI_NOTIFY_SUCCESSFUL ? FindOpenMedia(device) : nullptr;
    // A medium closed since it reported is no longer among the open ones and is dropped here. One
    // that holds its end frame has had its end dealt with.
    if (!node || node->flags.Has(NodeFlag::HoldsEndFrame)) return;

    const MediaEnd end = node->Sound() ? node->playRepeatMedia() : node->playOnMediaEnd();
    if (end == MediaEnd::Replayed) return;
    // Before the action runs, which may well start the medium again.
    if (end == MediaEnd::Ended && node->PlaysOffPage()) {
        StopNode(node);
    } else {
        playOnPageAnimEnd(*node, end);
    }
    // The local share keeps the node alive for its event, even after StopNode.
    RunObjectEvent(node, node->Sound() ? ObjectEvent::SoundEnded : ObjectEvent::AnimationEnded);
}

// A held end frame is only redrawn; a medium that ended is closed and hidden first, so the redraw
// leaves it out.
void PlayFRAME::playOnPageAnimEnd(MciNODE& node, MediaEnd end) {
    if (end == MediaEnd::Ended) {
        node.playStopNodeMedia();
        node.flags.Clear(NodeFlag::Shown);
    }
    RedrawRect(node.GetDrawRect());
}

void PlayFRAME::OnFrameChanged(MediaHandle device, const Rect& area) {
    // Areas add up here until TakeChangedArea fetches and clears them.
    if (const SharedMedia node = FindOpenMedia(device)) node->frameRect = node->frameRect.United(area);
}
