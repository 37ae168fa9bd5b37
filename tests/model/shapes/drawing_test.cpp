// The shapes on pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/device/screen.h"
#include "draw/device/win_dc.h"
#include "drivers/picture_drivers.h"
#include "platform/files/path.h"
#include "platform/resources/resource_library.h"
#include "platform/ui/headless/headless_display.h"
#include "support/files.h"
#include "support/png.h"
#include "title_builder/title_builder.h"

namespace {

using namespace title_builder;
using platform::Bitmap, platform::kBlack, platform::kGray, platform::kLightGray, platform::kWhite;

// No shape here uses this colour for its pen or brush, so a probe that finds it shows that nothing
// was painted there.
constexpr Color kGround{250, 240, 200};
// The box is 80 by 60 pixels with its centre at (60, 50), and leaves 20 pixels on each side of the
// cell for wide pens and arrowheads.
constexpr Rect kBox{20, 20, 100, 80};
constexpr Size kCell{120, 100};
constexpr int kButtonGlyphsId = 14;

// On a bitmap of true colour, or of the screen's kind.
Bitmap Render(const std::function<void(WinDC&)>& draw, Size size = kCell, bool likeScreen = false) {
    // Only a bitmap made for the screen follows SetScreenDepth; the other stays in true colour and
    // serves as the reference.
    Bitmap bitmap = (likeScreen ? Bitmap::CreateForScreen(size) : Bitmap::Create(size)).value();
    // The device draws into the bitmap through this pointer, so the bitmap is declared first and
    // outlives it.
    const auto device = dcCreateMemoryDC(&bitmap);
    device->GetCanvas().FillRect(bitmap.Bounds(), kGround);
    draw(*device);
    return bitmap;
}

// Calls Draw directly and so leaves out any bitmaps that Paint keeps. The other ways of drawing
// are measured against this one.
Bitmap Drawn(DrawOBJ& shape) {
    return Render([&](WinDC& device) { shape.Draw(device, DrawPass::Color, EditMarks::Hidden); });
}

// As the player puts cached objects down.
Bitmap DrawnThroughBitmaps(DrawOBJ& shape) {
    // The bitmaps cover the invalid rectangle, which is larger than the box when the pen is wide.
    // The source rectangle has the same extent, so each pixel is copied one to one.
    const MaskedImage look = shape.CreateMaskBitmaps(EditMarks::Hidden);
    const Rect area = shape.GetInvalidRect();
    return Render([&](WinDC& device) {
        imgBlit(device.GetCanvas(), area, {look.image, look.mask}, Rect::Of(area.Extent()),
                Stretching::Never);
    });
}

// The bounds of the pixels in which two pictures differ.
Rect Difference(const Bitmap& a, const Bitmap& b) {
    // Stays empty when the pictures are equal. Each differing pixel adds a rectangle of 1 by 1:
    // differences at (3, 4) and (6, 5) alone give {3, 4, 7, 6}, with right and bottom exclusive.
    // The loops run over the size of a, so b must be at least as large.
    Rect bounds;
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) {
            if (a.Pixel({x, y}) != b.Pixel({x, y})) bounds = bounds.United(Rect::At({x, y}, {1, 1}));
        }
    }
    return bounds;
}

// Compares with a bare ground of the default size, so the picture must be one cell large. A pixel
// painted in the ground's own colour does not count as ink.
Rect Inked(const Bitmap& picture) {
    return Difference(picture, Render([](WinDC&) {}));
}

// Spells out left, top, right and bottom, so that a failed comparison prints four numbers.
// Text({}) stands for "no difference".
std::string Text(const Rect& r) {
    return testing::PrintToString(std::array{r.left, r.top, r.right, r.bottom});
}

using Probes = std::vector<std::pair<Point, Color>>;

void ExpectPixels(const Bitmap& picture, const Probes& probes) {
    for (const auto& [at, color] : probes)
        EXPECT_EQ(picture.Pixel(at).Rgb(), color.Rgb()) << at.x << ',' << at.y;
}

// Each test gets a new fixture, and so an empty page and folder. The glyph strip, the picture
// cache and the screen depth are global and outlive it; the constructor loads the strip anew
// because one test replaces it.
struct Drawing : testing::Test {
    Drawing() {
        // The library is chosen before the glyph strip is loaded from it by number. The display is
        // a member, and so exists before this body runs.
        platform::UseResourceLibrary("run_eng.dll");
        gdiInitScreen();
        InstallPictureDrivers();
        buttonGlyphStrip = platform::LoadBitmap(kButtonGlyphsId).value();
        // The pictures are named without a folder, so the title's main folder must be the one that
        // receives four.bmp.
        title.Script().mainDir = platform::SystemPath(folder.Path().string());

        // 2 x 2 pixels, from the bottom row up: blue, white; red, green.
        ByteWriter bmp;
        // The headers take 14 + 40 = 54 bytes, which is also the offset of the pixels, and four
        // pixels of 4 bytes bring the file to 70. The positive height means that the bottom row
        // comes first. At 32 bits a row needs no padding.
        bmp.Text("BM").U32(70).U32(0).U32(54).U32(40).I32(2).I32(2).U16(1).U16(32).Zeros(24);
        // Written with the low byte first, 0xRRGGBB becomes the blue, green, red, zero that the
        // format wants.
        for (const Color color : {kBlue, kWhite, kRed, kGreen}) bmp.U32(color.Rgb());
        WriteHostFile(folder / "four.bmp", bmp.View());
    }
    // The cache would otherwise carry pictures into the next test, whose four.bmp lies in another
    // folder.
    ~Drawing() override { pictureCache.Clear(); }

    // Runs setUp before LoadImage, so that settings such as transparent are already in place when
    // the picture is loaded.
    ObjectBuilder<ShapeIMAGE> Picture(const std::function<void(ShapeIMAGE&)>& setUp) {
        return page.Image("image", kBox, "four.bmp").With(setUp).With([&](ShapeIMAGE& image) {
            image.LoadImage(title.Document());
        });
    }

    // One of each outlined shape, in a cell.
    void AddOutlinedShapes(int32_t lineType, FillKind kind) {
        // The corners lie on the middle of the box's sides, which leaves the corners of the box
        // bare for probes.
        const std::vector<Point> kite = {{20, 50}, {60, 20}, {100, 50}, {60, 80}};
        // The builders have different types, hence the generic lambda. Shapes without a fill, for
        // which GetFill gives null, get only the pen.
        const auto styled = [&](auto object) {
            object.Pen(kBlue, lineType);
            if (object->GetFill()) object.Fill(kind, kRed, kYellow);
        };
        styled(page.Rectangle("rectangle", kBox));
        styled(page.RoundRect("round", kBox, 30));
        styled(page.Ellipse("ellipse", kBox));
        // Angles are degrees, anticlockwise from the right. The pie sweeps 270 degrees from 30 to
        // 300 and leaves a gap at the lower right; the arc sweeps 290 degrees from 270 through 0
        // to 200 and leaves one at the lower left.
        styled(page.Pie("pie", kBox, 30, 300));
        styled(page.Arc("arc", kBox, 270, 200));
        styled(page.Line("line", {24, 76}, {96, 24}, LineEnd::AtBoth));
        styled(page.PolyLine("polyline", kite, true).With([](auto& shape) { shape.end = LineEnd::AtLast; }));
        styled(page.Polygon("polygon", kite));
        styled(page.Polygon("blob", kite, true));
    }

    void AddOtherObjects() {
        page.Frame("frame", kBox);
        // Widths are in eighths of a pixel, so 32 makes each of the two rings 4 pixels wide.
        page.Frame("sunken", kBox).With([](ObjectFRAME& frame) {
            frame.style = 1;
            frame.hasBorder = 0;
            frame.outerWidth = frame.innerWidth = 32;
        });
        page.Button("check", kBox, "Check", ButtonType::CheckBox).Pen(kYellow);
        page.Button("radio", kBox, "单选", ButtonType::Radio)->curState = 1;
        // The same picture three times: stretched to the box, with its see-through colour, and in
        // its own size.
        Picture([](ShapeIMAGE&) {});
        Picture([](ShapeIMAGE& image) { image.transparent = 1; });
        Picture([](ShapeIMAGE& image) { image.dispAttr = 0; });
        // The animation names no clip, so it is handed its picture directly.
        page.Animation("animation", kBox, "")->image = shapeLoadImageFile("four.bmp", title.Document());
        // The members together span kBox and overlap between x 50 and 70, so a wrong order of
        // drawing would show.
        auto group = page.Group("group");
        group.Members().Ellipse("", {20, 20, 70, 70}).Fill(FillKind::Radial, kBlue, kWhite);
        group.Members().Rectangle("", {50, 50, 100, 80}).Brush(kGreen);
    }

    // Members are built in this order and destroyed in reverse: the display outlives everything
    // that draws, and the page comes from the title above it.
    platform::HeadlessDisplay display;
    TempFolder folder;
    TitleBuilder title;
    PageBuilder page = title.Page("page");
};

TEST_F(Drawing, ShapesAreFilledAndOutlinedInTheirColors) {
    // The wide pen straddles the edge: at the rectangle's left it covers x 19 to 21, so 18 is bare
    // and 22 already shows the fill.
    AddOutlinedShapes(3, FillKind::Solid);
    const std::pair<std::string, Probes> cases[] = {
        {"rectangle",
         {{{60, 50}, kRed}, {{19, 19}, kBlue}, {{101, 81}, kBlue}, {{22, 22}, kRed}, {{18, 50}, kGround}}},
        {"round", {{{60, 50}, kRed}, {{60, 20}, kBlue}, {{24, 24}, kBlue}, {{20, 20}, kGround}}},
        {"ellipse", {{{60, 50}, kRed}, {{20, 50}, kBlue}, {{60, 79}, kBlue}, {{27, 25}, kGround}}},
        {"pie",
         {{{40, 50}, kRed}, {{70, 30}, kRed}, {{60, 50}, kBlue}, {{20, 50}, kBlue}, {{85, 58}, kGround}}},
        {"arc", {{{60, 50}, kGround}, {{100, 50}, kBlue}, {{60, 20}, kBlue}, {{32, 71}, kGround}}},
        {"line", {{{60, 50}, kBlue}, {{100, 21}, kBlue}, {{20, 79}, kBlue}, {{60, 40}, kGround}}},
        {"polyline", {{{22, 49}, kBlue}, {{60, 20}, kGround}, {{55, 84}, kBlue}, {{40, 65}, kGround}}},
        {"polygon", {{{60, 50}, kRed}, {{40, 65}, kBlue}, {{60, 20}, kBlue}, {{25, 25}, kGround}}},
        {"blob", {{{60, 50}, kRed}, {{40, 65}, kBlue}, {{60, 22}, kGround}}},
    };
    // The names tie the probes to the nodes that AddOutlinedShapes makes, so a shape renamed there
    // must be renamed here.
    for (const auto& [name, probes] : cases) {
        SCOPED_TRACE(name);
        ExpectPixels(Drawn(*page.Node().FindChild(name)->GetDrawOBJ()), probes);
    }
}

TEST_F(Drawing, AFrameIsRingsOfLightAndShade) {
    // The second colour is the one the rings are derived from. The light ring adds 128 to each
    // channel and stops at 255, so {200, 100, 0} gives {255, 228, 128}; the dark one halves them
    // to {100, 50, 0}.
    auto frame = page.Frame("", kBox).Fill(FillKind::Solid, kGreen, {200, 100, 0});
    // Below the border row at y 20 the rings take rows 21 to 24, 25 to 28 and 29 to 32, and the
    // fill starts at 33. On the right they run inwards from x 98, with light and dark exchanged.
    frame->outerWidth = frame->midWidth = frame->innerWidth = ToEighths(4);
    constexpr Color kLight{255, 228, 128}, kMiddle{200, 100, 0}, kDark{100, 50, 0};
    ExpectPixels(Drawn(*frame), {{{60, 20}, kBlack},
                                 {{60, 22}, kLight},
                                 {{60, 26}, kMiddle},
                                 {{60, 30}, kDark},
                                 {{60, 50}, kGreen},
                                 {{89, 50}, kLight},
                                 {{97, 50}, kDark},
                                 {{99, 50}, kBlack}});
    frame->style = 1;
    // Style 1 exchanges light and shade. The huge width is cut to what the box holds, so the outer
    // ring fills it: dark above the middle row 50, light below.
    frame->outerWidth = INT32_MAX;
    ExpectPixels(Drawn(*frame), {{{60, 22}, kDark}, {{60, 45}, kDark}, {{60, 55}, kLight}});
    frame->hasBorder = 0;
    // Without its border the frame still paints the whole box and nothing outside it.
    EXPECT_EQ(Text(Inked(Drawn(*frame))), Text(kBox));
}

TEST_F(Drawing, APushButtonSinksAndShowsACaptionThatFits) {
    auto button = page.Button("", kBox, "");
    const Bitmap blank = Drawn(*button);
    // The black border leaves out the corner pixels. The highlight at the top left and the shadow
    // at the bottom right lie just inside it.
    ExpectPixels(blank, {{{20, 20}, kGround},
                         {{21, 20}, kBlack},
                         {{22, 22}, kWhite},
                         {{23, 23}, kLightGray},
                         {{97, 77}, kGray},
                         {{99, 78}, kBlack},
                         {{99, 79}, kGround}});
    // Forty wide letters cannot fit into 80 pixels. Such a caption is dropped as a whole, not cut,
    // so the button equals the blank one.
    button->caption = std::string(40, 'W');
    EXPECT_EQ(Drawn(*button), blank);

    button->caption = Gbk("确定");
    // What differs from the blank button is the ink of the caption, whose middle may lie up to 2
    // pixels off the box's.
    const Rect up = Difference(Drawn(*button), blank);
    EXPECT_NEAR(up.Center().x, 60, 2);
    EXPECT_NEAR(up.Center().y, 50, 2);

    // Pressing exchanges highlight and shadow and moves the caption one pixel right and down. The
    // blank pressed button is drawn after the captioned one, and their difference is the caption
    // alone.
    button->curState = 1;
    const Bitmap down = Drawn(*button);
    ExpectPixels(down, {{{22, 22}, kGray}, {{97, 77}, kLightGray}});
    button->caption = "";
    EXPECT_EQ(Difference(down, Drawn(*button)), up.Moved({1, 1}));
}

TEST_F(Drawing, GlyphButtonsTakeTheCellOfTheirTypeAndState) {
    // Four cells of 16 by 16 in plain colours replace the real glyphs, so that one probe tells
    // which cell was taken.
    buttonGlyphStrip = Bitmap::Create({64, 32}).value();
    const Color cells[] = {kRed, kGreen, kBlue, kYellow};
    for (int i = 0; i < 4; ++i)
        platform::Canvas(buttonGlyphStrip).FillRect(Rect::At({16 * i, 0}, {16, 16}), cells[i]);
    for (int i = 0; i < 4; ++i) {
        // Check boxes take cells 0 and 1, radio buttons 2 and 3, the second of each pair when
        // curState is 1. For i = 3, a radio button that is on, that is the yellow cell at x 48.
        // The box is 12 pixels high and the glyph must not reach below it.
        auto button =
            page.Button("", {20, 20, 100, 32}, "", i < 2 ? ButtonType::CheckBox : ButtonType::Radio);
        button->curState = i % 2;
        EXPECT_EQ(Inked(Drawn(*button)), (Rect{20, 20, 36, 32}));
        ExpectPixels(Drawn(*button), {{{25, 25}, cells[i]}});
    }
    // A type outside the known ones paints nothing, not even its caption.
    EXPECT_EQ(Inked(Drawn(*page.Button("", kBox, "x", ButtonType{3}))), Rect{});
}

TEST_F(Drawing, ImagesAreStretchedKeyedAndShared) {
    auto stretched = Picture([](ShapeIMAGE&) {});
    // Each pixel of the file grows to about 40 by 30, so the probes near the corners of the box
    // find one colour each.
    ExpectPixels(Drawn(*stretched),
                 {{{21, 21}, kRed}, {{98, 21}, kGreen}, {{21, 78}, kBlue}, {{98, 78}, kWhite}});
    // Loading the same name again and copying the object both end up with the same picture instead
    // of a second one.
    EXPECT_EQ(Picture([](ShapeIMAGE&) {})->image, stretched->image);
    EXPECT_EQ(CopyOfObject(*stretched)->image, stretched->image);
    ExpectPixels(Drawn(*Picture([](ShapeIMAGE& image) { image.transparent = 1; })),
                 {{{21, 21}, kRed}, {{98, 78}, kGround}});
    EXPECT_EQ(Inked(Drawn(*Picture([](ShapeIMAGE& image) { image.dispAttr = 0; }))), (Rect{20, 20, 22, 22}));

    // LoadImages must pass through both groups to reach the button. The button then shows its
    // picture in its own 2 by 2 pixels, without a face behind it.
    auto group = page.Group("");
    auto button = group.Members().Group("").Members().Button("", kBox, "");
    button->useImage = 1;
    button->upImageFile = "four.bmp";
    group->LoadImages(title.Document());
    ExpectPixels(Drawn(*group), {{{20, 20}, kRed}, {{22, 22}, kGround}});
}

TEST_F(Drawing, TheCachedMaskAndImageLookLikeDirectDrawing) {
    // Eighteen sets share the same nine names, which is why the trace below adds the line type.
    for (const int32_t lineType : {0, 1, 2, 3, 4, 5}) {
        for (const FillKind kind : {FillKind::None, FillKind::Solid, FillKind::Conical})
            AddOutlinedShapes(lineType, kind);
    }
    AddOtherObjects();
    for (const ObjectNODE& node : page.Node().Children()) {
        DrawOBJ& shape = *node.GetDrawOBJ();
        SCOPED_TRACE(node.name + ", line type " + std::to_string(shape.penLineType));
        const Bitmap direct = Drawn(shape);
        // In its own bitmaps a shape lies moved by whole pixels, and so has the same pixels, moved.
        EXPECT_EQ(Text(Difference(DrawnThroughBitmaps(shape), direct)), Text({}));
        // Paint may go through bitmaps that the object keeps, and must not be told from direct
        // drawing either.
        const Bitmap painted = Render([&](WinDC& device) { shape.Paint(device, EditMarks::Hidden); });
        EXPECT_EQ(Text(Difference(painted, direct)), Text({}));
    }
}

TEST_F(Drawing, FillsOfUnknownKindsOrPatternsPaintNothing) {
    const struct {
        FillKind kind;
        int32_t patternNo = 0;
    } cases[] = {
        {FillKind{9}}, {FillKind{-1}}, {FillKind{1 << 20}}, {FillKind::Pattern, 45}, {FillKind::Pattern, -1}};
    // Such values can only come from damaged data. The centre must keep the ground both when drawn
    // directly and when painted.
    for (const auto& c : cases) {
        auto shape = page.Rectangle("", kBox).Fill(c.kind, kRed, kYellow);
        shape->GetFill()->patternNo = c.patternNo;
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << ", pattern " << c.patternNo);
        ExpectPixels(Drawn(*shape), {{{60, 50}, kGround}});
        ExpectPixels(Render([&](WinDC& device) { shape->Paint(device, EditMarks::Hidden); }),
                     {{{60, 50}, kGround}});
    }
}

TEST_F(Drawing, ScreensOfFewerColorsGetTheSameShapes) {
    AddOutlinedShapes(2, FillKind::Solid);
    for (const ObjectNODE& node : page.Node().Children()) {
        DrawOBJ& shape = *node.GetDrawOBJ();
        // Black and white exist at each depth down to one bit, so the cached pictures can be
        // compared exactly with the true-colour drawing.
        shape.SetPenColor(kBlack.Bgr());
        shape.SetBrushColor1(kWhite.Bgr());
        const Bitmap direct = Drawn(shape);
        // The depth is global. The list ends with 32, which leaves the screen at true colour for
        // the next shape.
        for (const int depth : {1, 4, 8, 24, 32}) {
            platform::SetScreenDepth(depth);
            EXPECT_EQ(Text(Difference(DrawnThroughBitmaps(shape), direct)), Text({})) << node.name << depth;
        }
    }
}

TEST_F(Drawing, PaintKeepsItsBitmapsUntilTheLookChanges) {
    // Both ends of the gradient have one colour, so the centre has it wherever it lies in the
    // gradient.
    auto shape = page.Ellipse("", kBox).Fill(FillKind::Linear, kRed, kRed);
    const auto centre = [&] {
        return Render([&](WinDC& device) { shape->Paint(device, EditMarks::Hidden); }).Pixel({60, 50}).Rgb();
    };
    EXPECT_EQ(centre(), kRed.Rgb());
    // Writing the fields directly does not tell the shape that its look has changed, and a move as
    // a whole keeps its bitmaps. The centre therefore stays red, although the brush is already
    // blue.
    shape->brushColor1 = shape->brushColor2 = kBlue.Bgr();
    shape->Offset({5, 5});
    EXPECT_EQ(centre(), kRed.Rgb());
    // Dragging the lower right corner changes the size, so the bitmaps are made anew and the blue
    // set above appears.
    shape->MoveHandle(4, {1, 1});
    EXPECT_EQ(centre(), kBlue.Rgb());
    shape.Fill(FillKind::Linear, kGreen, kGreen);
    EXPECT_EQ(centre(), kGreen.Rgb());
}

TEST_F(Drawing, ATrackerIsTheOutlineThatTheMoveWillGive) {
    AddOutlinedShapes(1, FillKind::None);
    for (const ObjectNODE& node : page.Node().Children()) {
        if (node.name == "arc") continue;  // is tracked as its whole sector
        DrawOBJ& shape = *node.GetDrawOBJ();
        // The tracker shows no arrowheads, so they are taken off before the outlines are compared.
        shape.SetLineEnd(LineEnd::None);
        // Draws the shape as it is at the time of the call, so it must run after the move. It
        // compares the bounds of the ink, not each pixel.
        const auto expectAfter = [&](const Bitmap& tracker) {
            EXPECT_EQ(Text(Inked(tracker)), Text(Inked(Drawn(shape)))) << node.name;
        };
        const Bitmap moved = Render([&](WinDC& device) {
            shape.DrawMoveTracker(device, {5, -5}, false, WriteMode::Copy);
        });
        shape.Offset({5, -5});
        expectAfter(moved);
        // Handle 2 is a corner of a box; the last one is the special handle where a shape has one,
        // such as the rounding or the end angle. The second drag starts from the result of the
        // first.
        for (const int handle : {2, shape.GetHandleCount()}) {
            // The tracker takes the raw mouse move, while MoveHandle needs it constrained first.
            // Equal bounds show that both arrive at the same place.
            const Bitmap dragged = Render([&](WinDC& device) { shape.DrawTracker(device, handle, {-8, 6}); });
            shape.MoveHandle(handle, shape.ConstrainHandleMove(handle, {-8, 6}));
            expectAfter(dragged);
        }
    }
}

TEST_F(Drawing, TheActiveHandleIsASquareAndTheOthersRings) {
    // Handles invert what lies below them: {250, 240, 200} becomes {5, 15, 55}.
    const Color inverted = Color::FromRgb(~kGround.Rgb());
    ExpectPixels(Render([&](WinDC& device) {
                     // The active handle is filled and reaches two pixels from its point, here x
                     // 18 to 22. The other one is bare at (51, 51) and has its ring at (52, 52).
                     page.Line("", {20, 20}, {50, 50})->DrawHandles(device, 1);
                 }),
                 {{{20, 20}, inverted},
                  {{22, 22}, inverted},
                  {{23, 22}, kGround},
                  {{51, 51}, kGround},
                  {{52, 52}, inverted}});
}

TEST_F(Drawing, AbsurdNumbersDoNoHarm) {
    AddOutlinedShapes(1, FillKind::Square);
    AddOtherObjects();
    page.Button("push", kBox, "Push");
    page.Sound("sound", "a.wav");
    page.PolyLine("dot", {{1, 1}});
    for (const ObjectNODE& node : page.Node().Children()) {
        // None of these values fits into 32 bits, and NaN also fails each comparison. A fresh copy
        // for each keeps one value's effects from the next.
        for (const double absurd : {-1e30, 1e30, std::nan("")}) {
            const auto copy = node.CloneObject();
            DrawOBJ& shape = *copy->GetDrawOBJ();
            shape.ForEachProp([&](const PropertyROW& row) {
                // The far side gets the opposite sign, so the box is as wide as can be for -1e30
                // and reversed for 1e30.
                const bool farSide = row.Name() == "_Right" || row.Name() == "_Bottom" || row.Name() == "_X2";
                shape.SetPropDouble(row.Name(), farSide ? -absurd : absurd);
            });
            // INT32_MIN / -1 is 2147483648, one more than 32 bits hold, and the first factor
            // overflows nearly any coordinate.
            shape.ScaleAbout({{50, 50}, {INT32_MAX, 1}, {INT32_MIN, -1}});
            // Handles count from 1 and the pie's end at 10, so this also tries numbers on both
            // sides of the range.
            for (int handle = -1; handle < 12; ++handle)
                shape.MoveHandle(handle, shape.ConstrainHandleMove(handle, {-1, -1}));
            shape.IntersectsRect({0, 0, 1, 1});
            Render([&](WinDC& device) { shape.Paint(device, EditMarks::Hidden); });
            // NaN compares false, so only 1e30 gets here. For a box of that size CreateMaskBitmaps
            // must give back empty bitmaps.
            if (absurd > 0 && copy->ItemAs<ShapeRECT>()) {
                EXPECT_TRUE(shape.CreateMaskBitmaps(EditMarks::Hidden).Empty()) << node.name;
            }
        }
    }
}

TEST_F(Drawing, ContactSheet) {
    AddOutlinedShapes(1, FillKind::Solid);
    AddOutlinedShapes(3, FillKind::Linear);
    AddOutlinedShapes(5, FillKind::Pattern);
    AddOtherObjects();
    page.Button("", {20, 35, 100, 65}, "OK 确定");
    page.Button("", {20, 35, 100, 65}, "Down").Pen(kRed)->curState = 1;
    page.Sound("", "bell.wav")->Offset({10, 40});

    // Nine columns, one for each outlined shape, give each set its own row. The 39 objects need
    // five rows.
    constexpr int kColumns = 9;
    const Size size{kColumns * kCell.width, 5 * kCell.height};
    for (const int depth : {32, 8, 4, 1}) {
        platform::SetScreenDepth(depth);
        const Bitmap sheet = Render(
            [&](WinDC& device) {
                int cell = 0;
                for (const ObjectNODE& node : page.Node().Children()) {
                    // Cell 12 is in column 12 % 9 = 3 and row 12 / 9 = 1, and so goes to (360,
                    // 100). The division has to come before the multiplication.
                    const Point corner{cell % kColumns * kCell.width, cell / kColumns * kCell.height};
                    // Each object is drawn on a bitmap of its own, so nothing spills into a
                    // neighbour and Inked can judge it alone.
                    const Bitmap picture = Render(
                        [&](WinDC& cellDevice) {
                            node.GetDrawOBJ()->Draw(cellDevice, DrawPass::Color, EditMarks::Hidden);
                        },
                        kCell, true);
                    EXPECT_FALSE(Inked(picture).Empty()) << cell << " on " << depth;
                    device.GetCanvas().Blit(Rect::At(corner, kCell), picture);
                    ++cell;
                }
            },
            size, true);
        SaveSheet(depth == 32 ? "shapes" : "shapes_" + std::to_string(depth), sheet);
    }
    // The loop ends at one bit, and the depth would stay so for the tests that follow.
    platform::SetScreenDepth(32);
}

}  // namespace
