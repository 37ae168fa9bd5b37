// Titles whose every action, condition and timer does something drastic, played by a random user.
#include <random>

#include "player/rig/play_test.h"

namespace {

constexpr const char* kPrograms[] = {
    "GotoNextPage(1)",
    "PopupNamedPage(\"\\A\", 0)\nEraseObject(1, 1)",
    "NextSubPage(0)\nDelay(0.2)\nReturnFromPage()",
    "EraseObject(1, 1)\nAppearObject(1, 2, 1)",
    "EraseObject(0, 2)\nAppearObject(0, 1, 0)\nFlashObject(0, 3, 2, 0.5, 0, 0)",
    "SendCommand(1, \"\\B\", \"go\")\nPrevSubPage(1)",
    "StartPlayMedia(\"sound\")\nEndPlayMedia(\"ball\")\nStartPlayMedia(\"ball\")",
    "OffsetObject(1, 1, 2147483647, 0)\nSetProp(2, \"_Right\", -5, 1)",
    "DIM x AS INTEGER\nINPUT x\nPRINT x\nGotoNamedPage(\"\\B\\Y\", 1)",
    ("OffsetObject(0, 1, 5, 5)\nMoveObject(0, 2, 100, 2, 3, ball)\nDIM s AS INTEGER\ns = "
     "BeginConcurrence()\nDO UNTIL IsConcurrenceEnd(s)\nConcurrenceStep()\nLOOP\nSelectSubPage(\"X\", 0)"),
    "PlayOtherTitle(\"two\", 1, \"B\", 0)\nDelay(0.3)\nEraseNamedPage(\"X\")",
    "SetCenterPos(1, 60, 20, 0)\nUpdateChange()\nPopupNamedPage(\"Y\", 0)\nReturnFromPage()",
};
constexpr const char* kTargets[] = {"A", "B", "X", "Y", "\\A", "\\B\\X", "\\C\\Y"};

class TangledTitles : public PlayTest, public testing::WithParamInterface<int> {
protected:
    // Yields 0 to limit - 1, so limit must not be 0. Each call moves the one generator on, so
    // adding or removing a call changes all that the same seed builds and does after it.
    int32_t Below(size_t limit) { return static_cast<int32_t>(random_() % limit); }
    Transition AnyTransition() { return {Below(82), Below(3) * 2, Below(3)}; }

    // Joins parts with +, each drawn on its own: an order flag, perhaps a script, perhaps an
    // erase, move and appear of buttons "0" and "1", and at the end one link, to a title or a
    // page.
    Action AnyAction() {
        // The capture draws the order while the title is built, so the saved action keeps it
        // however often it runs.
        Action action{
            [order = Below(2)](FeedbackSCRIPT& feedback) { feedback.order = FeedbackOrder{order}; }};
        if (Below(2)) action = action + Program(kPrograms[Below(std::size(kPrograms))]);
        if (Below(3) == 0) action = action + Erase("0") + Move("1", {{0, 0}, {50, 50}}, 200) + Appear("0");
        if (Below(15) == 0) return action + Link(LinkType::PlayTitle, Below(2) ? "one" : "two");
        // The limit is the value of ExitPlaying itself, so that link is never drawn here and the
        // play is not ended by it halfway through the steps.
        const auto type = static_cast<LinkType>(Below(static_cast<size_t>(LinkType::ExitPlaying)));
        return action + Link(type, kTargets[Below(std::size(kTargets))], Below(2));
    }

    // Serves pages and sub pages alike, and hands the builder back so that WriteTitle can hang sub
    // pages on it. The two actions on key 0 answer any key, so the K of the test loop reaches
    // them.
    PageBuilder Fill(PageBuilder page) {
        page.Enter(AnyTransition()).Exit(AnyTransition()).OnKey(0, AnyAction()).OnKey(0, AnyAction());
        // Times count in tenths of a second: the first run is due 0 to 1.9 s after the start, and
        // then it either stays the only one (0) or repeats every 0.7 s (7).
        page.OnTime(Below(20), Below(2) * 7, AnyAction()).OnCommand("go", AnyAction());
        page.Script().enterOption = Below(3);
        page.Script().exitOption = Below(3);
        page.Script().background = Below(2);
        // Three buttons of 40 by 40 fill the top of the 120 by 60 window, so a press with x below
        // 120 and y below 40 lands in their row.
        for (int32_t index = 0; index < 3; ++index) {
            auto button = page.Button(std::to_string(index), Rect::At({index * 40, 0}, {40, 40}), "",
                                      ButtonType{Below(3)});
            button.Enter(AnyTransition()).Exit(AnyTransition()).OnPress(AnyAction()).OnRelease(AnyAction());
            button.On(&ObjectSCRIPT::rbDbClk, AnyAction()).On(&ObjectSCRIPT::cursorOuter, AnyAction());
            button.Script().dragDrop = std::make_unique<DragAndDROP>();
            // Merely checking whether the button answers then turns sub pages and waits, so the
            // page can change under the check.
            if (Below(20) == 0) button.Script().interActCondition = "NextSubPage(0) + Delay(0.01)";
            // Drawn separately, so it replaces the condition above when both come up.
            if (Below(40) == 0) button.Script().interActCondition = "GotoNextPage(0) + 1";
        }
        auto sound = page.Sound("sound", "chime.wav").OnPress(AnyAction());
        sound->soundStates = Below(2) * 2;
        sound->hasCondition = Below(2);
        sound->expCondition = "PopupNamedPage(\"X\", 0) + Delay(0.01) + 1";
        page.Animation("ball", {0, 40, 20, 60}, "ball.flc").On(&ObjectSCRIPT::rbUp, AnyAction())->times = 1;
        return page;
    }

    std::string WriteTitle(std::string_view name) {
        TitleBuilder builder;
        // The MoveObject script takes this array as its last argument. It shares its name with the
        // animation "ball", which scripts reach by the quoted name.
        builder.Window({120, 60}).GlobalScript(
            "TYPE Spot\nx AS INTEGER\ny AS INTEGER\nc AS INTEGER\nEND TYPE\nPUBLIC ball(2) AS Spot\n");
        for (const char* pageName : {"A", "B", "C"}) {
            const PageBuilder page = Fill(builder.Page(pageName));
            for (const char* subPage : {"X", "Y"}) Fill(page.SubPage(subPage));
        }
        return Write(builder, name);
    }

    // No page is shown twice, and no object stays on the screen without its page.
    void ExpectOrder(const PageLIST& pages) {
        for (const PageNODE& page : pages) {
            int showings = 0;
            // Find serves as a loop with an early end: the predicate stays false at the first
            // showing of the page and stops the walk at the second.
            Window().ShownPages().Find(
                [&](const PlayPAGE& each) { return (showings += &each.node == &page) > 1; });
            EXPECT_LE(showings, 1) << page.GetPathName();
            // A shown page passes at once; for one that is not shown, its first object must have
            // no node left in the window.
            EXPECT_TRUE(showings > 0 || !Window().FindNodeByObject(page.GetFirstChild()))
                << page.GetPathName();
            ExpectOrder(page.SubPages());
        }
    }

private:
    std::mt19937 random_{static_cast<uint32_t>(GetParam())};
};

TEST_P(TangledTitles, StayInOrder) {
    for (const char* file : {"chime.wav", "ball.flc"})
        std::filesystem::copy(std::filesystem::path(SAMPLE_MEDIA_DIR) / file, folder.Path());
    // Must be on disk before play starts, since a link in "one" may open "two" at any step.
    WriteTitle("two.kxr");
    StartFile(WriteTitle("one.kxr"));
    for (int step = 0; step < 150 && !HasFailure(); ++step) {
        switch (Below(5)) {
            case 0: Key('K'); break;
            case 1: Press({Below(120), Below(40)}); break;
            // The button stays held after this step, so keys, waits and further presses also
            // happen in the middle of a press or drag.
            case 2:
                MoveTo({Below(120), Below(60)});
                Release();
                break;
            case 3:
                Press({Below(120), Below(40)});
                MoveTo({Below(120), Below(60)});
                MoveTo({Below(120), Below(60)});
                Release();
                break;
            default: Wait(Below(400));
        }
        // The title is fetched anew after each step, because a link may have put the other one in
        // its place.
        ExpectOrder(Window().Title().pages);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TangledTitles, testing::Range(0, 3));

}  // namespace
