/*
 * Checks the actions that belong to a page rather than to an object: keys, times and commands.
 * Each test gives the page several actions that compete for the same event, and the order of the
 * notes tells which ran and when.
 */
#include "player/rig/play_test.h"

namespace {

using PageActions = PlayTest;

TEST_F(PageActions, KeysMatchWithTheirModifiersAndDirection) {
    auto page = title.Page("A")
                    .OnKey('A', Note("plain"))
                    .OnKey('A' | KeyboardSCRIPT::kCtrl, Note("ctrl"))
                    .OnKey('A' | KeyboardSCRIPT::kAlt, Note("alt"))
                    .OnKey('A', Program("SayNumber(GetLastKey())"));
    // The fourth action answers the press and the others the release, so 65 is noted before
    // "plain". With Shift held none of them matches.
    page.Script().keyActions[3].useKeyDown = 1;
    Start();
    Key('A');
    for (const int modifier : {platform::VK_CONTROL, platform::VK_MENU, platform::VK_SHIFT}) {
        display.PressKey(modifier);
        Key('A');
        display.ReleaseKey(modifier);
    }
    EXPECT_EQ(TakeNotes(), "65 plain ctrl alt");
}

TEST_F(PageActions, ActionsForOneKeyTakeTurnsAndPopupsComeFirst) {
    auto page = title.Page("A").OnKey('K', Note("once")).OnKey('K', Note("a")).OnKey('K', Note("b"));
    page.OnKey('P', Link(LinkType::PopupPage, "Popup")).Script().keyActions[0].onlyOnce = 1;
    page.SubPage("Popup").OnKey(0, Note("any"));
    Start();
    // The first action drops out after one run and the other two alternate. After P the popup's
    // action for any key takes the last K, before the page's own.
    for (const char key : std::string_view("KKKKKPK")) Key(key);
    EXPECT_EQ(TakeNotes(), "once a b a b any");
}

TEST_F(PageActions, TimeActionsKeepTheirPeriodAndSkipWhatTheyMissed) {
    // Times are tenths of a second. The delay lasts from 2.1 to 5.6 s and passes the ticks due at
    // 3, 4 and 5 s, for which a single one is noted; the next comes at 6 s, still on the old
    // period.
    title.Page("A").OnTime(5, 0, Note("once")).OnTime(10, 10, Note("tick")).OnKey('D', Program("Delay(3.5)"));
    Start();
    Wait(450);
    EXPECT_EQ(TakeNotes(), "");
    Wait(1650);
    EXPECT_EQ(TakeNotes(), "once tick tick");
    Key('D');
    Wait(100);
    EXPECT_EQ(TakeNotes(), "tick");
    Wait(400);
    EXPECT_EQ(TakeNotes(), "tick");
}

TEST_F(PageActions, CommandsRunInOrderAgainstEveryMatchingAction) {
    auto page = title.Page("A")
                    .OnCommand("go", Note("first"))
                    .OnCommand("GO", Note("never"))
                    .OnCommand("go", Note("second"));
    page.SubPage("Sub").OnCommand("go", Note("sub"));
    page.SubPage("Unshown").OnCommand("go", Note("never"));
    // Commands go to shown pages only, and their names must match in case.
    EXPECT_EQ(Said(page, R"(PopupNamedPage("Sub", 0)
                            SendCommand(0, "\A\Sub", "go")
                            SendCommand(0, "Unshown", "go")
                            SendCommand(0, "", "go"))"),
              "sub first second");
}

TEST_F(PageActions, CommandThatSendsItselfLeavesTheWindowAlive) {
    // Each run sends the command once more without end, so the window must still get to its timers
    // and keys in between.
    const Action again = Effect<SimpleCOMMAND>([](auto& command) { command.command = "again"; });
    title.Page("A").OnCommand("again", again).OnKey('S', again).OnKey('Q', Link(LinkType::ExitPlaying));
    Start();
    Key('S');
    EXPECT_TRUE(Wait(100));
    Key('Q');
    EXPECT_TRUE(Ended());
}

}  // namespace
