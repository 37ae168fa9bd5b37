/*
 * Shows a centred window with a still picture or an animation, and plays a sound with it, while
 * the title is being opened. Open loads the picture first, because its size decides the window's,
 * and starts the media once there is a handle to notify. Each notice of a finished medium then
 * comes back through HandleMessage to PlayFromStart, which makes both loop until OnDestroy closes
 * them.
 */
#include "app/splash.h"

#include <utility>

#include "core/util/paths.h"
#include "platform/ui/screen.h"
#include "player/media/graph_events.h"

using namespace platform;

namespace {

constexpr Color kEdgeColor{0xC4, 0xC4, 0xC4};

// The splash is only decoration: the sound and the animation each play if they can.
template <class Start>
void IfItPlays(Start start) {
    try {
        start();
    } catch (const MciEXPECTION&) {
        return;
    }
}

}  // namespace

std::optional<Size> LogoWND::LoadPicture(const std::string& path) {
    // The extension alone decides between the two forms, so either picture_ or animation_ gets
    // filled, and OnPaint tells them apart by picture_.
    const AnimKind kind = mediaGetAnimType(utilFileExt(path));
    if (!mediaHasOwnPlayer(kind)) {
        picture_ = imgCreateImage(path);
        if (!picture_ || picture_->fileType == ImageBuffNODE::kUnreadable) return std::nullopt;
        return picture_->size;
    }
    try {
        animation_ = {mediaOpenAnim(path, kind), kind};
        // Room for the border, which a picture covers instead.
        return Rect::Of(mediaGetAnimSize(animation_)).Inflated(kBorderWidth, kBorderWidth).Extent();
    } catch (const MciEXPECTION&) {
        return std::nullopt;
    }
}

bool LogoWND::Open(const std::string& picturePath, const std::string& soundPath) {
    const std::optional<Size> found = LoadPicture(picturePath);
    const Size size = found.value_or(Size{});
    const Rect desktop = WorkArea();
    // A picture 640 wide on a work area 1024 wide starts 192 from its left edge.
    const Point corner =
        desktop.TopLeft() + Point{(desktop.Width() - size.width) / 2, (desktop.Height() - size.height) / 2};
    const Flags<WindowStyle> style{WindowStyle::Popup, WindowStyle::Visible, WindowStyle::ClipChildren,
                                   WindowStyle::Border};
    if (!found || !Create({.style = style, .rect = Rect::At(corner, size), .topMost = true})) {
        // Called by hand, since without a window no WM_DESTROY would release what LoadPicture has
        // loaded.
        OnDestroy();
        return false;
    }
    host_.AddIdleWindow(Handle());
    IfItPlays([&] { sound_ = mediaPlaySoundFile(soundPath, {.notify = Handle()}); });
    IfItPlays([&] { PlayFromStart(animation_.handle); });
    return true;
}

int32_t LogoWND::OnMessage(const Message& message) {
    // A medium that cannot be restarted merely stops looping; the exception must not reach the
    // message loop.
    try {
        return HandleMessage(message);
    } catch (const MciEXPECTION&) {
        return 0;
    }
}

int32_t LogoWND::HandleMessage(const Message& message) {
    switch (message.id) {
        case WM_PAINT: OnPaint(); return 0;
        case WM_DESTROY: OnDestroy(); return 0;
        // Only a medium that ran to its end starts again; other notices are ignored.
        case MM_MCINOTIFY: return message.wParam == MCI_NOTIFY_SUCCESSFUL && PlayFromStart(message.lParam);
        case WM_GRAPHEVENT: return TakeGraphEventsUpToEnd(message.lParam) && PlayFromStart(message.lParam);
        case WM_FRAMECHANGED:
            Invalidate(message.area);
            Update();
            return 0;
        case WM_APPIDLE: return OnIdleMessage();
        default: return Window::OnMessage(message);
    }
}

void LogoWND::OnPaint() {
    Canvas canvas = BeginPaint();
    if (!picture_) return mediaUpdateAnim(animation_, canvas, canvas.ClipBox());
    canvas.Blit(Rect::Of(picture_->size), picture_->bitmap);
    canvas.FrameRect(ClientRect(), kEdgeColor);
}

// Until the main loop runs, the players' own timer alone moves the animation on.
int32_t LogoWND::OnIdleMessage() {
    mediaIdle();
    return 0;
}

// False for a medium that is not the window's.
bool LogoWND::PlayFromStart(MediaHandle medium) {
    // Members without a medium hold kNoMedia too, so without this test they would match.
    if (medium == kNoMedia) return false;
    const PlayRequest request{.from = 0, .notify = Handle()};
    if (medium == sound_) mediaPlaySoundId(sound_, request);
    if (medium == animation_.handle) mediaPlayAnim(animation_, request);
    return medium == sound_ || medium == animation_.handle;
}

// May run after a failed Open as well as on WM_DESTROY. The exchange empties each member before
// its medium is closed, so a second run finds nothing left and a late notice matches nothing.
void LogoWND::OnDestroy() {
    host_.RemoveIdleWindow(Handle());
    picture_.reset();
    mediaCloseSound(std::exchange(sound_, kNoMedia));
    mediaCloseAnim(std::exchange(animation_, {}));
}
