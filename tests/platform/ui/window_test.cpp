/*
 * Checks the window layer against a headless display, where input is injected by calls and time is
 * virtual, so that ticks can be compared exactly. Injected input waits in a queue until a test
 * pumps or takes messages; a RecordingWindow then notes what reached it, and ScreenPixel tells
 * what is shown. Most tests share a fixture with one red window whose client area starts at 100,
 * 100 on the screen, so client points are screen points less 100.
 */
#include <gmock/gmock.h>

#include "platform/ui/headless/headless_display.h"
#include "platform/ui/recording_window.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};

class Windowing : public testing::Test {
protected:
    // Creating the window leaves messages behind, such as its first paint. They are handled and
    // forgotten here so that a test sees only what it causes itself.
    Windowing() {
        PumpMessages();
        window_.seen.clear();
    }

    // Must be declared before the window: members are built in this order and destroyed in
    // reverse, so the display is there for the window's whole life.
    HeadlessDisplay display_;
    RecordingWindow window_{WindowStyle::Popup, {100, 100, 300, 200}, kRed};
};

TEST_F(Windowing, MessagesComeInOrderOfKindAndFiltersLeaveTheRest) {
    // The timer falls due many times during the sleep, yet a single WM_TIMER is expected below.
    window_.SetTimer(1, 5);
    Sleep(100);
    window_.Invalidate();
    display_.TypeKey('A');
    display_.MoveMouse({110, 120});
    window_.Post(WM_USER);

    // The filter takes the mouse message past the keys queued before it, and those stay in the
    // queue. The peek then finds the posted message first though it came last, and leaves it to be
    // pumped.
    EXPECT_EQ(TakeMessage(MessageFilter::Mouse())->point, (Point{10, 20}));
    EXPECT_EQ(PeekMessage()->id, WM_USER);
    PumpMessages();
    EXPECT_THAT(window_.TakeIds(), ElementsAre(WM_USER, WM_KEYDOWN, WM_KEYUP, WM_PAINT, WM_TIMER));
}

TEST_F(Windowing, VirtualTimeDrivesTimersAlarmsAndIdleWork) {
    struct Loop : MessageLoop {
        int32_t OnIdle(int32_t count) override {
            counts.push_back(count);
            return MessageLoop::OnIdle(count);
        }
        std::vector<int32_t> counts;
    } loop;
    int fired = 0;
    uint32_t rangAt = 0;
    const uint32_t start = TickCount();
    // Both turns of this timer fall into the run below, which lasts from start + 50 to start +
    // 120'050: they come at start + 60'000 and start + 120'000.
    const Timer timer(60'000, [&] { ++fired; });
    Alarm alarm([&] { rangAt = TickCount(); });
    alarm.Set(Now() + 30ms);

    Sleep(50);
    EXPECT_EQ(rangAt, start + 30);
    EXPECT_EQ(loop.Run(Now() + 2min), std::nullopt);
    EXPECT_EQ(fired, 2);
    // Idle work starts again from 0 whenever the queue has run dry: once at the beginning and once
    // after each of the two timer turns. Each time it ends after count 1.
    EXPECT_THAT(loop.counts, ElementsAre(0, 1, 0, 1, 0, 1));
    EXPECT_EQ(TickCount(), start + 120'050);

    // A nested loop leaves the request to quit for the outer one.
    display_.After(10, [] { PostQuit(3); });
    PumpMessages(Now() + 1s);
    EXPECT_EQ(loop.Run(), 3);
}

TEST_F(Windowing, SecondPressSoonAndNearIsADoubleClick) {
    // The filter admits the double click alone, so the plain presses and releases stay queued and
    // do not affect the result.
    const auto pressAfter = [&](uint32_t delay, Point position) {
        Sleep(delay);
        display_.Click(position);
        return TakeMessage({.first = WM_LBUTTONDBLCLK, .last = WM_LBUTTONDBLCLK}).has_value();
    };
    EXPECT_FALSE(pressAfter(0, {150, 150}));
    // 500 ms and one pixel are still near enough. Below, 501 ms is too late, and a press at once
    // but nine pixels away is too far.
    EXPECT_TRUE(pressAfter(500, {151, 150}));
    EXPECT_FALSE(pressAfter(0, {151, 150}));  // a third starts anew
    EXPECT_FALSE(pressAfter(501, {151, 150}));
    EXPECT_FALSE(pressAfter(0, {160, 150}));
}

TEST_F(Windowing, CaptureTakenAtThePressGetsTheReleaseOutside) {
    window_.onMessage = [&](const Message& message) {
        if (message.id != WM_LBUTTONDOWN) return;
        SetCapture(window_.Handle());
        // All four inputs are queued before the press is handled. IsKeyDown answers for the moment
        // of the message, when the button was down, and IsKeyDownNow for the present, when it is
        // already up.
        EXPECT_TRUE(IsKeyDown(VK_LBUTTON));
        EXPECT_FALSE(IsKeyDownNow(VK_LBUTTON));
    };
    display_.MoveMouse({110, 110});
    display_.PressButton();
    display_.MoveMouse({0, 0});
    display_.ReleaseButton();
    PumpMessages();
    ASSERT_TRUE(window_.Seen(WM_LBUTTONUP));
    EXPECT_EQ(window_.Seen(WM_LBUTTONUP)->point, (Point{-100, -100}));
}

TEST_F(Windowing, AltMakesSystemKeys) {
    display_.PressKey(VK_MENU);
    display_.TypeKey('X');
    display_.ReleaseKey(VK_MENU);
    display_.TypeKey('X');
    PumpMessages();
    // The first four are Alt down, X down, X up and Alt up: even the release of Alt itself counts
    // as a system key. The second X is an ordinary key again.
    EXPECT_THAT(window_.TakeIds(),
                ElementsAre(WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSKEYUP, WM_KEYDOWN, WM_KEYUP));
}

TEST_F(Windowing, UpdatePaintsOnlyTheInvalidAreaWithoutPumping) {
    window_.color = kBlue;
    // The paint handler fills the whole client area, so the red at 110, 109 shows that painting is
    // clipped to the invalid ten pixels. The empty queue afterwards shows that no second paint is
    // pending.
    window_.Invalidate(Rect{0, 0, 10, 10});
    window_.Update();
    EXPECT_EQ(display_.ScreenPixel({109, 109}), kBlue);
    EXPECT_EQ(display_.ScreenPixel({110, 109}), kRed);
    EXPECT_FALSE(PeekMessage());
}

TEST_F(Windowing, ChildCoversItsParentAndTakesItsOwnClicks) {
    RecordingWindow child(WindowStyle::Child, {10, 10, 30, 30}, kBlue, window_.Handle());
    display_.Click({115, 116});
    PumpMessages();
    // White goes over the whole parent, yet the child's place stays blue. When the child has moved
    // away, white appears there without pumping; a repaint by the parent would have made it red.
    window_.GetCanvas().FillRect(window_.ClientRect(), kWhite);
    EXPECT_EQ(display_.ScreenPixel({115, 115}), kBlue);
    EXPECT_EQ(child.Seen(WM_LBUTTONDOWN)->point, (Point{5, 6}));
    EXPECT_FALSE(window_.Seen(WM_LBUTTONDOWN));

    child.Move({50, 10, 70, 30});
    EXPECT_EQ(display_.ScreenPixel({115, 115}), kWhite);
    EXPECT_EQ(display_.ScreenPixel({155, 115}), kBlue);
}

TEST_F(Windowing, TopMostWindowStaysAboveThoseShownLater) {
    const Flags<WindowStyle> style{WindowStyle::Popup, WindowStyle::Visible};
    RecordingWindow onTop({style, {0, 0, 150, 150}, "on top", {}, true}, kBlue);
    RecordingWindow later(style, {120, 120, 200, 200}, kRed);
    SetFocus(later.Handle());
    // The point lies in both windows. The later one was created last and has the focus, but
    // neither the pixel nor the click goes to it.
    display_.Click({130, 130});
    PumpMessages();
    EXPECT_EQ(display_.ScreenPixel({130, 130}), kBlue);
    EXPECT_EQ(display_.ScreenPixel({160, 160}), kRed);
    EXPECT_TRUE(onTop.Seen(WM_LBUTTONDOWN));
    EXPECT_FALSE(later.Seen(WM_LBUTTONDOWN));
}

TEST_F(Windowing, ClosingTakesOwnedAndChildWindowsAlong) {
    RecordingWindow child(WindowStyle::Child, {0, 0, 5, 5}, kBlue, window_.Handle());
    RecordingWindow owned(WindowStyle::Popup, {0, 0, 5, 5}, kBlue, window_.Handle());
    // Kept aside to try a post to the closed window. The canvas taken next must likewise bear
    // being drawn on once its window is gone.
    const WindowHandle handle = window_.Handle();
    Canvas survivor = window_.GetCanvas();
    window_.SetTimer(1, 10);
    window_.Send(WM_CLOSE);

    EXPECT_TRUE(child.Seen(WM_DESTROY) && owned.Seen(WM_DESTROY));
    EXPECT_THAT(display_.ShownWindows(), ElementsAre());
    EXPECT_FALSE(PostMessage({handle, WM_USER}));
    survivor.FillRect({0, 0, 9, 9}, kBlue);
    PumpMessages(Now() + 1s);
    // Neither the timer nor the refused WM_USER has added a message, though a virtual second has
    // passed since the close.
    EXPECT_THAT(window_.TakeIds(), ElementsAre(WM_CLOSE, WM_DESTROY));
}

// Each colour becomes the nearest that the screen has: the 6 x 6 x 6 cube at 8 bits, the colours of
// 128 and 255 at 4 bits, black or white at 1 bit.
TEST(Screens, WindowOnAFewColourScreenShowsTheNearestColours) {
    const Color dark{200, 30, 30}, light{230, 230, 200};
    const struct {
        int depth;
        Color dark, light;
    } cases[] = {
        {32, dark, light},        {24, dark, light},   {8, {204, 51, 51}, {255, 255, 204}},
        {4, {255, 0, 0}, kWhite}, {1, kBlack, kWhite},
    };
    // With 8 bits the levels lie 51 apart: 200 / 51 is about 3.9, giving 4 x 51 = 204, and 30
    // becomes 51. Pixel 7, 7 is the last one inside the light square and 8, 8 the first outside
    // it.
    for (const auto& c : cases) {
        HeadlessDisplay display({64, 48}, c.depth);
        RecordingWindow window(WindowStyle::Popup, {0, 0, 64, 48}, dark);
        window.Update();
        window.GetCanvas().FillRect({0, 0, 8, 8}, light);
        EXPECT_EQ(display.ScreenPixel({8, 8}), c.dark) << c.depth;
        EXPECT_EQ(display.Screenshot().Pixel({7, 7}), c.light) << c.depth;
        EXPECT_EQ(window.GetCanvas().Depth(), c.depth);
    }
}

TEST_F(Windowing, DialogStopsInputButNotTimers) {
    window_.SetTimer(1, 100);
    // Runs while the box is open. The click on the window behind it is pumped and dropped, while
    // the 100 ms timer comes due just once in the time pumped.
    display_.onMessageBox = [&](const MessageBox&) {
        display_.Click({150, 150});
        PumpMessages(Now() + 100ms);
        return DialogResult::Yes;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox({"\xCA\xC0\x1B?", "", MessageBox::Buttons::YesNo}), DialogResult::Yes);
    // The GBK bytes come out as UTF-8, and the control byte 0x1B is left out.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "世?\n");
    EXPECT_THAT(window_.TakeIds(), ElementsAre(WM_TIMER));
}

}  // namespace
}  // namespace platform
