/*
 * Puts faulty scripts in the various places of a title and checks the message box each one raises:
 * it names the place and line, and the answer decides whether playing goes on. TakeMessages hands
 * over the boxes gathered so far and empties the list, so each call covers what happened since the
 * one before. Notes and page names then show which parts of a feedback still ran.
 */
#include "player/rig/play_test.h"

namespace {

using testing::Not;

class ScriptErrors : public PlayTest {
protected:
    // Yes to an error ends the playing. Tests that do not call this go on after the error.
    void AnswerYes() {
        display.onMessageBox = [](const platform::MessageBox&) { return platform::DialogResult::Yes; };
    }
};

TEST_F(ScriptErrors, NameTheirPlaceAndLineAndTheFeedbackGoesOn) {
    // The index 9 is beyond the array, which fails on the third line of the global script. That is
    // the place reported, not the key program that called the function.
    title.GlobalScript("PUBLIC FUNCTION Fail() AS INTEGER\nDIM a(2) AS INTEGER\nFail = a(9)\nEND FUNCTION\n");
    auto page = title.Page("A").OnKey('F', Program("Fail()")).OnKey('R', Program("\n\nRETURN"));
    Box(page, "box", kRed).OnPress(Program("Say(\"no\")\nIF") + Link(LinkType::NextPage));
    Box(title.Page("B"), "door", kRed).Script().interActCondition = "nobody > (";
    Start();
    Key('F');
    EXPECT_THAT(TakeMessages(), HasSubstr("Global function, line 3:"));
    Key('R');
    EXPECT_THAT(TakeMessages(), HasSubstr("Page\"A\",action program, line 3:"));
    Click(kInBox);
    const std::string messages = TakeMessages();
    // One click gives both messages: the program of the box fails, then the link shows B, whose
    // door has a broken condition.
    EXPECT_THAT(messages, HasSubstr("Object\"box\",action program, line 2:"));
    EXPECT_THAT(messages, HasSubstr("Object\"door\",interaction condition, line 1:"));
    EXPECT_EQ(Pages(), "B");
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ScriptErrors, OneYesClosesTheWindow) {
    auto page = title.Page("A");
    // Both conditions are faulty, but after the first Yes the second must not bring up another
    // box.
    for (const char* name : {"a", "b"}) Box(page, name, kRed).Script().interActCondition = "\"text\"";
    AnswerYes();
    Start();
    EXPECT_FALSE(Wait(50));
    EXPECT_EQ(display.messageBoxes.size(), 1u);
    TakeMessages();
}

// What the tick runs on its own is reported once for each showing of its page: answered No, a condition
// keeps the value it had, and a time action goes on without its program.
TEST_F(ScriptErrors, AScriptThatTheTickRunsFailsOnceForEachShowingOfItsPage) {
    constexpr Rect kOther{300, 100, 400, 200};
    auto page = title.Page("A").OnKey('N', Link(LinkType::NextPage));
    page.OnTime(1, 1, Program("Say(\"time\")\nn = GetLastKey() / 0") + Offset("mover", {1, 0}));
    page.OnTime(1, 1, Program("IF"));
    Box(page, "box", kRed).OnPress(Note("hit")).Script().interActCondition = "GetLastKey() / 0 > 1";
    Box(page, "open", kBlue, kOther).OnPress(Note("open")).Script().interActCondition = "1 +";
    Box(page, "mover", kGreen, {10, 10, 20, 20});
    title.Page("B").OnKey('P', Link(LinkType::PreviousPage));
    Start();
    for (const bool again : {false, true}) {
        if (again) {
            // Leaving the page and coming back makes a new showing, for which all four errors are
            // due once more.
            Key('N');
            Key('P');
            ASSERT_EQ(Pages(), "A");
        }
        EXPECT_TRUE(Wait(1000));
        // Two conditions and two time programs, one box each, however many ticks the second held.
        EXPECT_EQ(display.messageBoxes.size(), 4u);
        const std::string messages = TakeMessages();
        EXPECT_THAT(messages, HasSubstr("Object\"box\",interaction condition, line 1:"));
        EXPECT_THAT(messages, HasSubstr("Object\"open\",interaction condition, line 1:"));
        EXPECT_THAT(messages, HasSubstr("Page\"A\",action program, line 2:"));
        EXPECT_THAT(messages, HasSubstr("Page\"A\",action program, line 1:"));
        // Heard once: the failed program is not started again, although its effect repeats. The
        // mover goes one pixel at a time from 10 to beyond 15, which takes at least six turns.
        EXPECT_EQ(TakeNotes(), "time");
        EXPECT_GT(Node("mover")->GetDrawOBJ().GetBoundRect().left, 15) << "the time action's effect goes on";
        // Both objects still take clicks, since their conditions never gave a value and so stay
        // true as at the start.
        Click(kInBox);
        Click(kOther.TopLeft() + Point{5, 5});
        EXPECT_EQ(TakeNotes(), "hit open");
    }
}

// A condition that changes the page or ends the playing has not failed.
TEST_F(ScriptErrors, ConditionThatFailsStaysTrueAndOneThatChangesThePageHasNotFailed) {
    title.GlobalScript("PUBLIC FUNCTION Fail() AS INTEGER\nDIM a(2) AS INTEGER\nFail = a(9)\nEND FUNCTION\n");
    auto page = title.Page("A");
    Box(page, "box", kRed).OnPress(Note("hit") + Link(LinkType::NextPage)).Script().interActCondition =
        "Fail()";
    // Evaluated as soon as the click has led to B, and it moves on to C at once. The door's page
    // is gone before its answer counts, and no message may name it.
    Box(title.Page("B"), "door", kBlue).Script().interActCondition = "GotoNextPage(0) = 0";
    title.Page("C");
    Start();
    EXPECT_THAT(TakeMessages(), HasSubstr("Global function, line 3:"));
    Click(kInBox);
    EXPECT_EQ(TakeNotes(), "hit");
    EXPECT_EQ(Pages(), "C");
    EXPECT_THAT(TakeMessages(), Not(HasSubstr("door")));
}

TEST_F(ScriptErrors, GlobalScriptRunsWithoutAWindowAndMayFail) {
    title.GlobalScript("GotoNextPage(0)\nExitPlaying()\nSetCaption(\"no\")\nRETURN\n");
    title.Page("A");
    title.Page("B");
    Start();
    EXPECT_THAT(TakeMessages(), HasSubstr("Running the global script, line 4:"));
    EXPECT_TRUE(Wait(50));
    EXPECT_EQ(Pages(), "A");
    EXPECT_EQ(TakeNotes(), "");
}

}  // namespace
