// The window in which one title plays. Its operations are spread over the folders of this layer; each
// group below names its file. base/shares.h says why so many of them take shares by value.
//
// Whatever changes the picture enters the area with AddDirtyRect. The tick repaints those areas, and so
// do page changes and the built-ins that wait.
#pragma once

#include <string_view>

#include "platform/ui/window.h"
#include "player/frame/play_host.h"
#include "player/frame/play_state.h"
#include "player/frame/title_lock.h"

class PlayFRAME final : public platform::Window {
public:
    explicit PlayFRAME(PlayHost& host) : host_(host) {}
    ~PlayFRAME() override { Destroy(); }

    // ---- frame/play_frame.cpp

    // Makes the window as the title wants it. False when there can be none.
    bool SetupPlayWindow(SharedTitle title, platform::WindowHandle owner = platform::WindowHandle::None);
    // Runs the title's global script and enters the page, or else the first one.
    void StartPlaying(PageNODE* page = nullptr, int32_t gotoState = 0);
    // The window closes once the handlers that are running have returned.
    void ExitPlaying();

    int32_t OnMessage(const platform::Message& message) override;
    bool PreTranslateMessage(platform::Message& message) override;

    const VelmoraDoc& Title() const { return *title_; }
    const PlayPageLIST& ShownPages() const { return pages_.shown; }
    int32_t LastKey() const { return lastKey_; }

    // ---- navigation/commands.cpp. A page that is leaving, or gone, leads nowhere.

    void RunLinkScript(SharedPage page, const LinkSCRIPT* link);
    void GotoNextPage(SharedPage page, int32_t gotoState);
    void GotoPrevPage(SharedPage page, int32_t gotoState);
    // A name that begins with a backslash is a path from the top of the title.
    void GotoNamedPage(SharedPage page, std::string_view name, int32_t gotoState);
    void PopupNamedPage(SharedPage page, std::string_view name, int32_t gotoState);
    void EraseNamedPage(SharedPage page, std::string_view name);
    void ReturnFromPage(SharedPage page);
    void NextSubPage(SharedPage page, int32_t gotoState);
    void PrevSubPage(SharedPage page, int32_t gotoState);
    void SelectSubPage(SharedPage page, std::string_view name, int32_t gotoState);

    // ---- navigation/other_titles.cpp, navigation/launching.cpp

    void PlayOtherTitle(std::string_view name, bool newWindow, std::string_view pageName, int32_t gotoState);
    void ExecuteProgram(std::string_view commandLine, bool wait);
    void InternetWWW(std::string_view address);

    // ---- frame/tick.cpp

    void AddDirtyRect(const Rect& rect) { dirty_.AddDirtyRect(rect); }
    // At once.
    void RedrawRect(const Rect& rect);
    void RedrawDirtyRects(std::optional<PlayTime> asOf = {});
    // For scripts that wait. The first lets everything that moves take a step and shows it; the second
    // sleeps until another step is worth taking, and is false when the window is to close instead.
    void StepAndRedraw();
    bool WaitForNextStep(PlayTime longest = kForever);

    // ---- nodes/node_lives.cpp

    // On the page, on a sound channel or running in its own window; null for one that is not playing.
    SharedNode FindNodeByObject(const ObjectNODE* source) const;
    // Of a sound or a windowed video that waits to be started; else null.
    SharedMedia FindIdleMediaNode(const ObjectNODE* source) const { return nodes_.idle.Find(source); }

    // ---- actions/effects.cpp

    // Each action starts when its turn comes or, for a concurrent effect, now.
    SharedEffect StartEffectNode(SharedPage page, SharedFeedback feedback);
    bool IsRunning(const EffectNODE& effect) const { return actions_.effects.Contains(effect); }

    // ---- media/playing.cpp

    // Plays a sound or a windowed video from its start, without waiting for the tick. False when it does
    // not play.
    bool StartAtOnce(SharedMedia node, PlayTime now);
    // Opens and starts a holding animation or video that is due; one that cannot be played is stopped.
    // True when it has started now.
    bool StartNodeMedia(SharedMedia node, PlayTime now);
    void CloseAllMedia();
    void PauseAllMedia();
    void ResumeAllMedia();

    Point printCursor;  // where PRINT goes on

private:
    static constexpr PlayTime kTickPeriod = 20;

    // How one half of a page change goes on.
    enum class Pace { Nothing, AtOnce, Timed };
    enum class StartMedia : bool { No, Yes };
    // A program takes over when it changes the page or closes the window: its feedback goes no further.
    enum class ProgramEnd { Ended, TookOver };

    struct PageEntry {
        PageNODE& node;
        int32_t gotoState = 0;
        PlayPageLIST::Place place = PlayPageLIST::Place::After;
        SharedPage relative;
        bool recorded = true;  // in the history
    };

    // ---- frame/play_frame.cpp
    int32_t HandleMessage(const platform::Message& message);
    void OnDestroy();
    void TakeTitle(SharedTitle title);
    void CloseTitle();
    void LockTitleFile();
    void UnlockTitleFile();
    void EnterFirstPage(PageNODE* page, int32_t gotoState);

    // ---- frame/tick.cpp
    void OnTimer();
    void OnPlayTick();
    void RunTickProcessors(PlayTime now);

    // ---- paint/compose.cpp
    void OnPaint();
    void ComposePaint(platform::Canvas& window, const Rect& rect);
    void DrawPageNodes(platform::Canvas& canvas, const Rect& clip, PlayTime now);
    platform::Bitmap CopyOfScreen(const Rect& area) const;

    // ---- pages/page_entry.cpp
    Pace EnterPage(PageEntry entry);
    void RecordEntry(const PageEntry& entry);
    void LeaveEarlierShowing(PageEntry& entry);
    void MakePageNodes(EnterPAGE& entering);
    SharedNode MakeNode(const SharedPage& page, const ObjectNODE& source);
    void PrepareWholePageEntry(EnterPAGE& entering);

    // ---- pages/entry_steps.cpp
    void StepEnterPage(PlayTime now);
    bool StepEnteringNode(const SharedNode& node, PlayTime start, PlayTime now);
    bool StartOffPageMedia(const SharedNode& node, PlayTime now);
    void FinishEnterPage(StartMedia startMedia, PlayTime now = GetPlayTime());
    void FinishNavigation(Pace entered, Pace left);

    // ---- pages/page_exit.cpp
    Pace SwitchPage(SharedPage page);
    void StepLeavePage(PlayTime now);
    bool StepLeavingNode(const SharedNode& node, PlayTime start, PlayTime now);
    void FinishLeavePage();
    std::vector<SharedNode> CollectPageNodes(const PlayPAGE& page) const;
    void CancelPageWork(const PlayPAGE& page);

    // ---- nodes/node_lives.cpp
    void StartPassage(PlayNODE& node, Passage passage, PlayTime start);
    void PlayOwedSound(const SharedNode& node, PlayTime now);
    void StartObjectHold(PlayNODE& node, PlayTime now);
    void EndHold(PlayNODE& node);
    void StepObjectLives(PlayTime now);
    void StepHoldFlash(PlayNODE& node, PlayTime now);
    void ShowFlash(PlayNODE& node, FlashMode mode, bool blinkOn, const Sparkles& sparkles);
    void StepMoves(PlayTime now);
    bool StepMove(PlayNODE& node, const MoveINFO& move, PlayTime now);
    void OffsetNode(PlayNODE& node, Point by);
    void StopNode(SharedNode node);

    // ---- media/playing.cpp, media/notifications.cpp
    SharedMedia NewMciNode(SharedPage page, const ObjectNODE& source);
    void PrepareSoundCondition(const SharedMedia& node);
    void StartScriptSound(SharedPage page, const SoundSCRIPT* sound);
    bool StartSoundChannel(SharedMedia node);
    bool StartMediaNode(SharedMedia node, PlayTime now);
    void ParkMedia(SharedMedia node);
    void StartDueSounds(PlayTime now);
    void StepRunningMedia(PlayTime now);
    void StartDueAnimations(PlayTime now);
    void StopInterruptibleSounds();
    void StopPageVideos(const PlayPAGE& page);
    void StopPageMedia(const PlayPAGE& page);
    std::vector<SharedMedia> OpenMedia() const;
    SharedMedia FindOpenMedia(MediaHandle device) const;
    void OnMciNotify(int32_t code, MediaHandle device);
    void playOnPageAnimEnd(MciNODE& node, MediaEnd end);
    bool OnGraphEvent(MediaHandle device);
    void OnFrameChanged(MediaHandle device, const Rect& area);

    // ---- actions/feedback.cpp
    void RunFeedback(FeedbackSCRIPT* feedback, SharedPage page, SharedNode node = nullptr);
    bool RunObjectEvent(SharedNode node, ObjectEvent event);
    bool RunEffectScript(SharedFeedback feedback, const SharedPage& page);
    void RunQueuedCommands();

    // ---- actions/scripts.cpp
    ScriptRUNNER NewRunner(std::shared_ptr<const CodeBUFFER> code);
    bool RunGlobalScript();
    ProgramEnd RunProgramText(FeedbackSCRIPT& feedback, const SharedPage& page, const PlayNODE* node);
    std::shared_ptr<CodeBUFFER> CompileCondition(const std::string& text, int placeText,
                                                 const PlayNODE& node);
    bool EvalCondition(std::shared_ptr<CodeBUFFER>& code, int placeText, SharedNode node, bool last = true);
    void EvaluateConditions();
    bool ShowScriptError(std::string where, int32_t line, ScriptStatus status);
    bool AskClose(std::string text, int captionText);

    // ---- actions/effects.cpp, actions/simple_actions.cpp
    class SimpleActions;
    void StepEffects(PlayTime now);
    void StartSimpleAction(ActionSTATE& state, const SharedPage& page, PlayTime now);
    void StepSimpleAction(ActionSTATE& state, const SharedPage& page, PlayTime now);

    // ---- navigation/commands.cpp
    bool CanLeadFrom(const PlayPAGE& page) const;
    void ChangePage(const PageEntry& entry);
    void ReplacePage(const SharedPage& page, PageNODE* target, int32_t gotoState);
    void ShowOver(const SharedPage& page, PageNODE* target, int32_t gotoState);
    void ShowSubPage(const SharedPage& page, PageNODE* target, int32_t gotoState);
    void JumpToPage(PageNODE& target, int32_t gotoState);
    void LeaveAllAtOnce();
    SharedPage RestoreSubPage(const PageSTATE& state, SharedPage parent);

    // ---- input/routing.cpp
    SharedNode HitTestNode(Point point) const;
    SharedNode HitTestNextNode(const PlayNODE& node, Point point) const;
    SharedNode RouteEvent(ObjectEvent event, Point point) const;
    SharedNode RouteEventFrom(SharedNode node, ObjectEvent event, Point point) const;
    void RunPageAction(const std::function<FeedbackSCRIPT*(PlayPAGE&)>& take);
    void OnKeyDown(int32_t key);
    void OnKeyUp(int32_t key);
    void OnCommand(int32_t command);
    void RunTimeActions(PlayTime now);
    void RunDueAutoLink(PlayTime now);

    // ---- input/mouse.cpp, input/buttons.cpp, input/text_frames.cpp
    void OnLButtonDown(Point point);
    void OnLButtonUp(Point point);
    void OnLButtonDblClk(Point point);
    void OnRButtonDown(Point point);
    void OnMouseMove(Point point);
    bool OnSetCursor() const;
    void Hover(Point point);
    void Grab(SharedNode node, Point point);
    void DragTo(Point point);
    void AddEnteredNode(SharedNode node);
    SharedNode PopLeftNode(Point point);
    bool PressButton(SharedNode node);
    SharedNode ReleaseRadioGroup(const PlayNODE& node);
    bool ReleaseButton(PlayNODE& node);
    void TrackButton(Point point);
    void ForgetLostPress();
    void SetButtonState(PlayNODE& node, bool down);
    bool TrackDrag(SharedNode node, Point point);
    static bool IsOverHotText(const PlayNODE& node, Point point);

    PlayHost& host_;
    SharedTitle title_;
    std::optional<TitleLock> titleLock_;
    std::unique_ptr<ScriptEngine> scripts_;
    std::vector<std::unique_ptr<PlayFRAME>> ownedWindows_;  // of titles that this one has opened

    PlayingPages pages_;
    PlayingNodes nodes_;
    PlayingActions actions_;
    MouseState mouse_;
    int32_t lastKey_ = 0;

    platform::Bitmap composed_;  // every paint is put together here; as large as the screen
    DirtyRects dirty_;
    PlayTime lastTick_ = 0;
    std::optional<PlayTime> repaintTime_;  // while the tick repaints: the moment to be shown

    PlayGuards guards_;
    bool closing_ = false;
};
