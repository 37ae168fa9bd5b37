// The window's life: set-up, start, messages, and closing.
#include "player/frame/play_frame.h"

#include "model/document/document.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"
#include "player/base/scoped_value.h"
#include "player/frame/window_layout.h"

using namespace platform;

namespace {

constexpr int32_t kTickTimer = 150;

// Whether any play window is at work further up the stack. It covers them all, because a window takes
// the ones that it owns along when it closes.
bool windowsAtWork = false;

}  // namespace

bool PlayFRAME::SetupPlayWindow(SharedTitle title, WindowHandle owner) {
    const Size screen = ScreenSize();
    std::optional<Bitmap> composed = Bitmap::CreateForScreen({screen.width + 1, screen.height + 1});
    const WindowOptions options{.style = PlayWindowStyle(title->titleScript.windowsStyle), .parent = owner};
    if (!composed || !Create(options)) return false;

    composed_ = std::move(*composed);
    scripts_ = std::make_unique<ScriptEngine>();
    lastTick_ = GetPlayTime();
    TakeTitle(std::move(title));
    return true;
}

void PlayFRAME::TakeTitle(SharedTitle title) {
    title_ = std::move(title);
    LockTitleFile();
    Canvas(composed_).FillRect(composed_.Bounds(), kWhite);

    const WindowSTYLE& style = title_->titleScript.windowsStyle;
    SetStyle(PlayWindowStyle(style));
    SetText(style.captionStr);
    SetMenu(BuildTitleMenu(title_->titleScript.menus));
    PlacePlayWindow(*this, style);
    Show();
    PlacePlayWindow(*this, style);  // the desktop's decorations are known only now
    Invalidate();
}

void PlayFRAME::StartPlaying(PageNODE* page, int32_t gotoState) {
    const ScopedValue atWork(windowsAtWork, true);
    host_.AddIdleWindow(Handle());
    SetTimer(kTickTimer, kTickPeriod);
    SetFocus(Handle());
    if (RunGlobalScript()) EnterFirstPage(page, gotoState);
}

void PlayFRAME::EnterFirstPage(PageNODE* page, int32_t gotoState) {
    if (!page) page = title_->GetFirstPage();
    if (page) FinishNavigation(EnterPage({*page, gotoState}), Pace::Nothing);
}

void PlayFRAME::ExitPlaying() {
    closing_ = true;
    Post(WM_CLOSE);
}

bool PlayFRAME::PreTranslateMessage(Message& message) {
    // Behind a slow action, moves pile up; each then stands for where the cursor is by now.
    if (message.IsMouse() && message.id <= WM_RBUTTONDBLCLK) message.point = ScreenToClient(CursorPosition());
    return false;
}

int32_t PlayFRAME::OnMessage(const Message& message) {
    if (message.id == WM_CLOSE) closing_ = true;
    // A request that came while some window was at work is taken up with a later tick.
    if (closing_ && !windowsAtWork && (message.id == WM_CLOSE || message.id == WM_TIMER)) {
        Destroy();
        return 0;
    }
    const ScopedValue atWork(windowsAtWork, true);
    return HandleMessage(message);
}

int32_t PlayFRAME::HandleMessage(const Message& message) {
    switch (message.id) {
        case WM_PAINT: OnPaint(); break;
        case WM_MOUSEMOVE: OnMouseMove(message.point); break;
        case WM_LBUTTONDOWN: OnLButtonDown(message.point); break;
        case WM_LBUTTONUP: OnLButtonUp(message.point); break;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(message.point); break;
        case WM_RBUTTONDOWN: OnRButtonDown(message.point); break;
        case WM_KEYDOWN: OnKeyDown(message.wParam); break;
        case WM_KEYUP:
        case WM_SYSKEYUP: OnKeyUp(message.wParam); break;
        case WM_COMMAND: OnCommand(message.wParam); break;
        case WM_TIMER: OnTimer(); break;
        case WM_APPIDLE: OnPlayTick(); break;
        case MM_MCINOTIFY: OnMciNotify(message.wParam, message.lParam); break;
        case WM_GRAPHEVENT: return OnGraphEvent(message.lParam);
        case WM_FRAMECHANGED: OnFrameChanged(message.wParam, message.area); break;
        case WM_SETCURSOR: return OnSetCursor();
        case WM_CLOSE: break;
        case WM_DESTROY: OnDestroy(); break;
        default: return Window::OnMessage(message);
    }
    return 0;
}

void PlayFRAME::LockTitleFile() {
    titleLock_.emplace(title_->TitlePath());
}

void PlayFRAME::UnlockTitleFile() {
    titleLock_.reset();
}

// Whatever still runs keeps its own share of the old title.
void PlayFRAME::CloseTitle() {
    CloseAllMedia();
    pages_ = {};
    nodes_ = {};
    actions_ = {};
    mouse_ = {};
    printCursor = {};
    dirty_.ClearDirtyRects();
    UnlockTitleFile();
    title_.reset();
}

void PlayFRAME::OnDestroy() {
    closing_ = true;
    KillTimer(kTickTimer);
    host_.RemoveIdleWindow(Handle());
    CloseTitle();
    composed_ = {};
    scripts_.reset();
    sysCloseFiles(this, true);
}
