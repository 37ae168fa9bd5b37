/*
 * Checks how the play window builds its menu, finds its place on the screen, keeps its ticks and
 * gathers the areas to repaint. The menu and tick tests play a title and read the result back from
 * the display or from notes. The other two call PlacePlayWindow and DirtyRects directly, without a
 * title.
 */
#include "player/frame/window_layout.h"
#include "player/rig/play_test.h"

namespace {

using PlayWindow = PlayTest;

// Such as "File[Open=101 - Recent[One=104]]".
std::string Outline(const platform::Menu& menu) {
    // Popups are written by calling Outline on their own items, so the brackets nest as deep as
    // the menu does.
    std::string text;
    for (const platform::MenuItem& item : menu) {
        using Kind = platform::MenuItem::Kind;
        text += text.empty() ? "" : " ";
        if (item.kind == Kind::Separator) text += "-";
        if (item.kind == Kind::Popup) text += item.text + "[" + Outline(item.items) + "]";
        if (item.kind == Kind::Command) text += item.text + std::to_string(item.command);
    }
    return text;
}

TEST_F(PlayWindow, MenuNestsByLevelAndRunsItsActions) {
    // A command's number is 100 plus its place in the flat list, strays included: Open is at 3 and
    // gets 103. The first stray has no menu above it and the second skips a level, so neither is
    // shown.
    title.MenuItem(1, "Stray")
        .MenuItem(0, "File")
        .MenuItem(2, "Stray")
        .MenuItem(1, "Open", Note("open"), 'O' | KeyboardSCRIPT::kAlt);
    title.MenuItem(1, "").MenuItem(1, "More").MenuItem(
        2, "Deep", Link(LinkType::NextPage),
        platform::VK_F1 | KeyboardSCRIPT::kCtrl | KeyboardSCRIPT::kShift);
    title.MenuItem(0, "Help").MenuItem(1, "Keys", {}, platform::VK_NEXT);
    title.Script().menus[4].id = -1;
    title.Page("A");
    title.Page("B");
    Start();
    EXPECT_EQ(Outline(display.MenuOf(Window().Handle())),
              "File[Open\tAlt+O103 - More[Deep\tCtrl+Shift+F1106]] Help[Keys\tPgDn108]");
    // The menu must not take its height from the play area.
    EXPECT_EQ(Window().ClientRect(), Rect::Of({640, 480}));
    ChooseMenuItem("Open");
    ChooseMenuItem("Deep");
    EXPECT_EQ(TakeNotes(), "open");
    EXPECT_EQ(Pages(), "B");
}

TEST_F(PlayWindow, TakesItsPlaceOnTheScreen) {
    // On the screen of 1024 by 768, a width of 201 in the centre starts at (1024 - 201) / 2 = 411,
    // rounded down. A width of 5000 is cut to 1024, and size option 0 fills the screen whatever
    // the position.
    const struct {
        int32_t sizeOption, position, width;
        Rect expected;
    } cases[] = {
        {2, 0, 201, {411, 334, 612, 434}}, {2, 3, 200, {824, 0, 1024, 100}}, {2, 4, 200, {0, 334, 200, 434}},
        {2, 8, 5000, {0, 668, 1024, 768}}, {0, 8, 200, {0, 0, 1024, 768}},
    };
    platform::Window window;
    window.Create({.style = platform::WindowStyle::Popup});
    for (const auto& each : cases) {
        WindowSTYLE style;
        style.sizeOption = each.sizeOption;
        style.posInScreen = each.position;
        style.initCX = each.width;
        style.initCY = 100;
        PlacePlayWindow(window, style);
        EXPECT_EQ(window.WindowRect(), each.expected) << each.position;
    }
}

// Every full tick evaluates the box's condition once, which counts the ticks and notes the longest time
// between two.
TEST_F(PlayWindow, CallsSoonerThanATickApartBringTheNextTickNearer) {
    title.GlobalScript(R"(PUBLIC last AS DOUBLE, longest AS DOUBLE, ticks AS INTEGER
PUBLIC FUNCTION Tick() AS INTEGER
DIM now AS DOUBLE
ticks = ticks + 1
now = GetPlaySecond() * 1000
IF now - last > longest THEN longest = now - last
last = now
Tick = 1
END FUNCTION
)");
    auto page = title.Page("A")
                    .OnKey('L', Program("SayNumber(longest)"))
                    .OnKey('C', Program("SayNumber(ticks)"))
                    .OnKey('R', Program("longest = 0\nticks = 0"));
    Box(page, "counter", kRed).Script().interActCondition = "Tick() = 1";
    Start();
    // Needed before measuring: last starts at 0, so the first tick counts the whole time since
    // play began as a gap.
    Key('R');
    Wait(200);
    Key('L');
    EXPECT_NEAR(std::stod(TakeNotes()), 20, 0.01);  // on the timer alone

    // A call at least each millisecond (a move, and the idle time after it): those 1, 3, 7 and 15 ms after a
    // tick move the time of the last tick back, so that 5 ms after a tick at the latest comes the next; but
    // most calls do no work.
    const auto moveEachMillisecond = [&](int moves) {
        for (int move = 0; move < moves; ++move) {
            // The x changes between 10 and 11 so that each call really moves the mouse.
            MoveTo({10 + move % 2, 10});
            Wait(1);
        }
    };
    // Gets past the last long gap of the timer, which would otherwise count as the longest after
    // the reset.
    moveEachMillisecond(10);
    Key('R');
    moveEachMillisecond(200);
    Key('L');
    EXPECT_LE(std::stod(TakeNotes()), 5.01);
    Key('C');
    EXPECT_LT(std::stoi(TakeNotes()), 200);
}

TEST(DirtyRects, FifthJoinsTheNearestAndThoseOutsideAreDropped) {
    const Rect client{0, 0, 100, 100};
    DirtyRects dirty;
    // Four areas are kept apart; the fifth, at {205, 5}, joins the one at {200, 0}. Joined to {10,
    // 10} instead, it would stretch the result far beyond the client area.
    for (const Point corner : {Point{200, 0}, {200, 200}, {0, 200}, {10, 10}, {205, 5}})
        dirty.AddDirtyRect(Rect::At(corner, {10, 10}));
    EXPECT_EQ(dirty.UnionWithin(client), (Rect{10, 10, 20, 20}));
    // Joins the area at {0, 200}, and the two together now reach into the client area. The result
    // is not cut to the client, hence the bottom of 210.
    dirty.AddDirtyRect({0, 95, 10, 195});
    EXPECT_EQ(dirty.UnionWithin(client), (Rect{0, 10, 20, 210}));
}

}  // namespace
