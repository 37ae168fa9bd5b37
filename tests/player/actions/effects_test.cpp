/*
 * Plays small titles built in code and checks how the effects and programs of a feedback run
 * together. An Action is a change to a FeedbackSCRIPT, and adding actions joins their changes, so
 * a sum may hold effects, a program, a link and settings such as the order. Start opens the title,
 * Key and Wait drive it, and pixels, object centres, page names and spoken notes tell what
 * happened. The expected values rest on virtual time and on a default box centred at 150, 150.
 */
#include "player/rig/play_test.h"

namespace {

using ObjectEffects = PlayTest;

// Counted in tenths of a second: Pause(10) lasts 1000 ms.
Action Pause(int32_t tenths) {
    return Effect<SimpleDELAY>([=](auto& delay) { delay.delayTime = tenths; });
}

// The duration is in tenths too, so the two flashes share 1.2 s: 600 ms each, of which blinking
// and inverting spend 300 ms on the changed look and 300 ms on the normal one.
Action Flash(const std::string& object, FlashMode mode) {
    return Effect<SimpleFLASH>([=](auto& flash) {
        flash.objectName = object;
        flash.mode = static_cast<int32_t>(mode);
        flash.during = 12;
        flash.times = 2;
        flash.flashColor = kBlue.Bgr();
    });
}

// These two add no effect of their own; they set how the rest of the feedback is run.
const Action kTogether{[](FeedbackSCRIPT& feedback) { feedback.effectScript->concurrent = 1; }};
const Action kEffectsFirst{[](FeedbackSCRIPT& feedback) { feedback.order = FeedbackOrder::EffectsFirst; }};

TEST_F(ObjectEffects, ActionsFollowEachOtherAndTheLinkRunsOnceAtTheEnd) {
    // An effect with nothing filled in. Neither it nor the missing object named after it may break
    // the chain.
    const Action nothing{[](FeedbackSCRIPT& feedback) { feedback.effectScript->effects.Add(); }};
    auto page = title.Page("A").OnKey('E', Erase("box") + Pause(10) + nothing + Appear("missing") +
                                               Appear("box") + Pause(5) + Link(LinkType::NextSubPage));
    Box(page, "box", kRed);
    page.SubPage("One");
    page.SubPage("Two");
    Start();
    Key('E');
    EXPECT_EQ(Pixel(kInBox), kWhite);
    Wait(500);
    // Pressed again in the middle of the first pause, which must not restart the chain. The box is
    // back at 1000 ms and is seen at 1100; a restart at 500 would have kept it away until 1500.
    Key('E');
    Wait(600);
    EXPECT_EQ(Pixel(kInBox), kRed);
    EXPECT_EQ(Pages(), "A");
    Wait(5000);
    // The link is due at 1500 ms. Had the second key queued another run, the page would have gone
    // on to Two.
    EXPECT_EQ(Pages(), "A(One)");
}

TEST_F(ObjectEffects, ConcurrentMovesRunTogetherAndEndExactly) {
    // Each path is 300 pixels long at 299 pixels a second, just over one second. After 500 ms both
    // objects are near 300, which they could not be one after the other, and after 1100 ms they
    // stand exactly on their ends.
    auto page = title.Page("A").OnKey(
        'M', Move("a", {{0, 0}, {450, 150}}, 299) + Move("b", {{0, 0}, {150, 450}}, 299) + kTogether);
    Box(page, "a", kRed);
    Box(page, "b", kBlue);
    Start();
    Key('M');
    Wait(500);
    EXPECT_NEAR(CenterOf("a").x, 300, 8);
    EXPECT_NEAR(CenterOf("b").y, 300, 8);
    Wait(600);
    EXPECT_EQ(CenterOf("a"), (Point{450, 150}));
    EXPECT_EQ(CenterOf("b"), (Point{150, 450}));
    // Halfway along the path of the first box, where it must have left no trail.
    EXPECT_EQ(Pixel({300, 150}), kWhite);
    EXPECT_EQ(Pixel({450, 150}), kRed);
}

TEST_F(ObjectEffects, OrderDecidesWhetherProgramOrEffectComesFirst) {
    const Action sayX = Program("DIM x AS INTEGER, y AS INTEGER\nGetCenterPos(\"box\", x, y)\nSayNumber(x)");
    auto page = title.Page("A")
                    .OnKey('1', sayX + Offset("box", {10, 0}))
                    .OnKey('2', sayX + Offset("box", {10, 0}) + kEffectsFirst)
                    .OnKey('3', Program("GotoNextPage(0)") + Link(LinkType::ExitPlaying));
    Box(page, "box", kRed);
    title.Page("B");
    Start();
    for (const char key : {'1', '2', '3'}) Key(key);
    // The first key speaks before its offset and says 150, leaving the box at 160. The second
    // moves it to 170 before speaking.
    EXPECT_EQ(TakeNotes(), "150 170");
    // Still playing: the third key's program changed the page, so the link that would have ended
    // the playing was dropped.
    EXPECT_TRUE(Wait(100));
}

TEST_F(ObjectEffects, ProgramThatChangesThePageForestallsTheLinkOfItsEffect) {
    // The effects go first here, yet the program's page change wins over the link at their end, so
    // B is shown and not C.
    const Action both = Offset("box", {10, 0}) + Link(LinkType::GotoPage, "C") + Program("GotoNextPage(0)");
    Box(title.Page("A").OnKey('K', both + kEffectsFirst), "box", kRed);
    title.Page("B");
    title.Page("C");
    Start();
    Key('K');
    Wait(100);
    EXPECT_EQ(Pages(), "B");
}

TEST_F(ObjectEffects, WaitingForAnInstantActionTakesNoTimeBesideOtherEffects) {
    auto page = title.Page("A");
    Box(page, "box", kRed);
    // Three flashes of 60 s run as groups in the background. The hundred offsets, each waited for,
    // must not be held up by them, so no time passes and the box moves by 100.
    EXPECT_EQ(Said(page, R"(DIM i AS INTEGER, start AS DOUBLE
                            FOR i = 1 TO 3
                                FlashObject(0, "box", 0, 60, 1, 0)
                                BeginConcurrence()
                            NEXT
                            start = GetPlaySecond()
                            FOR i = 1 TO 100
                                OffsetObject(1, "box", 1, 0)
                            NEXT
                            SayNumber(GetPlaySecond() - start))"),
              "0");
    EXPECT_EQ(CenterOf("box"), (Point{250, 150}));
}

TEST_F(ObjectEffects, SlotOfAnEndedGroupIsFreeOnlyOnceTheScriptHasAsked) {
    title.GlobalScript(R"(PUBLIC FUNCTION Group() AS INTEGER
                              FlashObject(0, "box", 0, 0.1, 1, 0)
                              Group = BeginConcurrence()
                              Delay(0.2)
                          END FUNCTION
                          )");
    auto page = title.Page("A");
    Box(page, "box", kRed);
    // Each group ends before Group returns, as 0.2 s of delay outlasts a flash of 0.1 s. Slot 1
    // still counts as taken until IsConcurrenceEnd asks about it, so the second group gets 2 and,
    // after the question, the third gets 1 and the fourth 3. ConcurrenceStep then releases the
    // ended ones, and 1 comes again.
    EXPECT_EQ(Said(page, R"(SayNumber(Group())
                            SayNumber(Group())
                            IsConcurrenceEnd(1)
                            SayNumber(Group())
                            SayNumber(Group())
                            ConcurrenceStep()
                            SayNumber(Group()))"),
              "1 2 1 3 1");
}

TEST_F(ObjectEffects, AppearRaisesAShownObjectOnlyWhenAsked) {
    auto page = title.Page("A").OnKey('1', Appear("low")).OnKey('2', Program(R"(AppearObject(1, "low", 1))"));
    // Both boxes lie in the same place, the later one on top. Appearing changes nothing for an
    // object already shown unless the last argument asks for it to be raised.
    Box(page, "low", kRed);
    Box(page, "high", kBlue);
    Start();
    Key('1');
    EXPECT_EQ(Pixel(kInBox), kBlue);
    Key('2');
    EXPECT_EQ(Pixel(kInBox), kRed);
}

TEST_F(ObjectEffects, FlashesBlinkInvertOrSparkleAndLeaveNoTrace) {
    auto page = title.Page("A")
                    .OnKey('0', Flash("disc", FlashMode::Blink))
                    .OnKey('1', Flash("disc", FlashMode::Invert));
    page.OnKey('2', Flash("disc", FlashMode::Sparkle)).Ellipse("disc", kBox).NoPen().Brush(kRed);
    Start();
    const platform::Bitmap still = Picture();
    // The samples at 150, 450, 750 and 1050 ms fall in the middle of the four phases of 300 ms.
    // Blinking shows the white page and inverting turns red into cyan.
    for (const auto& [key, look] : {std::pair{'0', kWhite}, {'1', Color(0, 255, 255)}}) {
        Key(key);
        Wait(150);
        for (const Color expected : {look, kRed, look, kRed}) {
            EXPECT_EQ(Pixel(kInBox), expected) << key;
            // In the corner of the object's box but outside the disc, so the flash has to follow
            // the shape and not its rectangle.
            EXPECT_EQ(Pixel({103, 103}), kWhite) << key;
            Wait(300);
        }
        EXPECT_TRUE(Picture() == still);
    }

    // The middles of the stars lie ten pixels beyond the corners.
    const Rect stars = Node("disc")->GetDrawRect().Inflated(10, 10);
    Key('2');
    Wait(100);
    // The star changes its corner every 200 ms, and the samples start 100 ms in to hit the middle
    // of each step.
    for (const Point star : {Point{stars.right, stars.top},
                             {stars.left, stars.bottom},
                             stars.TopLeft(),
                             {stars.right, stars.top}}) {
        EXPECT_EQ(Pixel(star), kBlue);
        Wait(200);
    }
    Wait(400);
    EXPECT_TRUE(Picture() == still);
}

TEST_F(ObjectEffects, ScriptsWaitForActionsOrRunThemAsGroups) {
    auto page = title.Page("A");
    Box(page, "a", kRed);
    Box(page, "b", kBlue);
    // The first move is waited for: 200 pixels at 100 a second take 2 s. The next two actions only
    // gather until BeginConcurrence starts them as group 1, where object 2, the second box, needs
    // 1 s at twice the speed, which makes 3 s in all.
    EXPECT_EQ(Said(page, R"(TYPE Stop
                                x AS INTEGER
                                y AS INTEGER
                                curve AS INTEGER
                            END TYPE
                            DIM way AS Stop, x AS INTEGER, y AS INTEGER, start AS DOUBLE, slot AS INTEGER
                            way.x = 350
                            way.y = 150
                            start = GetPlaySecond()
                            MoveObject(1, "a", 100, 1, 0, way)
                            SayNumber(Int(GetPlaySecond() - start))
                            MoveObject(0, 2, 200, 1, 0, way)
                            OffsetObject(0, "a", 0, 200)
                            slot = BeginConcurrence()
                            SayNumber(slot)
                            DO UNTIL IsConcurrenceEnd(slot)
                                ConcurrenceStep()
                            LOOP
                            SayNumber(Int(GetPlaySecond() - start))
                            EraseObject(0, "b"))"),
              "2 1 3");
    EXPECT_EQ(Pixel({350, 350}), kRed);
    EXPECT_EQ(CenterOf("b"), (Point{350, 150}));
    // What is left pending starts when the script ends.
    EXPECT_EQ(Pixel({350, 150}), kWhite);
}

}  // namespace
