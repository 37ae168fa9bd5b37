// Actions that pull away what they stand on. These mean most under the sanitizers.
#include "player/rig/play_test.h"

namespace {

using Lifetime = PlayTest;

// Its link runs while the script of the same feedback is still waiting.
Action LinkDuringScript(LinkType type, std::string_view target = {}) {
    // The effects start first and the link is due after 0.1 s, inside the script's delay of 0.5 s.
    // What follows the delay therefore names an object and a subpage of a page that has been left,
    // while the local string and the script's own page name must still be good.
    return Effect<SimpleDELAY>([](auto& delay) { delay.delayTime = 1; }) + Link(type, target) +
           Action{[](FeedbackSCRIPT& feedback) { feedback.order = FeedbackOrder::EffectsFirst; }} +
           Program(R"(DIM word AS STRING
                      word = "still"
                      OffsetObject(0, "box", 1, 1)
                      Delay(0.5)
                      EraseObject(1, "box")
                      PopupNamedPage("Sub", 0)
                      Say(word + GetCurPageName(0)))");
}

TEST_F(Lifetime, ScriptOutlivesItsObjectAndPage) {
    auto page = title.Page("A");
    Box(page, "box", kRed).OnPress(LinkDuringScript(LinkType::NextPage));
    page.SubPage("Sub");
    title.Page("B");
    Start();
    Click(kInBox);
    Wait(100);
    // The script still gives A as its page, although B is the one shown.
    EXPECT_EQ(TakeNotes(), "stillA");
    EXPECT_EQ(Pages(), "B");
}

TEST_F(Lifetime, ScriptOutlivesItsTitle) {
    TitleBuilder other;
    other.Page("Other");
    Write(other, "other.kxr");
    // This time the link replaces the whole title, so the script outlasts more than its page. The
    // target is named without the file's extension.
    auto page = title.Page("A").OnKey('K', LinkDuringScript(LinkType::PlayTitle, "other"));
    Box(page, "box", kRed);
    page.SubPage("Sub");
    Start();
    Key('K');
    Wait(100);
    EXPECT_EQ(TakeNotes(), "stillA");
    EXPECT_EQ(Pages(), "Other");
}

TEST_F(Lifetime, KeyActionReentersItsOwnPage) {
    auto page = title.Page("A").OnKey('K', LinkDuringScript(LinkType::GotoPage, "A"));
    Box(page, "box", kRed);
    Start();
    Key('K');
    // The second key has to reach the page as it was entered anew, and its script must run to the
    // end like the first.
    Key('K');
    EXPECT_EQ(TakeNotes(), "stillA stillA");
    EXPECT_EQ(Pages(), "A");
}

TEST_F(Lifetime, WindowClosesOnlyAfterTheActionThatIsRunning) {
    std::string said;
    // Called while INPUT waits inside the running script. The close is posted and pumped right
    // there, yet the window must live until the dialog has returned and the action has ended.
    display.onDialog = [&](platform::Dialog&) {
        Window().Post(platform::WM_CLOSE);
        platform::PumpMessages(platform::Now() + std::chrono::seconds(1));
        said = TakeNotes();
        return platform::DialogResult::Ok;
    };
    Said(title.Page("A"), "DIM x AS INTEGER\nSay(\"asking\")\nINPUT x\nPRINT x\nGotoNextPage(0)");
    EXPECT_EQ(said, "asking");
    // Wait returns false once the playing has ended, so the close was put off and not lost.
    EXPECT_FALSE(Wait(50));
}

TEST_F(Lifetime, ClosingEndsAScriptThatWouldWaitForEver) {
    // Arranged beforehand, because the script started by the next line ends only through this
    // close.
    display.After(5000, [&] { display.CloseActiveWindow(); });
    Said(title.Page("A"), "DO\nDelay(100)\nLOOP");
    EXPECT_FALSE(Wait(50));
}

TEST_F(Lifetime, ClosingWhileAConditionWaitsIsNoScriptError) {
    display.After(5000, [&] { display.CloseActiveWindow(); });
    // The condition is still in its delay when the window closes. That breaks it off in the
    // middle, which must count as the end of the playing and not as a failure.
    Box(title.Page("A"), "box", kRed).Script().interActCondition = "Delay(100)";
    Start();
    EXPECT_FALSE(Wait(50));
}

TEST_F(Lifetime, ScriptGoesOnAfterAPopupHasRunOtherScripts) {
    title.GlobalScript(R"(PUBLIC asked AS INTEGER
                          PUBLIC FUNCTION Ask() AS INTEGER
                              asked = 1
                              Ask = 1
                          END FUNCTION
                          PUBLIC FUNCTION Show(BYVAL name AS STRING) AS INTEGER
                              PopupNamedPage(name, 0)
                              Show = Len(name + GetCurPageName(0))
                          END FUNCTION
                          )");
    auto page = title.Page("A");
    Box(page, "box", kRed);
    // Showing the subpage evaluates this condition, so a global script function runs while Show is
    // still waiting in its popup.
    Box(page.SubPage("Sub"), "inner", kBlue, {0, 0, 10, 10}).Script().interActCondition = "Ask()";
    // Show gives the length of "Sub" and "A" together, 4, and by then the popup has set asked to
    // 1. The rounds thus say 400 + 10 + 1 = 411 and 412.
    EXPECT_EQ(Said(page, R"(DIM i AS INTEGER
                            OffsetObject(0, "box", 100, 0)
                            FOR i = 1 TO 2
                                SayNumber(100 * Show("Sub") + 10 * asked + i)
                            NEXT)"),
              "411 412");
    Wait(50);
    // The offset left pending before the popups was carried out exactly once.
    EXPECT_EQ(CenterOf("box"), (Point{250, 150}));
}

}  // namespace
