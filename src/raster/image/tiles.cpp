// Grids of tiles, each an image or a drawing.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "raster/device/mapping.h"
#include "raster/image/image_transfer.h"

namespace {

// Leaves room in 32 bits for the corners of the tiles around anything visible.
constexpr int64_t kLargestTile = 1 << 28;

// A 14-bit fraction of a tile's size; 0 unless it lies inside the tile.
int32_t PartOf(int32_t size, int32_t fraction) {
    // 8192 is half: for a tile of 100 it gives 50. 16384 would give 100, a whole tile, and so
    // counts as 0.
    const int32_t part = gkMulShift(size, fraction, 14);
    return part >= 0 && part < size ? part : 0;
}

// Never less than 1, since the grid divides by the lengths and steps by them. The upper limit wins
// over `atLeast`.
int32_t TileLength(int64_t length, int64_t atLeast) {
    return Wrap32(std::min(std::max({length, atLeast, int64_t{1}}), kLargestTile));
}

// An endless grid, of which ForEachTile visits the part that meets a box. Tile lengths must be at
// least 1. The origin need not lie in the box, or even near it.
struct TileGrid {
    Size tile;
    Point origin;  // Of the tile in row 0 and column 0.
    int32_t rowShift = 0;
    int32_t columnShift = 0;

    // With the origin counted from the corner of the area.
    static TileGrid Of(const TilePlacement& placement, Size tile) {
        return {tile,
                {PartOf(tile.width, placement.origin.x), PartOf(tile.height, placement.origin.y)},
                PartOf(tile.width, placement.rowOffset),
                PartOf(tile.height, placement.columnOffset)};
    }

    // Calls visit(Point) with the corner of each tile that meets the box.
    template <class Visit>
    void ForEachTile(const Box& box, Visit visit) const {
        if (columnShift == 0) return ForEachTileByRows(box, visit);
        // Shifted columns are walked as the shifted rows of a grid with x and y swapped, and each
        // corner is swapped back before the visit.
        const TileGrid transposed{{tile.height, tile.width}, {origin.y, origin.x}, columnShift};
        transposed.ForEachTileByRows({box.y1, box.x1, box.y2, box.x2}, [&](Point at) {
            visit(Point{at.y, at.x});
        });
    }

    template <class Visit>
    void ForEachTileByRows(const Box& box, Visit visit) const {
        // Rounding down matters for tiles before the origin. With the origin at 25, a height of 10
        // and a box from 10, the row is -2 and starts at 5; rounding towards zero would start at
        // 15 and leave a gap.
        int64_t row = FloorDiv(int64_t{box.y1} - origin.y, tile.height);
        for (int64_t y = origin.y + row * tile.height; y <= box.y2; y += tile.height, ++row) {
            const int64_t rowOrigin = origin.x + row * rowShift;
            // Starts at the last corner at or left of the box: with a box from 0, a row origin of
            // 30 and a width of 100, that is 0 - 70 = -70.
            for (int64_t x = box.x1 - FloorMod(box.x1 - rowOrigin, tile.width); x <= box.x2;
                 x += tile.width) {
                visit(SaturatedPoint(x, y));
            }
        }
    }
};

// How a turned page lies on the device.
struct PageTurn {
    bool transposed;
    bool mirrorX;  // The page starts at the right of the device.
    bool mirrorY;  // The page starts at the bottom.

    static PageTurn Of(PageOrientation orientation) {
        // In the order of PageOrientation, which is the index.
        constexpr PageTurn kTurns[] = {
            {false, false, false}, {true, true, false}, {false, true, true}, {true, false, true}};
        return kTurns[static_cast<size_t>(orientation) % std::size(kTurns)];
    }

    Point CornerOf(const Box& area) const {
        return {mirrorX ? area.x2 : area.x1, mirrorY ? area.y2 : area.y1};
    }

    // From the page, whose origin is that corner, to the device.
    DeviceMatrix MatrixAt(Point corner) const {
        const float x = mirrorX ? -1 : 1, y = mirrorY ? -1 : 1;
        const auto e = static_cast<float>(corner.x), f = static_cast<float>(corner.y);
        // In a quarter turn the page's x runs down the device and its y runs to the left, from the
        // top right corner.
        return transposed ? DeviceMatrix{0, y, x, 0, e, f} : DeviceMatrix{x, 0, 0, y, e, f};
    }

    // Undoes MatrixAt. In a quarter turn about the corner (500, 0), the device point (480, 30) is
    // 20 from the right and 30 down, which is (30, 20) on the page.
    Point ToPage(Point point, Point corner) const {
        const Point p{(mirrorX ? corner - point : point - corner).x,
                      (mirrorY ? corner - point : point - corner).y};
        return transposed ? Point{p.y, p.x} : p;
    }
};

// The page's rows are the device's columns in such a turn, so the two offsets change places along
// with x and y. The area stays, being in device pixels already.
TilePlacement Transposed(const TilePlacement& p) {
    return {p.area, {p.origin.y, p.origin.x}, {p.tile.height, p.tile.width}, p.columnOffset, p.rowOffset};
}

TileGrid PixelGridOf(const DeviceCONTEXT& device, const TilePlacement& placement, PageTurn turn) {
    const Size tile{TileLength(gkScaleWidth(device, placement.tile.width), 1),
                    TileLength(gkScaleHeight(device, placement.tile.height), 1)};
    TileGrid grid = TileGrid::Of(placement, tile);
    if (turn.mirrorX) {
        // The page counts from the right edge, but a tile's corner is its left one. A tile of 100
        // that starts 20 from the edge covers -119 to -20, and 1 - 100 - 20 is -119.
        grid.origin.x = 1 - tile.width - grid.origin.x;
        grid.rowShift = (tile.width - grid.rowShift) % tile.width;
    }
    if (turn.mirrorY) {
        grid.origin.y = 1 - tile.height - grid.origin.y;
        grid.columnShift = (tile.height - grid.columnShift) % tile.height;
    }
    // Up to here the origin was counted from the corner of the area; now it is a device position.
    grid.origin += turn.CornerOf(placement.area);
    return grid;
}

// Unlike an upright image, this leaves wanted_ as the whole image, since a part that is hidden in
// one tile may show in another.
class TiledTransfer : public ImageTransfer {
public:
    TiledTransfer(DeviceINFO& device, const Box& visible, const SourceImage& source, const TileGrid& grid,
                  PageTurn turn)
        : ImageTransfer(device, visible, source),
          grid_(grid),
          scaling_(Scaling::Between(source.size, grid.tile, turn.transposed, turn.mirrorX, turn.mirrorY)) {}

private:
    void PutPixels(const SourcePixels& pixels) override {
        // A tile that fits is scaled whole, once, and put down many times. A larger one is scaled
        // anew for each place, but just the part that can be seen there, which keeps the work
        // bounded by the visible box.
        const bool tileFits = grid_.tile.width <= visible_.Width() && grid_.tile.height <= visible_.Height();
        if (tileFits) return ScaleOnceForAll(pixels);
        grid_.ForEachTile(visible_, [&](Point corner) {
            ForEachScaledStrip(
                scaling_, pixels, visible_.Moved(-corner),
                [&](Point at, const ImageRecord& record) { device_.PutImage(corner + at, record, {}); });
        });
    }

    void ScaleOnceForAll(const SourcePixels& pixels) {
        ForEachScaledStrip(
            scaling_, pixels, Box::Covering(Rect::Of(grid_.tile)), [&](Point at, const ImageRecord& record) {
                // Each strip goes to all tiles before the next one is scaled, because the next may
                // overwrite the memory that the record points to.
                grid_.ForEachTile(visible_, [&](Point corner) { device_.PutImage(corner + at, record, {}); });
            });
    }

    TileGrid grid_;
    Scaling scaling_;
};

// Puts the frame's first corner on a tile's and scales it to the tile's size.
DeviceMatrix FrameToTile(const Box& frame, Point corner, Size tile) {
    const auto scale = [](int32_t length, int64_t frameLength) {
        // A frame without extent is divided by 1 instead of 0.
        return static_cast<float>(length) / static_cast<float>(frameLength == 0 ? 1 : frameLength);
    };
    const float x = scale(tile.width, int64_t{frame.x2} - frame.x1);
    const float y = scale(tile.height, int64_t{frame.y2} - frame.y1);
    // The shift makes up for a frame that does not start at 0. With a scale of 0.5, a frame from
    // 10 and a corner at 200, it is 195, and 10 lands on 5 + 195 = 200.
    return {x,
            0,
            0,
            y,
            static_cast<float>(corner.x - double{x} * frame.x1),
            static_cast<float>(corner.y - double{y} * frame.y1)};
}

Box ToLogical(const DeviceCONTEXT& device, const Box& pixels) {
    // Surface pixels are first counted from the device's origin, as gkDPtoLP is given them.
    const Box box = pixels.Moved(-Point{device.deviceOriginX, device.deviceOriginY});
    return Box::Between(gkDPtoLP(device, box.First()), gkDPtoLP(device, box.Last()));
}

// Takes the matrix and the warp stack off a device for a while.
class TransformsSetAside {
public:
    // The destructor puts both back, even when the drawing in between throws. Copying is ruled out
    // because a copy would restore them a second time.
    explicit TransformsSetAside(DeviceCONTEXT& device)
        : device_(device), matrix_(device.GetTransform()), warpStack_(std::exchange(device.warpStack, {})) {}
    ~TransformsSetAside() {
        device_.warpStack = std::move(warpStack_);
        device_.SetTransform(matrix_);
    }
    TransformsSetAside(const TransformsSetAside&) = delete;
    TransformsSetAside& operator=(const TransformsSetAside&) = delete;

private:
    DeviceCONTEXT& device_;
    DeviceMatrix matrix_;
    WarpStack warpStack_;
};

}  // namespace

bool DeviceCONTEXT::BeginTiledImage(const TilePlacement& placement, const SourceImage& source) {
    transfer_.reset();
    const Box visible = VisibleBox();
    if (!CanTransfer(source) || !gkRectsIntersect(placement.area, visible)) return false;
    const PageTurn turn = PageTurn::Of(pageOrientation);
    // The grid lies in device pixels, so for a quarter turn the placement is transposed before it
    // is measured.
    const TileGrid grid = PixelGridOf(*this, turn.transposed ? Transposed(placement) : placement, turn);
    transfer_ = std::make_unique<TiledTransfer>(*this, visible, source, grid, turn);
    return true;
}

void DeviceCONTEXT::PutTiledImageRows(const ImageBand& band) {
    // The qualified name calls this class's own version, whatever a subclass overrides.
    DeviceCONTEXT::PutImageRows(band);
}

void DeviceCONTEXT::EndTiledImage() {
    DeviceCONTEXT::EndImage();
}

// Works in logical units on the page, unlike BeginTiledImage: the grid is laid out as if the page
// were upright, and the matrix of each tile does the turning.
void DeviceCONTEXT::DrawTiled(const TilePlacement& placement, const Box& frame,
                              const std::function<void()>& drawTile) {
    if (!gkRectsIntersect(placement.area, VisibleBox())) return;
    const Box covered = bitsPerPixel == 0 ? placement.area : ClipBox();
    // The paper is laid once under the whole grid, before the first tile is drawn.
    FillBox(covered, {WriteMode::Copy, PaperColor()});

    const PageTurn turn = PageTurn::Of(pageOrientation);
    const Point pageCorner = turn.CornerOf(ToLogical(*this, placement.area));
    const Box visible = ToLogical(*this, covered.Intersected(SurfaceBox()));
    // A mirrored turn exchanges first and last corners, so the box has to be put in order again.
    const Box onPage =
        Box::Between(turn.ToPage(visible.First(), pageCorner), turn.ToPage(visible.Last(), pageCorner))
            .Ordered();

    // One pixel's extent, turned like the page; a turn can make it negative, hence the absolute
    // values. As no tile is smaller than a pixel, tiny tiles cannot make the number of drawings
    // run away.
    const Point leastTile = turn.ToPage(UnitsPerPixel(*this), {});
    const Size tile{TileLength(placement.tile.width, std::abs(int64_t{leastTile.x})),
                    TileLength(placement.tile.height, std::abs(int64_t{leastTile.y}))};

    // Made after the conversions to logical units above, and kept until the last tile is drawn.
    const TransformsSetAside setAside(*this);
    TileGrid::Of(placement, tile).ForEachTile(onPage, [&](Point corner) {
        // The order counts: from the frame to the tile's place on the page, then from the page to
        // the device.
        SetTransform(FrameToTile(frame, corner, tile).Then(turn.MatrixAt(pageCorner)));
        drawTile();
    });
}
