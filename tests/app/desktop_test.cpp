// The program itself, in a real window with real clicks and keys.
#include <gtest/gtest.h>

#include "player/rig/running_program.h"
#include "support/png.h"
#include "title_builder/title_builder.h"

using namespace title_builder;

namespace {

class Desktop : public testing::Test {
protected:
    // Takes a fresh screenshot for each look, since the program draws in its own process and the
    // colour may come late.
    bool Shows(Point point, Color color) {
        return Eventually([&] { return screen.Screenshot().Pixel(point) == color; });
    }

    // Whether something comes to cover what the point showed.
    bool Covered(Point point, Color color) {
        return Eventually([&] { return screen.Screenshot().Pixel(point) != color; });
    }

    TempFolder folder;
    VirtualScreen screen;
};

TEST_F(Desktop, TitleIsClickedThroughAnsweredAndLeftByItsMenu) {
    constexpr Rect kAll{0, 0, 800, 600};
    TitleBuilder title;
    title.Window(kAll.Extent()).MenuItem(0, "File").MenuItem(1, "Quit", Link(LinkType::ExitPlaying));
    title.Page("Red").Rectangle("ground", kAll).Brush(kRed).OnRelease(Link(LinkType::NextPage));
    title.Page("Blue")
        .OnKey('I', Program(R"(DIM green AS INTEGER
                                             INPUT "How much green?", green
                                             SetProp("ground", "BrushColor1", RGB(0, green, 0), 1))"))
        .Rectangle("ground", kAll)
        .Brush(kBlue);
    title.WriteRuntimeFile((folder / "my title.kxr").string());

    constexpr Point kMiddle{400, 285};
    // The name with a space arrives as two arguments, so the program has to join them again to
    // find "my title.kxr".
    RunningProgram program({StagerunPath(), "my", "title.kxr"}, folder.Path());
    ASSERT_TRUE(Shows(kMiddle, kRed));
    screen.Do("mousemove 400 285 click 1");
    ASSERT_TRUE(Shows(kMiddle, kBlue));

    screen.Do("key i");
    // The question must be on the screen before anything is typed, or the keys would go to the
    // page instead.
    ASSERT_TRUE(Covered(kMiddle, kBlue));
    SaveSheet("desktop_input", screen.Screenshot());
    // Ctrl+A selects what the box already holds, so that 200 replaces it; the script then paints
    // the ground RGB(0, 200, 0).
    screen.Do("key ctrl+a 2 0 0 Return");
    ASSERT_TRUE(Shows(kMiddle, Color(0, 200, 0)));

    constexpr Point kFirstItem{30, 36};
    screen.Do("mousemove 15 10 click 1");
    // The first item's place shows the green page until the menu opens over it, so a change of
    // colour there means that it can be clicked.
    ASSERT_TRUE(Covered(kFirstItem, Color(0, 200, 0)));
    SaveSheet("desktop_menu", screen.Screenshot());
    screen.Do("mousemove 30 36 click 1");
    EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Desktop, FailedStartExitsWithAnError) {
    RunningProgram program({StagerunPath(), "missing.kxr"}, folder.Path());
    // The message about the missing file covers the middle of the black screen; Return dismisses
    // it, and only then does the program end with 1.
    ASSERT_TRUE(Covered({512, 384}, platform::kBlack));
    screen.Do("mousemove 512 384 key Return");
    EXPECT_EQ(program.ExitCode(), 1);
}

}  // namespace
