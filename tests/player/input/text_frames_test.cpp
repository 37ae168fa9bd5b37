/*
 * Works text frames with the mouse: the scroll bar's arrows, track and thumb, and hot text with an
 * action of its own. The scrolling tests compare the frame's startLine before and after, and the
 * notes show whether the frame's own press action ran as well.
 */
#include "platform/resources/resource_library.h"
#include "player/rig/play_test.h"
#include "rich_text/rich_text.h"

using namespace rich_text;

namespace {

class TextFrames : public PlayTest {
protected:
    void StartScrollingText() {
        Story story;
        for (int line = 0; line < 100; ++line) story.Paragraph("Line " + std::to_string(line)).Size(16);
        AddTextFrame(title.Page("A"), "text", {0, 0, 200, 200}, story).With(Scrolling).OnPress(Note("frame"));
        Start();
    }

    ShapeTxtFRAME& Frame() { return *Node("text")->object->ItemAs<ShapeTxtFRAME>(); }
    // Asks the frame for its parts at each call, since the thumb and the track beside it shift as
    // the text scrolls.
    Point Part(Rect ScrollParts::*part) { return (Frame().GetScrollParts().value().*part).Center(); }

    // The scroll bar takes the mouse itself, so all that the user does has to be planned beforehand.
    void Hold(Point point, uint32_t milliseconds) {
        // The release is set on the clock before the press, which does not return while the bar
        // holds the mouse.
        display.After(milliseconds, [&] { display.ReleaseButton(); });
        display.MoveMouse(point);
        display.PressButton();
        Wait(milliseconds + 1000);
    }
};

TEST_F(TextFrames, ArrowScrollsALineForEachClickAndRepeatsWhenHeld) {
    StartScrollingText();
    const platform::Bitmap top = Picture();
    // Holding for 400 ms is still one click; repeating starts later.
    Hold(Part(&ScrollParts::forwardArrow), 400);
    EXPECT_EQ(Frame().startLine, 1);
    EXPECT_FALSE(Picture() == top);

    display.After(200, [&] { display.Click(Part(&ScrollParts::forwardArrow)); });
    Hold(Part(&ScrollParts::forwardArrow), 100);
    EXPECT_EQ(Frame().startLine, 3);

    Hold(Part(&ScrollParts::backArrow), 1000);
    EXPECT_EQ(Frame().startLine, 0);
    EXPECT_TRUE(Picture() == top);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(TextFrames, TrackPagesAndThumbFollowsTheMouse) {
    StartScrollingText();
    Hold(Part(&ScrollParts::forwardPage), 100);
    EXPECT_THAT(Frame().startLine, testing::AllOf(testing::Gt(4), testing::Lt(14)));

    const Point middle = Part(&ScrollParts::bar);
    display.After(100, [&] { display.MoveMouse(middle); });
    Hold(Part(&ScrollParts::thumb), 200);
    EXPECT_NEAR(Frame().startLine, 50, 1);

    Click({50, 50});
    EXPECT_EQ(TakeNotes(), "frame");
}

TEST_F(TextFrames, HotTextHasItsOwnCursorAndAction) {
    Story story;
    story.Paragraph(Hot(7, "MMMM") + "MMMMMMMM").Size(20);
    auto frame = AddTextFrame(title.Page("A"), "text", {0, 0, 400, 100}, story).OnPress(Note("frame"));
    OnHotText(*frame, 7, Note("hot") + Link(LinkType::NextPage));
    title.Page("B");
    Start();
    // This point lies on the plain letters after the hot ones, so the frame's action runs; on the
    // hot text its own action runs instead.
    Click({130, 10});
    EXPECT_NE(display.CurrentCursor(), platform::LoadCursor(1006));
    MoveTo({20, 10});
    EXPECT_EQ(display.CurrentCursor(), platform::LoadCursor(1006));
    Click({20, 10});
    EXPECT_EQ(TakeNotes(), "frame hot");
    EXPECT_EQ(Pages(), "B");
}

}  // namespace
