// Starting and stopping media: the three sound channels, videos in their own windows, and animations and
// videos on the page.
#include "platform/ui/input.h"
#include "player/base/player_texts.h"
#include "player/base/scoped_value.h"
#include "player/frame/play_frame.h"

namespace {

constexpr size_t kMaxRunningVideos = 8;
constexpr int32_t kOutlastsPage = 2;  // of a sound's SoundStates

}  // namespace

SharedMedia PlayFRAME::NewMciNode(SharedPage page, const ObjectNODE& source) {
    auto node = std::make_shared<MciNODE>(Handle(), std::move(page), source);
    if (node->Sound()) PrepareSoundCondition(node);
    return node;
}

void PlayFRAME::PrepareSoundCondition(const SharedMedia& node) {
    if (!node->Sound()->hasCondition) return;
    // Sounds are made in the middle of page changes and effects, which the condition must not upset.
    const ScopedValue frozen(guards_.pagesFrozen, true);
    node->soundCondition = CompileCondition(node->Sound()->expCondition, player_text::kSoundCondition, *node);
    node->SetAllowed(EvalCondition(node->soundCondition, player_text::kSoundCondition, node));
}

void PlayFRAME::StartScriptSound(SharedPage page, const SoundSCRIPT* sound) {
    if (!sound) return;
    const auto node = std::make_shared<MciNODE>(Handle(), std::move(page), *sound);
    PrepareSoundCondition(node);
    StartSoundChannel(node);
}

// The sound takes its channel, and plays from the next tick on. One that cannot be opened is left idle.
bool PlayFRAME::StartSoundChannel(SharedMedia node) {
    ParkMedia(node);
    node->ResetPlayState();
    const std::optional<SoundChannel> kind = node->Channel();
    if (!kind) return false;

    SharedMedia& channel = nodes_.channels[static_cast<size_t>(*kind)];
    if (channel) StopNode(channel);
    if (!node->OpenSound()) return false;
    nodes_.idle.Remove(*node);
    channel = std::move(node);
    return true;
}

// The video joins those that run in their own windows, and opens in the next tick.
// Holds its own share, since what it runs may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool PlayFRAME::StartMediaNode(SharedMedia node, PlayTime now) {
    if (!nodes_.running.Contains(*node)) {
        if (nodes_.running.Count() == kMaxRunningVideos) return false;
        node->motion = playMakeNodeEffect(node->Bounds(), node->Script().holdScript, PathAnchor::None, now);
        node->drag = DragINFO::Create(node->Script());
        nodes_.idle.Remove(*node);
        nodes_.running.Add(node);
    }
    node->playStopNodeMedia();
    node->EnterState(NodeState::Holding, now, kForever);
    node->flags.Set(NodeFlag::Shown);
    return true;
}

// Holds its own share, since what it runs may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool PlayFRAME::StartNodeMedia(SharedMedia node, PlayTime now) {
    if (node->state != NodeState::Holding || node->IsOpen() || now < node->stateStart) return false;
    try {
        if (!node->OpenAnimation()) {
            StopNode(node);
            return false;
        }
    } catch (const MciEXPECTION& error) {
        StopNode(node);
        const ScopedValue frozen(guards_.pagesFrozen, true);
        error.Report();
        return false;
    }
    AddDirtyRect(node->GetDrawRect());
    if (node->Animation()->needSound) StartScriptSound(node->page, node->Animation()->sound.get());
    return true;
}

// Holds its own share, since what it runs may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool PlayFRAME::StartAtOnce(SharedMedia node, PlayTime now) {
    if (node->Sound()) return StartSoundChannel(node) && node->playStartDueMedia(now);
    return StartMediaNode(node, now) && StartNodeMedia(node, now);
}

// Takes a sound or a windowed video from where it plays. An object can be started again while its page
// is shown.
void PlayFRAME::ParkMedia(SharedMedia node) {
    nodes_.running.Remove(*node);
    std::ranges::replace(nodes_.channels, node, nullptr);
    if (node->source && pages_.shown.IsPageShown(*node->page)) nodes_.idle.Add(std::move(node));
}

void PlayFRAME::StartDueSounds(PlayTime now) {
    for (const SharedMedia& sound : nodes_.channels) {
        if (sound) sound->playStartDueMedia(now);
    }
}

void PlayFRAME::StepRunningMedia(PlayTime now) {
    for (const SharedMedia& video : nodes_.running.All()) {
        StartNodeMedia(video, now);
        if (video->IsOpen() && video->enabled && video->Script().cursorIndex != 0 &&
            video->Bounds().Contains(ScreenToClient(platform::CursorPosition()))) {
            mouse_.cursorId = video->CursorId();
            OnSetCursor();
        }
    }
}

void PlayFRAME::StartDueAnimations(PlayTime now) {
    const auto isShownMedium = [](PlayNODE& node) { return node.IsShown() && node.Media(); };
    for (const SharedNode& node : nodes_.onPage.Select(isShownMedium)) StartNodeMedia(node->Media(), now);
}

void PlayFRAME::StopInterruptibleSounds() {
    for (const SharedMedia& sound : nodes_.channels) {
        if (sound && sound->Sound()->breakOnAct) StopNode(sound);
    }
}

// Those in their own windows, which would cover the page's exit.
void PlayFRAME::StopPageVideos(const PlayPAGE& page) {
    const auto isOfPage = [&](const MciNODE& node) { return page.Includes(*node.page); };
    for (const SharedMedia& video : nodes_.running.Select(isOfPage)) StopNode(video);
}

void PlayFRAME::StopPageMedia(const PlayPAGE& page) {
    const auto isOfPage = [&](const MciNODE& node) { return page.Includes(*node.page); };
    StopPageVideos(page);
    for (const SharedMedia& sound : nodes_.channels) {
        if (sound && isOfPage(*sound) && !(sound->Sound()->soundStates & kOutlastsPage)) StopNode(sound);
    }
    for (const SharedMedia& node : nodes_.idle.Select(isOfPage)) nodes_.idle.Remove(*node);
}

// Sounds first, then the videos in their own windows, then what is on the page.
std::vector<SharedMedia> PlayFRAME::OpenMedia() const {
    std::vector<SharedMedia> open;
    const auto note = [&](const SharedMedia& node) {
        if (node && node->IsOpen()) open.push_back(node);
    };
    std::ranges::for_each(nodes_.channels, note);
    std::ranges::for_each(nodes_.running, note);
    for (const SharedNode& node : nodes_.onPage) note(node->Media());
    return open;
}

void PlayFRAME::CloseAllMedia() {
    for (const SharedMedia& node : OpenMedia()) StopNode(node);
}

void PlayFRAME::PauseAllMedia() {
    for (const SharedMedia& node : OpenMedia()) node->Pause();
}

void PlayFRAME::ResumeAllMedia() {
    for (const SharedMedia& node : OpenMedia()) node->Resume();
}
