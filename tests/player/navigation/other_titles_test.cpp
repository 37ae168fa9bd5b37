/*
 * Lets one title play another, either in its own window or in a second one, and checks what is
 * shown, how large the window is and how control returns. The other title has a size, a menu and a
 * first page of its own, so each of these tells which title is in charge.
 */
#include "player/rig/play_test.h"

namespace {

class OtherTitles : public PlayTest {
protected:
    OtherTitles() {
        other.Window({320, 240})
            .Caption("Other")
            .MenuItem(0, "File")
            .MenuItem(1, "Back", Link(LinkType::PlayTitle, "TITLE"));
        other.Page("First");
        Box(other.Page("Second").OnKey('Q', Link(LinkType::ExitPlaying)), "box", kBlue);
    }

    // Takes the last of the shown windows as the topmost, so there must be at least one. The cast
    // throws if that window is not a player.
    PlayFRAME& TopWindow() {
        return dynamic_cast<PlayFRAME&>(*platform::Window::FromHandle(display.ShownWindows().back()));
    }

    TitleBuilder other;
};

TEST_F(OtherTitles, TakeOverTheWindowWithTheirOwnLookAndHandItBack) {
    // The script names this file without its extension.
    Write(other, "other.kxl");
    const auto page = title.Page("A");
    Said(page, R"(PlayOtherTitle("other", 0, "Second", 0))");
    EXPECT_EQ(Pages(), "Second");
    EXPECT_EQ(Window().ClientRect(), Rect::Of({320, 240}));
    EXPECT_EQ(Pixel(kInBox), kBlue);

    ChooseMenuItem("Back");
    EXPECT_EQ(Pages(), "A");
    EXPECT_EQ(Window().WindowRect(), Rect::Of({640, 480}));
    EXPECT_TRUE(display.MenuOf(Window().Handle()).empty());
}

TEST_F(OtherTitles, PlayInAWindowOfTheirOwnOnceAtATime) {
    Write(other, "other.kxr");
    // After one second the page asks for the same title again, spelled differently and without a
    // page. Still two windows, with Second shown, mean that it was recognised and left alone.
    Said(title.Page("A").OnTime(10, 0, Program(R"(PlayOtherTitle(".\OTHER.kxr", 1, "", 0))")),
         R"(PlayOtherTitle("other.kxr", 1, "Second", 0))");
    Wait(2000);
    ASSERT_EQ(display.ShownWindows().size(), 2u);
    EXPECT_EQ(PagesOf(TopWindow()), "Second");

    Key('Q');
    EXPECT_EQ(display.ShownWindows().size(), 1u);
    Key(platform::VK_F1);
    EXPECT_EQ(display.ShownWindows().size(), 2u);

    // Ending the first window ends the second along with it.
    Window().ExitPlaying();
    EXPECT_FALSE(Wait(100));
    EXPECT_TRUE(display.ShownWindows().empty());
}

TEST_F(OtherTitles, ThatAreMissingOrPlayingLeaveTheTitleAsItIs) {
    title.Page("A").OnKey('M', Link(LinkType::PlayTitle, "missing")).OnKey('N', Link(LinkType::NextPage));
    title.Page("B").OnKey('S', Link(LinkType::PlayTitle, "title.kxr"));
    Start();
    Key('M');
    EXPECT_EQ(display.messageBoxes.size(), 1u);
    TakeMessages();
    Key('N');
    // Start writes the title under this very name, so the link leads to the title being played.
    // Starting it afresh would show A.
    Key('S');
    EXPECT_EQ(Pages(), "B");
}

}  // namespace
