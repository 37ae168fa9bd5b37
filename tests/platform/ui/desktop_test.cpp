/*
 * Drives real windows on a virtual screen and judges them by screenshots and by the messages that
 * a RecordingWindow has noted. The window and dialog tests first make the VirtualScreen, then
 * connect the desktop, then open windows, and send input from outside as text commands. The
 * answers arrive in real time, so the tests poll with a deadline instead of checking at once. The
 * last test needs no screen and looks at how a process ends that cannot connect.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/resources/resource_library.h"
#include "platform/text/gbk.h"
#include "platform/ui/display.h"
#include "platform/ui/recording_window.h"
#include "platform/ui/screen.h"
#include "support/png.h"
#include "support/virtual_screen.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};
// Long because only a failing wait lasts this long: the helpers below return as soon as their
// condition holds.
constexpr Duration kPatience = 30s;

// The condition is asked before each turn of about 10 ms and once more at the end, so one that
// comes true in the last turn still counts. It is called again after it has held, and so must not
// use up what it looks for.
template <class Condition>
bool PumpUntil(Condition done, Duration patience = kPatience) {
    for (const Duration deadline = Now() + patience; !done() && Now() < deadline;) PumpMessages(Now() + 10ms);
    return done();
}

// Keys go to the window that the window manager has focused, which it may do a little after the click
// that asks for it, so the input is given again until it arrives.
template <class Condition>
bool InputUntil(const VirtualScreen& screen, const std::string& input, Condition done) {
    // The tries share the patience, 30 s / 6 = 5 s each. As the input may arrive more than once, a
    // condition should ask whether a message came, not how many.
    constexpr int kTries = 6;
    for (int tries = 0; tries < kTries && !done(); ++tries) {
        screen.Do(input);
        PumpUntil(done, kPatience / kTries);
    }
    return done();
}

// Gives neither the layer nor Qt a turn meanwhile.
bool ScreenComesToShow(const VirtualScreen& screen, Point position, Color color) {
    // Since no messages are pumped here, a match shows that what was drawn before the call reached
    // the screen without a later turn of the loop.
    for (const Duration deadline = Now() + kPatience; Now() < deadline; std::this_thread::sleep_for(10ms)) {
        if (screen.Screenshot().Pixel(position) == color) return true;
    }
    return false;
}

TEST(Desktop, RealWindowShowsItsPixelsAndTakesClicksKeysAndMenus) {
    const VirtualScreen screen;
    const auto desktop = Desktop::Connect();
    RecordingWindow window(WindowStyle::Popup, {100, 50, 400, 250}, kRed);
    window.Update();
    window.GetCanvas().FillRect({10, 10, 20, 20}, kBlue);
    ASSERT_TRUE(ScreenComesToShow(screen, {110, 60}, kBlue));
    // The fill begins at client 10, 10, which is 110, 60 on the screen. One pixel to the left is
    // still the window's red, and 99 lies outside the window, whose left edge is 100.
    EXPECT_EQ(screen.Screenshot().Pixel({109, 60}), kRed);
    EXPECT_EQ(screen.Screenshot().Pixel({99, 60}), kBlack);

    SetFocus(window.Handle());
    screen.Do("mousemove 130 90 click 1 key Escape");
    ASSERT_TRUE(PumpUntil([&] { return window.Seen(WM_KEYUP) && window.Seen(WM_LBUTTONUP); }));
    EXPECT_EQ(window.Seen(WM_LBUTTONDOWN)->point, (Point{30, 40}));
    EXPECT_EQ(window.Seen(WM_KEYDOWN)->wParam, VK_ESCAPE);
    EXPECT_EQ(CursorPosition(), (Point{130, 90}));

    window.SetMenu({{MenuItem::Kind::Popup, "&Go", 0, {{.text = "&Next\tCtrl+N", .command = 101}}}});
    // The menu bar takes its room from the client area: the window stays 200 high and the client
    // area becomes lower than that.
    EXPECT_EQ(window.WindowRect(), (Rect{100, 50, 400, 250}));
    EXPECT_LT(window.ClientRect().Height(), 200);
    screen.Do("key alt+g n");
    ASSERT_TRUE(PumpUntil([&] { return window.Seen(WM_COMMAND); }));
    EXPECT_EQ(window.Seen(WM_COMMAND)->wParam, 101);
}

TEST(Desktop, WindowManagerKeepsTheCaptionOnScreenAndAnOwnedWindowOnTop) {
    const VirtualScreen screen;
    screen.StartWindowManager();
    const auto desktop = Desktop::Connect();
    const Flags<WindowStyle> style{WindowStyle::Popup, WindowStyle::Caption, WindowStyle::SysMenu};
    RecordingWindow owner(style, {0, 0, 400, 300}, kRed);
    // The client origin moves down once the window has its caption. Without this wait the position
    // could be checked before the frame is there.
    ASSERT_TRUE(PumpUntil([&] { return owner.ClientToScreen({}).y > 0; }));
    EXPECT_EQ(owner.WindowRect().TopLeft(), Point{});

    RecordingWindow owned(style, {200, 100, 500, 250}, kBlue, owner.Handle());
    // This point belongs to the owner alone, while 300, 200 is covered by both windows and must
    // stay blue although the owner was clicked.
    screen.Do("mousemove 50 200 click 1");
    ASSERT_TRUE(PumpUntil([&] { return owner.Seen(WM_LBUTTONUP); }));
    EXPECT_TRUE(PumpUntil([&] { return screen.Screenshot().Pixel({300, 200}) == kBlue; }));

    screen.Do("mousemove 450 200 click 1");
    ASSERT_TRUE(PumpUntil([&] { return owned.Seen(WM_LBUTTONUP); }));
    ASSERT_TRUE(
        InputUntil(screen, "mousemove 450 200 click 1 key alt+F4", [&] { return owned.Seen(WM_CLOSE); }));

    // As when the window manager has swallowed the release of Alt.
    ReportKey(owner.Handle(), VK_MENU, true);
    // With Alt still taken as held, B would come as WM_SYSKEYDOWN, so a WM_KEYDOWN shows that the
    // stale Alt was dropped.
    ASSERT_TRUE(InputUntil(screen, "mousemove 50 100 click 1 key b", [&] { return owner.Seen(WM_KEYDOWN); }));
    EXPECT_EQ(owner.Seen(WM_KEYDOWN)->wParam, 'B');
}

TEST(Desktop, DialogIsAnsweredByTypingWhileTimersRun) {
    const VirtualScreen screen;
    const auto desktop = Desktop::Connect();
    ASSERT_TRUE(UseResourceLibrary("run_chn.dll"));
    Dialog dialog = LoadDialog(600).value();
    dialog.clientSize.height = 60;
    dialog.Control(100)->text = Utf8ToGbk("名字");
    dialog.Control(101)->text = "replaced";
    dialog.Control(201)->visible = false;

    bool typed = false;
    const Timer typist(20, [&] {
        const Point onDialog{265, 370};
        // Black means that the dialog is not on the screen yet, so the next tick tries again. The
        // flag is set before the input so that the keys are typed once.
        if (typed || screen.Screenshot().Pixel(onDialog) == kBlack) return;
        typed = true;
        SaveSheet("dialog", screen.Screenshot());
        screen.Do("mousemove 265 370 key a b Return");
    });
    EXPECT_EQ(RunDialog(dialog), DialogResult::Ok);
    EXPECT_EQ(dialog.Control(101)->text, "ab");
}

TEST(Desktop, NoDisplayIsOneLineAndAFailure) {
    // EXPECT_EXIT runs this in a child process, so the changed environment does not reach the
    // other tests. _Exit turns the result into an exit code without running static destructors or
    // exit handlers.
    const auto connectTo = [](const char* display) {
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        setenv("DISPLAY", display, 1);
        std::_Exit(Desktop::Connect() ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    for (const char* display : {"", "no such display"}) {
        EXPECT_EXIT(connectTo(display), testing::ExitedWithCode(EXIT_FAILURE),
                    "^stagerun: cannot open a display[^\n]*\n$");
    }
}

}  // namespace
}  // namespace platform
