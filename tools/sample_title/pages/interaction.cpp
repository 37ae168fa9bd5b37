// Buttons, a condition, dragging and cursors.
#include "sample_title/tour.h"

namespace sample_title {
namespace {

// Builds a page of controls whose scripts act on other objects of the page by name: switches
// recolour and turn a pie, a check box unlocks a button, a bead reports its place on a path, and
// pieces are dragged to their places. The C++ code only lays out the objects and attaches actions;
// the behaviour runs in the player. Drop relies on a naming rule, that the target of a piece is
// called as the piece plus " place". It compares the axes separately, so an offset of 27 in both
// still snaps, while 28 in either does not.
constexpr std::string_view kScript = R"(
PUBLIC unlocked AS INTEGER
' A piece that is dropped near its place snaps into it.
PUBLIC FUNCTION Drop(piece$)
  GetCenterPos(piece, x%, y%)
  GetCenterPos(piece + " place", toX%, toY%)
  IF Abs(x - toX) < 28 AND Abs(y - toY) < 28 THEN
    SetCenterPos(piece, toX, toY, TRUE)
    FlashObject(FALSE, piece, 2, 0.6, 1, gold)
    Write("verdict", "It fits! 正合适！")
  ELSE
    Write("verdict", "Not there. 不在那里。")
  END IF
END FUNCTION
)";

// The switches of a check box or radio button.
constexpr auto kSwitchedOn = &ObjectSCRIPT::rbUp, kSwitchedOff = &ObjectSCRIPT::rbDbClk;

ObjectBuilder<ShapeBUTTON> Switch(PageBuilder page, std::string_view name, const Rect& box,
                                  const Phrase& caption, ButtonType type) {
    return page.Button(name, box, Joined(caption), type).Pen(kNavy).Brush(kPaper).Cursor(kHandCursor);
}

void AddButtons(PageBuilder page) {
    constexpr Phrase kColors[] = {{"Coral", "珊瑚"}, {"Teal", "青色"}, {"Gold", "金色"}};
    const Rect room = Card(page, Cell(0, 0, 3, 3), {"Buttons", "按钮"});
    const auto line = [&](int index) { return Row(Column(room, 0, 2), index, 6, 4); };

    const Rect stage = Column(room, 1, 2, 14);
    Block(page, {}, stage, kPaper);
    page.Pie("pie", Around(stage.Center(), {88, 88}), 30, 330).Pen(kNavy, 0).Brush(kCoral);

    // The English caption serves as the button's name and as the script's palette variable:
    // "Coral" yields Tint("pie", Coral), which has to match `coral` of the design script, whatever
    // the case. A colour added here must therefore exist there too. The first button starts
    // switched on because the pie starts out coral.
    for (int index = 0; const Phrase& color : kColors) {
        const std::string name(color.english);
        Switch(page, name, line(index), color, ButtonType::Radio)
            .On(kSwitchedOn, Program("Tint(\"pie\", " + name + ")"))
            .On(kSwitchedOff, Program("Tint(\"pie\", hairline)"))
            ->curState = index == 0;
        ++index;
    }
    Switch(page, "outline", line(3).Moved({0, 10}), {"Outline", "轮廓"}, ButtonType::CheckBox)
        .On(kSwitchedOn, Program(R"(SetProp("pie", "PenLineType", 3, TRUE))"))
        .On(kSwitchedOff, Program(R"(SetProp("pie", "PenLineType", 0, TRUE))"));
    // Angles are in radians here, and the missing slice stays 60 degrees wide. From the first
    // start at 30 degrees, a press gives 30 + 45 = 75 for the start and 75 - 60 = 15 for the end.
    // Both are set before the one UpdateChange, so that they take effect together.
    Switch(page, "turn", line(5).Inflated(-4, 0).Moved({-4, 0}), {"Turn", "旋转"}, ButtonType::Push)
        .OnRelease(Program(R"(
GetProp("pie", "StartAng", angle)
angle = angle + PI / 4
IF angle > 2 * PI THEN angle = angle - 2 * PI
SetProp("pie", "StartAng", angle, FALSE)
SetProp("pie", "EndAng", angle - PI / 3, FALSE)
UpdateChange())"));
}

enum class DragRange : int32_t { Rectangle = 1, Path = 2 };

// A rectangle is given as its corner and its size.
DragAndDROP& MakeDraggable(ObjectSCRIPT& script, DragRange range, const std::vector<Point>& points) {
    script.cursorIndex = kMoveCursor;
    // The script owns the new settings, and an earlier set would be destroyed here. The returned
    // reference lets the caller add its feedback, and is valid only while the script keeps this
    // object.
    DragAndDROP& drag = *(script.dragDrop = std::make_unique<DragAndDROP>());
    drag.rangeMode = static_cast<int32_t>(range);
    drag.moveRange = MovePath(points, range == DragRange::Path);
    return drag;
}

void AddPuzzle(PageBuilder page) {
    constexpr Size kPiece{42, 42};
    const Rect room = Card(page, Cell(3, 0, 3, 3), {"Drag and drop", "拖放"});
    const Rect table = Top(room, 150), range = table.Inflated(-24, -24);
    // The upper row holds the pieces and the lower one their places. The rows are 150 / 2 = 75
    // apart, well beyond the 28 at which Drop snaps, and no piece starts above its own place.
    const auto spot = [&](int column, int row) { return Row(Column(table, column, 3), row, 2).Center(); };
    const auto place = [](auto shape) { shape.Pen(kMist, 2).Brush(kWhite); };
    // The parameter is generic because ellipse, rectangle and polygon come in builders of
    // different types. Each piece passes its own name to Drop, so one script function serves them
    // all.
    const auto piece = [&](auto shape, Color color) {
        MakeDraggable(shape.NoPen().Brush(color).Script(), DragRange::Rectangle,
                      {range.TopLeft(), {range.Width(), range.Height()}})
            .dropFeedback = Feedback(Call("Drop", {shape.Node().name}));
    };
    Block(page, {}, table, kPaper);
    // The places are added before the pieces, so that a piece lies over its place and not under
    // it.
    place(page.Polygon("star place", StarPoints(spot(0, 1), 26)));
    place(page.Ellipse("disc place", Around(spot(1, 1), kPiece)));
    place(page.Rectangle("square place", Around(spot(2, 1), kPiece)));
    Label(page, Bottom(room, 16), "Put each in its place. 各就各位。", kNote, "verdict");
    piece(page.Ellipse("disc", Around(spot(0, 0), kPiece)), kCoral);
    piece(page.Rectangle("square", Around(spot(1, 0), kPiece)), kTeal);
    piece(page.Polygon("star", StarPoints(spot(2, 0), 26)), kGold);
}

void AddCondition(PageBuilder page) {
    const Rect room = Card(page, Cell(0, 3, 3, 2), {"Conditions", "条件"});
    const Rect controls = Top(room, 32).Moved({0, 6});
    // Brings the variable into line with what the page shows at first: the box is not ticked and
    // the bell has the hairline colour. Without it, a value from an earlier visit could leave the
    // grey bell answering.
    page.OnTime(0, 0, Program("unlocked = FALSE"));
    Switch(page, "unlock", Column(controls, 0, 2), {"Unlock", "解锁"}, ButtonType::CheckBox)
        .On(kSwitchedOn, Program("unlocked = TRUE\nTint(\"bell\", teal)"))
        .On(kSwitchedOff, Program("unlocked = FALSE\nTint(\"bell\", hairline)"));
    FlatButton(page, "bell", Column(controls, 1, 2, 14), {"Ring", "响铃"}, PlaySound("chime.wav"))
        .Brush(kHairline)
        .Script()
        .interActCondition = "unlocked";
    Label(page, Bottom(room, 36), "The button answers only while unlocked.\n只有解锁之后，按钮才会响应。",
          kNote);
}

void AddSlider(PageBuilder page) {
    const Rect room = Card(page, Cell(3, 3, 3, 2), {"Along a path", "沿路径拖动"});
    const Point start{room.left + 12, room.top + 44};
    const std::vector<Point> path{start, start + Point{56, -70}, start + Point{168, 60},
                                  start + Point{224, -16}};
    page.PolyLine("track", path, true).Pen(kHairline, 4);
    Label(page, Bottom(room, 16), "Drag the bead. 拖动圆珠。", kNote, "share");
    const auto bead = page.Ellipse("bead", Around(start, {22, 22})).NoPen().Brush(kCoral);
    // The share is measured across, not along the curve: a bead 56 to the right of the start is at
    // 100 * 56 / 224 = 25 %. The script takes the ends from nodes 1 and 4 of "track", so the 4
    // must follow if the path gets more points.
    MakeDraggable(bead.Script(), DragRange::Path, path).dragFeedback = Feedback(Program(R"(
GetPolyNode("track", 1, first%, y%, smooth%)
GetPolyNode("track", 4, last%, y, smooth)
GetCenterPos("bead", x%, y)
Write("share", Str(100 * (x - first) / (last - first)) + " %"))"));
}

void AddCursors(PageBuilder page) {
    constexpr std::pair<std::string_view, int32_t> kCursors[] = {
        {"Hand", 1}, {"Cross", 2}, {"Text", 3}, {"Wait", 4}, {"Move", 5}, {"Zoom", 7}, {"Back", 8}, {"On", 9},
    };
    const Rect card = Cell(0, 5, 6, 1);
    const Rect room = Card(page, card, {"Cursors", {}});
    Label(page, Bottom(room, 18), "光标", {.ink = kMuted});
    const Rect strip{room.left + 70, card.top + 14, room.right, card.bottom - 14};
    for (int index = 0; const auto& [name, cursor] : kCursors) {
        const TextFrame tile = Plate(page, name, Column(strip, index++, std::size(kCursors), 6), name,
                                     {.alignment = LineAlignment::Centred}, kPaper);
        MakeClickable(tile, kGold, Program({}));
        // Set after MakeClickable, so that the tile's own cursor has the last word. The empty
        // program above means that a click does nothing; the tile only needs to react to the
        // cursor.
        tile.Cursor(cursor);
    }
}

void FillIn(PageBuilder page) {
    AddButtons(page);
    AddCondition(page);
    AddSlider(page);
    AddCursors(page);
    AddPuzzle(page);
}

}  // namespace

Chapter InteractionChapter() {
    return {{"Interaction", "交互"}, {"Buttons, dragging, cursors", "按钮、拖放与光标"}, FillIn, kScript};
}

}  // namespace sample_title
