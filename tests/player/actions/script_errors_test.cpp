#include "player/rig/play_test.h"

namespace {

using testing::Not;

class ScriptErrors : public PlayTest {
protected:
    void AnswerYes() {
        display.onMessageBox = [](const platform::MessageBox&) { return platform::DialogResult::Yes; };
    }
};

TEST_F(ScriptErrors, NameTheirPlaceAndLineAndTheFeedbackGoesOn) {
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
    EXPECT_THAT(messages, HasSubstr("Object\"box\",action program, line 2:"));
    EXPECT_THAT(messages, HasSubstr("Object\"door\",interaction condition, line 1:"));
    EXPECT_EQ(Pages(), "B");
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ScriptErrors, OneYesClosesTheWindow) {
    auto page = title.Page("A");
    for (const char* name : {"a", "b"}) Box(page, name, kRed).Script().interActCondition = "\"text\"";
    AnswerYes();
    Start();
    EXPECT_FALSE(Wait(50));
    EXPECT_EQ(display.messageBoxes.size(), 1u);
    TakeMessages();
}

// A condition is asked again at every tick; a No keeps the object answering.
TEST_F(ScriptErrors, ConditionThatFailsStaysTrueAndOneThatChangesThePageHasNotFailed) {
    title.GlobalScript("PUBLIC FUNCTION Fail() AS INTEGER\nDIM a(2) AS INTEGER\nFail = a(9)\nEND FUNCTION\n");
    auto page = title.Page("A");
    Box(page, "box", kRed).OnPress(Note("hit") + Link(LinkType::NextPage)).Script().interActCondition =
        "Fail()";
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
