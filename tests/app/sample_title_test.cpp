// The sample title, played through as a newcomer would: every chapter, and everything on it that answers
// a click. A script error or a question would show a message box, which fails the test.
#include "platform/ui/keys.h"
#include "player/rig/play_test.h"
#include "sample_title/tour.h"

namespace {

using namespace sample_title;
using platform::Dialog, platform::DialogControl, platform::DialogResult;

// Long enough for any page change, effect or media of the title to end.
constexpr uint32_t kSettleTime = 3000;
// Between two clicks of someone who tries everything on a page.
constexpr uint32_t kClickTime = 1000;

class SampleTitle : public PlayTest {
protected:
    SampleTitle() {
        display.onDialog = [this](Dialog& dialog) {
            ++dialogs;
            for (DialogControl& control : dialog.controls) {
                if (control.kind == DialogControl::Kind::Edit) control.text = "3";
            }
            return DialogResult::Ok;
        };
        StartFile(SAMPLE_TITLE_PATH);
    }

    static std::string NameOf(const Chapter& chapter) { return std::string(chapter.name.english); }

    // The side bar marks the chapter shown, at the left end of its tab.
    bool Marks(const Chapter& chapter) const {
        return Pixel({4, CenterOf("tab " + NameOf(chapter)).y}) == kCoral;
    }

    void GoTo(const Chapter& chapter) {
        Key('0' + static_cast<int>(&chapter - Chapters().data()));
        Wait(kSettleTime);
    }

    // The middle of every object of the main page that answers the mouse, bottom first, but for the ways
    // to other chapters. Of the 82 keys of the transitions, every tenth will do.
    std::vector<Point> PlacesToClick() const {
        const auto leadsAway = [](const std::string& name) {
            return name.starts_with("tab ") || name.starts_with("entry ") || name == "back" || name == "next";
        };
        std::vector<Point> places;
        for (const ObjectNODE& object : Window().ShownPages().First()->node.Children()) {
            if (leadsAway(object.name) || (object.name.starts_with("effect ") && !object.name.ends_with('0')))
                continue;
            const SharedNode node = Window().FindNodeByObject(&object);
            if (node && node->IsShown() && node->flags.Has(NodeFlag::Interactive))
                places.push_back(node->Bounds().Center());
        }
        return places;
    }

    int dialogs = 0;
};

TEST_F(SampleTitle, ChaptersFollowOneAnotherByCardsKeysTabsAndMenus) {
    const auto chapters = Chapters();
    EXPECT_EQ(Pages(), "Welcome");
    EXPECT_TRUE(Marks(chapters[0]));

    Click(CenterOf("entry " + NameOf(chapters[1])));
    const std::function<void(const Chapter&)> ways[] = {
        [&](const Chapter&) { Key(platform::VK_RIGHT); },
        [&](const Chapter& next) { Click(CenterOf("tab " + NameOf(next))); },
        [&](const Chapter& next) { ChooseMenuItem(Joined(next.name)); },
        [&](const Chapter&) { Click(CenterOf("next")); },
        [&](const Chapter&) { ChooseMenuItem("&Next 下一页"); },
    };
    for (size_t index = 1; index < chapters.size(); ++index) {
        if (index > 1) ways[index % std::size(ways)](chapters[index]);
        Wait(kSettleTime);
        EXPECT_EQ(Pages(), NameOf(chapters[index]));
        EXPECT_TRUE(Marks(chapters[index])) << index;
    }

    Click(CenterOf("back"));
    Wait(kSettleTime);
    EXPECT_EQ(Pages(), NameOf(chapters[chapters.size() - 2]));
    Key(platform::VK_HOME);
    Wait(kSettleTime);
    EXPECT_EQ(Pages(), "Welcome");
    ChooseMenuItem("E&xit 退出");
    EXPECT_TRUE(Ended());
}

TEST_F(SampleTitle, EverythingThatAnswersAClickRunsWithoutAnError) {
    for (const Chapter& chapter : Chapters()) {
        GoTo(chapter);
        for (const Point place : PlacesToClick()) {
            Click(place);
            Wait(kClickTime);
            if (Pages() != NameOf(chapter)) GoTo(chapter);
            ASSERT_EQ(Pages(), NameOf(chapter)) << place.x << "," << place.y;
        }
    }
    EXPECT_EQ(dialogs, 2);  // Ask me, and the formula of one's own
    EXPECT_FALSE(Ended());
}

TEST_F(SampleTitle, TransitionsAreTriedOnAnObjectAndOnTheWholePage) {
    GoTo(Chapters()[5]);
    const auto balloonIsShown = [&] { return Node("balloon") && Node("balloon")->IsShown(); };
    Click(CenterOf("effect 33"));
    Wait(500);
    EXPECT_EQ(Pages(), "Transitions(object 33)");
    EXPECT_TRUE(balloonIsShown());
    Wait(kSettleTime);
    EXPECT_FALSE(balloonIsShown());

    Click(CenterOf("page"));
    Click(CenterOf("effect 33"));
    Wait(500);
    EXPECT_EQ(Pages(), "Transitions(object 33,page 33)");
    Wait(kSettleTime);
    EXPECT_EQ(Pages(), "Transitions(object 33)");
}

TEST_F(SampleTitle, LightsOutTurnsTheLampAndItsNeighbours) {
    GoTo(Chapters()[4]);
    const auto lit = [&](int lamp) { return Pixel(CenterOf("lamp" + std::to_string(lamp))) == kGold; };
    std::vector<bool> before;
    for (int lamp = 1; lamp <= 25; ++lamp) before.push_back(lit(lamp));

    Click(CenterOf("lamp13"));
    for (int lamp = 1; lamp <= 25; ++lamp) {
        const bool turned = lamp == 8 || lamp == 12 || lamp == 13 || lamp == 14 || lamp == 18;
        EXPECT_EQ(lit(lamp), before[lamp - 1] != turned) << lamp;
    }
}

}  // namespace
