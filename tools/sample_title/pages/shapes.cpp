// Every kind of shape and fill, and pictures.
#include "draw/picture/picture_file.h"
#include "sample_title/tour.h"

namespace sample_title {
namespace {

constexpr int32_t kCaptionHeight = 16;

// Lays samples side by side, each over its caption.
class Shelf {
public:
    Shelf(PageBuilder page, const Rect& room, int places) : page_(page), room_(room), places_(places) {}

    // Hands out the columns from left to right, so the order of calls is the order on the page.
    // The caption takes the lowest 16 pixels of the column, moved 4 down, and the sample is
    // centred in what is left above it. The Size is used as given and is not fitted to the column.
    Rect Next(const Text& caption, Size size) {
        Rect place = Column(room_, used_++, places_);
        Label(page_, Bottom(place, kCaptionHeight).Moved({0, 4}), caption, kCaption);
        // Cut only after the label is placed, because Bottom needs the full column.
        place.bottom -= kCaptionHeight;
        return Around(place.Center(), size);
    }

private:
    PageBuilder page_;
    Rect room_;
    int places_;
    // Index of the next free column. Nothing checks it against places_, so the number given to the
    // constructor must cover all calls of Next.
    int used_ = 0;
};

void AddShapes(PageBuilder page) {
    constexpr Size kSize{56, 56};
    // The 7 is the number of Next calls below; a further sample needs a larger number here.
    Shelf shelf(page, Card(page, Cell(0, 0, 6, 2), {"Shapes and lines", "图形与线条"}), 7);
    page.RoundRect({}, shelf.Next("Box 矩形", kSize), 12).NoPen().Brush(kTeal);
    page.Ellipse({}, shelf.Next("Ellipse 椭圆", kSize)).NoPen().Brush(kCoral);

    // Kept in a variable because both sectors need the same box, and a second Next would move on
    // to another column.
    const Rect pie = shelf.Next("Pie 扇形", kSize);
    // The two sectors make up a full circle, 90 to 360 and 0 to 90 degrees. The smaller one is
    // moved 4 right and 4 up, so it stands apart from the rest.
    page.Pie({}, pie, 90, 360).NoPen().Brush(kNavy);
    page.Pie({}, pie.Moved({4, -4}), 0, 90).NoPen().Brush(kGold);

    const Rect arc = shelf.Next("Arc 弧线", kSize);
    page.Arc({}, arc.Inflated(-2, -2), -45, 225).Pen(kTeal, 4).Fill(FillKind::None);
    page.Arc({}, arc.Inflated(-12, -12), -45, 225).Pen(kGold, 4).Fill(FillKind::None);

    page.Polygon({}, StarPoints(shelf.Next("Star 多边形", kSize).Center() + Point{0, 3}, 32))
        .NoPen()
        .Brush(kGold);

    const Point curve = shelf.Next("Curve 曲线", kSize).TopLeft();
    // The first and last points lie inside the 56-pixel box, while the middle two lie above and
    // below it, at -24 and 80. The final true sets the curve flag of all four.
    page.PolyLine({},
                  {curve + Point{0, 54}, curve + Point{12, -24}, curve + Point{44, 80}, curve + Point{56, 2}},
                  true)
        .Pen(kCoral, 3);

    const Rect arrows = shelf.Next("Arrow 箭头", kSize);
    page.Line({}, {arrows.left, arrows.top + 14}, {arrows.right, arrows.top + 14}, LineEnd::AtLast)
        .Pen(kNavy, 2);
    page.Line({}, {arrows.left, arrows.top + 42}, {arrows.right, arrows.top + 42}, LineEnd::AtBoth)
        .Pen(kTeal, 2);
}

void AddFills(PageBuilder page) {
    constexpr int32_t kBricks = 23, kTile = 24;
    Shelf shelf(page, Card(page, Cell(0, 2, 6, 2), {"Fills", "填充"}), 7);
    // Places one filled square and returns its fill, so that the caller can set what Fill has no
    // parameter for. The shelf is captured by reference because each call has to advance the same
    // shelf.
    const auto swatch = [&](const Text& caption, FillKind kind, Color first, Color second = {}) {
        return page.Rectangle({}, shelf.Next(caption, {62, 62})).NoPen().Fill(kind, first, second)->GetFill();
    };
    swatch("Solid 单色", FillKind::Solid, kTeal);
    swatch("Pattern 图案", FillKind::Pattern, kPaper, kCoral)->patternNo = kBricks;
    // The angle of a fill is stored in units of kOneDegree, whereas Pie and Arc take plain
    // degrees.
    swatch("Linear 线性", FillKind::Linear, kCoral, kGold)->angle = 45 * kOneDegree;
    swatch("Radial 放射", FillKind::Radial, kGold, kNavy);
    swatch("Cone 锥形", FillKind::Conical, kTeal, kPaper);
    swatch("Square 方形", FillKind::Square, kCoral, kNavy);

    FillSTRUCT& tiles = *swatch("Tiles 贴图", FillKind::Picture, kTeal);
    tiles.name = "tile.pcx";
    tiles.imageType = static_cast<int32_t>(PictureType::Pcx);
    // A square is 62 wide and a tile 24, so two whole tiles and part of a third fit across.
    tiles.cell.w = tiles.cell.h = kTile;
}

void AddPictures(PageBuilder page) {
    constexpr Size kSize{120, 74};
    Shelf shelf(page, Card(page, Cell(0, 4, 6, 2), {"Pictures", "图片"}), 4);
    page.Image({}, shelf.Next("Bitmap 位图", kSize), "small.bmp");

    const Rect frame = shelf.Next("Framed 镶框", kSize);
    // The frame goes in first and the photograph, inset by 6, after it, which leaves a band of the
    // frame visible around the picture.
    page.Frame({}, frame).Fill(FillKind::Solid, kNavy, kGold)->hasBorder = 0;
    page.Image({}, frame.Inflated(-6, -6), "morning.jpg");

    const Rect sky = shelf.Next("Transparent 透明", kSize);
    page.Rectangle({}, sky).NoPen().Fill(FillKind::Linear, kNavy, kTeal);
    Balloon(page, {}, Around(sky.Center(), {48, 64}));

    const Rect oval = shelf.Next("In a shape 图形中", kSize);
    FillSTRUCT& fill = *page.Ellipse({}, oval).NoPen().Fill(FillKind::Picture)->GetFill();
    fill.name = "small.bmp";
    fill.imageType = static_cast<int32_t>(PictureType::Bmp);
    // One tile as large as the shape; a cell without a size would be tiles of one pixel.
    fill.cell.w = oval.Width();
    fill.cell.h = oval.Height();
}

// The cards share a grid six cells wide; each takes two rows, starting at rows 0, 2 and 4.
void FillIn(PageBuilder page) {
    AddShapes(page);
    AddFills(page);
    AddPictures(page);
}

}  // namespace

Chapter ShapesChapter() {
    return {{"Shapes", "图形"}, {"Shapes, fills and pictures", "图形、填充与图片"}, FillIn};
}

}  // namespace sample_title
