/*
 * Watches pages and objects wipe, fly and blink in and out by sampling four points on the screen
 * at fixed steps. Times in the scripts are in tenths of a second, so a wipe of 10 is half done
 * after 500 ms. Samples fall in the middle of the steps, and a key pressed after Watch starts the
 * next change from there.
 */
#include "player/rig/play_test.h"

namespace {

constexpr int32_t kWipeToRight = 2;
constexpr int32_t kOneByOne = 1;
constexpr int32_t kEachInTime = 2;
constexpr Rect kOtherBox{300, 100, 400, 200};

class PageChange : public PlayTest {
protected:
    // What lies at the left and the right end of each of the two boxes.
    std::string Look() const {
        std::string look;
        for (const int32_t x : {110, 190, 310, 390}) {
            const Color color = Pixel({x, 150});
            // A question mark stands for a colour that none of the pages should show, so it makes
            // the comparison fail.
            look += color == kWhite ? '.' : color == kRed ? 'r' : color == kBlue ? 'b' : '?';
        }
        return look;
    }

    // The looks at the middles of that many steps.
    std::string Watch(int steps, uint32_t milliseconds) {
        std::string seen;
        for (int step = 0; step < steps; ++step) {
            // Only half a step at first: with steps of 1000 the looks are at 500, 1500 and 2500
            // ms, away from the borders where one wipe ends and another begins.
            Wait(step == 0 ? milliseconds / 2 : milliseconds);
            seen += (step == 0 ? "" : " ") + Look();
        }
        return seen;
    }

    static void AddTwoBoxes(PageBuilder page, int32_t secondStart) {
        Box(page, "a", kRed).Enter({kWipeToRight, 10}).Exit({kWipeToRight, 10});
        Box(page, "b", kBlue, kOtherBox)
            .Enter({kWipeToRight, 10, secondStart})
            .Exit({kWipeToRight, 10, secondStart});
    }
};

TEST_F(PageChange, WholePageWipesInOverWhatWasThere) {
    Box(title.Page("A").OnKey('N', Link(LinkType::NextPage)), "old", kRed, {0, 100, 500, 200});
    auto next = title.Page("B").Enter({kWipeToRight, 10});
    next.Script().background = 1;
    Box(next, "new", kBlue).OnPress(Note("hit"));
    Start();
    Key('N');
    EXPECT_EQ(Watch(1, 1000), "brrr");
    // This click falls into the entry and is lost; the one after it, when the page is complete,
    // gives the single note.
    Click(kInBox);
    EXPECT_EQ(Watch(1, 1200), "bb..");
    Click(kInBox);
    EXPECT_EQ(TakeNotes(), "hit");
}

TEST_F(PageChange, WholePageWipesOutOverTheNext) {
    Box(title.Page("A").Exit({kWipeToRight, 10}).OnKey('N', Link(LinkType::NextPage)), "old", kRed);
    Box(title.Page("B"), "new", kBlue, {0, 100, 500, 200});
    Start();
    Key('N');
    EXPECT_EQ(Watch(2, 1000), "rbbb bbbb");
    EXPECT_EQ(Pages(), "B");
}

TEST_F(PageChange, ObjectsEnterOneByOneAndLeaveInReverse) {
    auto page = title.Page("A").OnKey('N', Link(LinkType::NextPage));
    page.Script().enterOption = page.Script().exitOption = kOneByOne;
    AddTwoBoxes(page, 0);
    title.Page("B");
    Start();
    EXPECT_EQ(Watch(3, 1000), "r... rrb. rrbb");
    Key('N');
    // The second box goes first, and each wipe runs back from right to left, so the left end of a
    // box is the last to vanish.
    EXPECT_EQ(Watch(3, 1000), "rrb. r... ....");
    EXPECT_EQ(Pages(), "B");
}

TEST_F(PageChange, ObjectLeftOutOfAnEntryOneByOneDoesNotStartItsLife) {
    auto page = title.Page("A");
    page.Script().enterOption = kOneByOne;
    AddTwoBoxes(page, 0);
    // Shown in state 1 only, this box takes no part in the entry. Its move would carry it away
    // from its place if its holding began when the entry of the others was over.
    HoldSCRIPT& hold = Box(page, "later", kRed).ShownIn({1}).Script().holdScript;
    hold.movePath = std::make_unique<SimpleMOVE>();
    hold.movePath->path = {300, 300, 400, 300};
    hold.movePath->curveFlag = {0, 0};
    Start();
    Wait(3000);
    EXPECT_EQ(CenterOf("later"), kInBox);
}

TEST_F(PageChange, ObjectsEnterAndLeaveAtTheirOwnTimes) {
    auto page = title.Page("A").OnKey('N', Link(LinkType::NextPage));
    page.Script().enterOption = page.Script().exitOption = kEachInTime;
    AddTwoBoxes(page, 20);
    title.Page("B");
    Start();
    EXPECT_EQ(Watch(4, 1000), "r... rr.. rrb. rrbb");
    Key('N');
    // Unlike one by one, the order is not reversed here: the first box leaves at once and the
    // second after two seconds, as their start times say.
    EXPECT_EQ(Watch(4, 1000), "r.bb ..bb ..b. ....");
}

TEST_F(PageChange, AnotherChangeFinishesTheOneUnderWay) {
    for (const char* name : {"A", "B", "C"}) {
        auto page = title.Page(name).OnKey('N', Link(LinkType::NextPage));
        page.Script().enterOption = page.Script().exitOption = kOneByOne;
        AddTwoBoxes(page, 0);
    }
    Start();
    // Each N comes 300 ms into a change that takes two seconds. Four of them lead from A over B
    // and C to A and on to B, and only the last pair is still shown, the earlier changes having
    // been finished at once.
    for (int step = 0; step < 4; ++step) {
        Wait(300);
        Key('N');
    }
    EXPECT_EQ(Pages(), "A,B");
    Wait(2200);
    EXPECT_EQ(Pages(), "B");
    EXPECT_EQ(Look(), "rrbb");
}

TEST_F(PageChange, ObjectFliesInFromTheEdgeToExactlyItsPlace) {
    auto page = title.Page("A");
    page.Script().enterOption = kEachInTime;
    constexpr int32_t kFromRight = 2;
    Box(page, "box", kRed).Enter({.during = 70}).Script().enterScript.pathMode = kFromRight;
    Start();
    // The box is 100 wide and starts just outside the window of 640, with its centre at 690. Its
    // place is 150, so half of the 540 pixels are done after 3.5 seconds, at 420.
    EXPECT_EQ(CenterOf("box"), (Point{690, 150}));
    Wait(3500);
    EXPECT_NEAR(CenterOf("box").x, 420, 3);
    Wait(3600);
    EXPECT_EQ(CenterOf("box"), kInBox);
}

TEST_F(PageChange, ObjectBlinksWhileItHoldsAndLeavesWhenItsTimeIsUp) {
    HoldSCRIPT& hold = Box(title.Page("A"), "box", kRed).Exit({kWipeToRight, 3}).Script().holdScript;
    hold.mode = 1;
    hold.limitTime = 1;
    hold.holdTime = 9;
    Start();
    // The looks are at 150, 450, 750 ms and so on. The box blinks until its holding ends at 900
    // ms, is half wiped away at 1050 and gone at 1350.
    EXPECT_EQ(Watch(6, 300), ".... rr.. .... r... .... ....");
}

}  // namespace
