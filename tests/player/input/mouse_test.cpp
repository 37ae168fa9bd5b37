/*
 * Plays single pages with the mouse and checks which object answers, with which action and in
 * which order. Clicks and moves go through the display to the window; the actions leave notes,
 * which TakeNotes hands over and clears, so each check sees just what happened since the last.
 * Pictures taken before and after show how buttons look and where dragged boxes end up.
 */
#include "platform/resources/resource_library.h"
#include "player/rig/play_test.h"

namespace {

using Mouse = PlayTest;

TEST_F(Mouse, EachButtonEventReachesItsAction) {
    Box(title.Page("A"), "box", kRed)
        .OnPress(Note("down"))
        .OnRelease(Note("up"))
        .On(&ObjectSCRIPT::lbDbClk, Note("double"))
        .On(&ObjectSCRIPT::rbDown, Note("right"))
        .On(&ObjectSCRIPT::rbUp, Note("never"));
    Start();
    // The second press of a double click runs the double-click action in place of the press
    // action, but its release still counts as one. Releasing the right button does not run rbUp on
    // a box.
    DoubleClick(kInBox);
    Click(kInBox, platform::VK_RBUTTON);
    Click({300, 300});
    EXPECT_EQ(TakeNotes(), "down up double up right");
}

TEST_F(Mouse, ClicksPassThroughUnfilledAndUnshownObjectsOnly) {
    auto page = title.Page("A");
    Box(page, "ground", kRed, {0, 0, 600, 200}).OnPress(Note("ground"));
    page.Rectangle("glass", {0, 0, 100, 100}).Fill(FillKind::None);
    Box(page, "unshown", kBlue, {200, 0, 300, 100}).ShownIn({}).OnPress(Note("unshown"));
    Box(page, "wall", kBlue, {400, 0, 500, 100});
    Start();
    // At 0 the unfilled glass and at 250 the unshown box let the click through to the ground. At
    // 450 the wall has no action, yet being filled it keeps the click.
    for (const int32_t x : {0, 250, 450}) Click({x, 50});
    EXPECT_EQ(TakeNotes(), "ground ground");
}

TEST_F(Mouse, ObjectAnswersOnlyWhileItsConditionHolds) {
    title.GlobalScript("PUBLIC open AS INTEGER\n");
    auto page = title.Page("A").OnKey('O', Program("open = 1"));
    Box(page, "door", kRed).OnPress(Note("in")).Script().interActCondition = "open = 1";
    Start();
    Click(kInBox);
    EXPECT_EQ(TakeNotes(), "");
    Key('O');
    Click(kInBox);
    EXPECT_EQ(TakeNotes(), "in");
}

TEST_F(Mouse, EnteringAndLeavingFireOnceAndChangeTheCursor) {
    auto box = Box(title.Page("A"), "box", kRed);
    box.On(&ObjectSCRIPT::cursorEnter, Note("enter")).On(&ObjectSCRIPT::cursorOuter, Note("leave"));
    box.Script().cursorIndex = 3;
    Start();
    MoveTo(kInBox);
    MoveTo(kInBox + Point{5, 5});
    EXPECT_EQ(TakeNotes(), "enter");
    // Comes first because two null cursors would also compare equal.
    ASSERT_NE(display.CurrentCursor(), nullptr);
    // The cursor's resource number is 1000 plus cursorIndex.
    EXPECT_EQ(display.CurrentCursor(), platform::LoadCursor(1003));
    MoveTo({400, 400});
    EXPECT_EQ(display.CurrentCursor(), nullptr);
    // A further move outside must not run the leaving action again.
    MoveTo({410, 400});
    MoveTo(kInBox);
    EXPECT_EQ(TakeNotes(), "leave enter");
}

// The box comes back a pixel beside the cursor, where it has just been left.
TEST_F(Mouse, LeavingActionThatBringsTheObjectBackIsRunOnce) {
    Box(title.Page("A"), "box", kRed)
        .On(&ObjectSCRIPT::cursorOuter, Note("leave") + Link(LinkType::GotoPage, "A"));
    Start();
    MoveTo(kInBox);
    MoveTo({kBox.left - 1, 150});
    EXPECT_EQ(TakeNotes(), "leave");
    // A second round of entering and leaving shows that the action is ready again, and still runs
    // once.
    MoveTo({kBox.left - 2, 150});
    MoveTo(kInBox);
    MoveTo({kBox.left - 1, 150});
    EXPECT_EQ(TakeNotes(), "leave");
}

TEST_F(Mouse, PushButtonIsDownOnlyUnderTheHeldCursor) {
    title.Page("A").Button("ok", kBox, "OK").OnRelease(Note("chosen"));
    Start();
    const platform::Bitmap up = Picture();
    Press(kInBox);
    const platform::Bitmap down = Picture();
    EXPECT_FALSE(down == up);
    // Off the button the held press only looks undone: moving back in brings the down picture
    // again, and a release there counts as a choice.
    MoveTo({400, 400});
    EXPECT_TRUE(Picture() == up);
    Release();
    EXPECT_EQ(TakeNotes(), "");

    Press(kInBox);
    MoveTo({400, 400});
    MoveTo(kInBox);
    EXPECT_TRUE(Picture() == down);
    Release();
    EXPECT_TRUE(Picture() == up);
    EXPECT_EQ(TakeNotes(), "chosen");
}

TEST_F(Mouse, ButtonComesUpAgainWhenADialogHasTakenTheRelease) {
    title.Page("A").Button("ask", kBox, "Ask").OnPress(Program("DIM n AS INTEGER\nINPUT n"));
    display.onDialog = [&](platform::Dialog&) {
        // The button is released and the message handled while the dialog is still open, so the
        // page gets no release of its own. The next move has to notice that nothing is held.
        display.ReleaseButton();
        platform::PumpMessages();
        return platform::DialogResult::Ok;
    };
    Start();
    const platform::Bitmap up = Picture();
    Press(kInBox);
    MoveTo({400, 400});
    EXPECT_TRUE(Picture() == up);
}

TEST_F(Mouse, RadioButtonsReleaseTheirNeighboursOnly) {
    auto page = title.Page("A");
    int32_t top = 0;
    const auto add = [&](const std::string& name, ButtonType type) {
        // For these types rbUp runs when the button becomes checked and rbDbClk when it is
        // cleared.
        page.Button(name, Rect::At({0, top += 30}, {100, 20}), name, type)
            .On(&ObjectSCRIPT::rbUp, Note("+" + name))
            .On(&ObjectSCRIPT::rbDbClk, Note("-" + name));
    };
    add("a", ButtonType::Radio);
    add("b", ButtonType::Radio);
    add("check", ButtonType::CheckBox);
    add("apart", ButtonType::Radio);
    Start();
    // Only a and b are neighbours, as the check box parts them from "apart". Clicking b clears a
    // first and then sets b; the second click in a row on a clears it.
    for (const char* name : {"a", "b", "apart", "check", "a", "a", "check"}) Click(CenterOf(name));
    EXPECT_EQ(TakeNotes(), "+a -a +b +apart +check -b +a -a -check");
}

TEST_F(Mouse, DraggingKeepsTheCentreInItsRange) {
    auto page = title.Page("A");
    const auto add = [&](const char* name, int32_t top, int32_t mode, IntList range) {
        auto& drag = Box(page, name, kRed, Rect::At({0, top}, {40, 40})).Script().dragDrop;
        drag = std::make_unique<DragAndDROP>();
        drag->rangeMode = mode;
        drag->moveRange = std::make_unique<SimpleMOVE>();
        // Has to come before the path is moved away, since it takes one flag per point from the
        // size of the range.
        drag->moveRange->curveFlag.resize(range.size() / 2);
        drag->moveRange->path = std::move(range);
        Note("drag").fillIn(*(drag->dragFeedback = std::make_unique<FeedbackSCRIPT>()));
        Note("drop").fillIn(*(drag->dropFeedback = std::make_unique<FeedbackSCRIPT>()));
    };
    add("free", 0, 0, {});
    add("boxed", 100, 1, {20, 120, 100, 50});
    add("railed", 200, 2, {20, 220, 500, 220});
    // The press is 5, 7 off the centre and that distance is kept, so the mouse at {305, 407} asks
    // for a centre of {300, 400}. Mode 1 reads its range as corner and size and stops at 20 + 100
    // and 120 + 50; mode 2 follows a line, so only x changes.
    Start();
    for (const auto& [name, end] :
         {std::pair{"free", Point{300, 400}}, {"boxed", {120, 170}}, {"railed", {300, 220}}}) {
        const Point start = CenterOf(name);
        Press(start + Point{5, 7});
        MoveTo({305, 407});
        Release();
        EXPECT_EQ(CenterOf(name), end) << name;
        EXPECT_EQ(Pixel(end), kRed) << name;
        EXPECT_EQ(Pixel(start), kWhite) << name;
        EXPECT_EQ(TakeNotes(), "drag drop");
    }
}

}  // namespace
