/*
 * Runs an animation in steps, whatever its format: derived classes rewind, read and draw, while
 * this code keeps the playing state, the windows and the destination rectangle. Play rewinds and
 * shows the first picture, then Step reads what has fallen due. Changes are gathered in frame
 * coordinates and mapped to the destination when they are painted or announced.
 */
#include "media/players/animation_player.h"

using platform::Window;
using platform::WindowHandle;

void AnimationPlayer::Open(const Setup& setup) {
    setup_ = setup;
    destination = Frame().Bounds();
    if (setup_.ownWindow) MakeOwnWindow();
}

void AnimationPlayer::Close() {
    ownWindow_.Destroy();
    display_ = notify_ = WindowHandle::None;
    playing_ = false;
}

bool AnimationPlayer::MakeOwnWindow() {
    if (!ownWindow_.Open(setup_.parent, setup_.style, Frame().Bounds())) return false;
    display_ = ownWindow_.Handle();
    return true;
}

int32_t AnimationPlayer::Play(const platform::PlayRequest& request, bool notify) {
    // Open ignores a failure to make the window and Close destroys it, so it is tried again here,
    // where failure can be reported.
    if (setup_.ownWindow && display_ == WindowHandle::None && !MakeOwnWindow()) {
        return platform::MCIERR_DEVICE_NOT_READY;
    }
    Rect changed;
    if (!Rewind(changed)) return platform::MCIERR_INVALID_FILE;
    if (const std::optional<int32_t> result = Cue(request, changed)) return *result;

    playing_ = true;
    Repaint(changed);
    if (notify) {
        notify_ = request.notify;
        AnnounceChange(changed);
    }
    // The frames in between are not painted here: their changes add up and are shown by one
    // Repaint.
    if (request.wait) {
        if (!ReadRemainingFrames(changed)) return platform::MCIERR_INVALID_DEVICE_ID;
        Repaint(changed);
    }
    return 0;
}

int32_t AnimationPlayer::Stop() {
    playing_ = false;
    if (Rect changed; !Rewind(changed)) return platform::MCIERR_INVALID_FILE;
    Repaint();
    return 0;
}

int32_t AnimationPlayer::Pause() {
    playing_ = false;
    return 0;
}

int32_t AnimationPlayer::Resume() {
    // Time spent paused must not count as lateness; a player already running keeps its clock.
    if (!playing_) RestartFrameTime();
    playing_ = true;
    return 0;
}

void AnimationPlayer::Step() {
    Rect changed;
    // A step can both change the picture and reach the end, so what was read is still shown below.
    if (const std::optional<platform::MciNotifyCode> end = ReadDueFrames(changed)) {
        playing_ = false;
        platform::PostMessage({notify_, platform::MM_MCINOTIFY, *end, setup_.handle});
    }
    if (changed.Empty()) return;
    display_ != WindowHandle::None ? Repaint(changed) : AnnounceChange(changed);
}

platform::Palette AnimationPlayer::PaletteInUse() const {
    const std::span<const platform::Color> colors = Frame().pixels.Colors();
    return {colors.begin(), colors.end()};
}

void AnimationPlayer::Update(platform::Canvas& canvas, std::optional<Rect> area) const {
    if (area && area->Empty()) return;
    if (destination.Extent() != Frame().Bounds().Extent()) return Draw(canvas, destination, Frame().Bounds());
    // With the destination at (10, 20) sized 100 by 50, an area from (50, 30) to (200, 40) is cut
    // to end at x = 110, and drawing starts at (40, 10) in the frame.
    const Rect part = destination.Intersected(area.value_or(destination));
    if (!part.Empty()) Draw(canvas, part, Rect::At(part.TopLeft() - destination.TopLeft(), part.Extent()));
}

int32_t AnimationPlayer::SetDisplayWindow(WindowHandle handle, bool show, std::string_view caption) {
    Window* window = Window::FromHandle(handle);
    if (!window) return platform::MCIERR_NO_WINDOW;
    display_ = handle;
    window->Show(show);
    window->SetText(caption);
    if (window->IsVisible()) Repaint();
    return 0;
}

void AnimationPlayer::Repaint(std::optional<Rect> changed) const {
    Window* window = Window::FromHandle(display_);
    if (!window) return;
    platform::Canvas canvas = window->GetCanvas();
    Update(canvas, changed ? FrameToDest(*changed) : window->ClientRect());
}

void AnimationPlayer::SleepUntilDue(int32_t overdue) {
    // Due is not yet overdue, hence one millisecond more: -30 sleeps 31. The wider type keeps the
    // negation from overflowing.
    if (overdue <= 0) platform::Sleep(static_cast<uint32_t>(1 - int64_t{overdue}));
}

Rect AnimationPlayer::FrameToDest(const Rect& area) const {
    // So that the edges of stretched pixels are covered.
    constexpr int64_t kGrowth = 2;
    const Size frame = Frame().Bounds().Extent();
    const auto across = [&](int64_t x) { return x * destination.Width() / frame.width; };
    const auto down = [&](int64_t y) { return y * destination.Height() / frame.height; };
    // Scaling 100 pixels to 150, a change at x = 33 one pixel wide starts at 49 and becomes 1 + 2
    // wide, which covers 49.5 to 51.
    return Rect::At(destination.TopLeft() + Point{Saturate32(across(area.left)), Saturate32(down(area.top))},
                    {Saturate32(across(area.Width()) + kGrowth), Saturate32(down(area.Height()) + kGrowth)});
}

void AnimationPlayer::AnnounceChange(const Rect& changed) const {
    platform::SendMessage(
        {.window = notify_, .id = WM_FRAMECHANGED, .wParam = setup_.handle, .area = FrameToDest(changed)});
}
