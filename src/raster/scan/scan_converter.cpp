#include "raster/scan/scan_converter.h"

#include <optional>
#include <type_traits>

#include "raster/scan/crossing_table.h"
#include "raster/scan/paired_rows.h"
#include "raster/scan/span_batch.h"

namespace {

constexpr int kDown = 1;
constexpr int kUp = -1;

// Rows times points that one band may have, which bounds the crossings held at once.
constexpr int64_t kBandBudget = 1 << 21;

// A crossing is the whole run of an edge on a row: its left column, and its length beyond that.
struct AlternateRule {
    static Crossing Of(RowSpan run, int /*direction*/) {
        return {run.x1, static_cast<uint32_t>(run.x2) - static_cast<uint32_t>(run.x1)};
    }

    // Where the outline turns back, it crosses the row a second time.
    static Crossing OfTurn(RowSpan /*run*/, int32_t column, int /*direction*/) { return {column, 0}; }

    template <class Emit>
    static void ToSpans(std::span<const Crossing> row, Emit emit) {
        const auto rightOf = [](Crossing crossing) {
            return Wrap32(int64_t{crossing.Column()} + crossing.Detail());
        };
        for (size_t i = 0; i + 1 < row.size(); i += 2) {
            emit(RowSpan{row[i].Column(), std::max(rightOf(row[i]), rightOf(row[i + 1]))});
        }
    }
};

// Edges that run the way the leftmost one does open a span at their left column, the others close it at
// their right column; so the outline's own pixels are inside on both sides.
struct WindingRule {
    static constexpr uint32_t kOpens = 0;
    static constexpr uint32_t kCloses = 1;

    int openingDirection = kDown;

    Crossing Of(RowSpan run, int direction) const {
        return direction == openingDirection ? Crossing{run.x1, kOpens} : Crossing{run.x2, kCloses};
    }
    Crossing OfTurn(RowSpan run, int32_t /*column*/, int direction) const { return Of(run, direction); }

    template <class Emit>
    static void ToSpans(std::span<const Crossing> row, Emit emit) {
        int winding = 0;
        int32_t start = 0;
        for (Crossing crossing : row) {
            if (winding == 0) start = crossing.Column();
            winding += crossing.Detail() == kOpens ? 1 : -1;
            if (winding == 0) emit(RowSpan{start, crossing.Column()});
        }
    }
};

// Of the edges that reach farthest left, the steepest. Curves count as their control polygons.
int DirectionOfLeftmostEdge(PathView path) {
    struct Edge {
        int32_t left;
        uint64_t width, height;
        int direction;

        bool IsLeftOf(const Edge& other) const {
            return left != other.left ? left < other.left : width * other.height < other.width * height;
        }
    };
    const auto distance = [](int64_t a, int64_t b) -> uint64_t { return std::abs(a - b); };

    std::optional<Edge> leftmost;
    ForEachSubPath(path, [&](PathView subPath) {
        Point from = subPath.points.back();
        for (Point to : subPath.points) {
            const Edge edge{std::min(from.x, to.x), distance(from.x, to.x), distance(from.y, to.y),
                            to.y < from.y ? kUp : kDown};
            if (edge.height != 0 && (!leftmost || edge.IsLeftOf(*leftmost))) leftmost = edge;
            from = to;
        }
    });
    return leftmost ? leftmost->direction : kDown;
}

// Whether a path is one sub-path whose points go down once and up once, in y, on their way round: then
// its outline most likely crosses no row more than twice (curves keep to their control points, but the
// rounding of their pieces may still stray).
//
// On a closed way round the direction changes an even number of times, so that it changes at most twice
// exactly when the edges, taken in order from the closing one, change it at most twice: the closing
// change needs no count of its own. The points are asked first, as most polygons turn a third time
// within a few of them.
bool IsMonotoneLoop(PathView path) {
    const std::span<const Point> points = path.points;
    if (points.size() < 3) return false;
    int turns = 0;
    int previous = 0;
    int32_t from = points.back().y;
    for (const Point point : points) {
        const int direction = (point.y > from) - (point.y < from);
        from = point.y;
        if (direction == 0 || direction == previous) continue;
        turns += previous != 0;
        if (turns > 2) return false;
        previous = direction;
    }
    const std::span<const uint8_t> flags = path.flags.subspan(std::min<size_t>(1, path.flags.size()));
    return std::ranges::none_of(flags.first(std::min(flags.size(), points.size() - 1)),
                                [](uint8_t flag) { return (flag & kPathFlagMask) == kPathMove; });
}

// Turns the runs of one closed sub-path into crossings. The row that it starts on is complete only when
// the sub-path comes back to it.
template <class Rule, class Table>
class CrossingRecorder {
public:
    CrossingRecorder(Table& table, RowRange rows, Rule rule) : table_(table), rows_(rows), rule_(rule) {}

    template <class Walk>
    void CrossRows(int32_t row, int direction, Walk walk) {
        typename Table::Column column = table_.ColumnFrom(row, direction);
        walk([&](RowSpan run) { column.Add(EntryOf(run, direction)); });
    }

    // `kOnRows` where the row is known to be one of the band's, as the first row of a short edge is.
    template <bool kOnRows = false>
    void LeaveRow(const TracePosition& at, int direction) {
        if (const int entered = turns_.Leave(at.run, direction))
            AddVertexRow<kOnRows>(at, direction, entered);
    }

    void Close(const TracePosition& at) {
        const bool leftItsRow = turns_.previousDirection != 0;
        const RowSpan run = leftItsRow ? at.run.United(turns_.firstRun) : at.run;
        AddVertexRow({at.row, run.x2, run}, leftItsRow ? turns_.previousDirection : kDown,
                     leftItsRow ? turns_.firstDirection : kUp);
    }

private:
    template <bool kOnRows = false>
    void AddVertexRow(const TracePosition& at, int direction, int otherDirection) {
        if (!kOnRows && !rows_.Contains(at.row)) return;
        table_.Add(at.row, EntryOf(at.run, direction));
        if (otherDirection != direction) table_.Add(at.row, EntryOfTurn(at, otherDirection));
    }

    // Paired rows take the alternate rule's crossings as the runs that they are.
    auto EntryOf(RowSpan run, int direction) const {
        if constexpr (std::is_same_v<Table, PairedRows>) {
            return run;
        } else {
            return rule_.Of(run, direction);
        }
    }

    auto EntryOfTurn(const TracePosition& at, int direction) const {
        if constexpr (std::is_same_v<Table, PairedRows>) {
            return RowSpan{at.column, at.column};
        } else {
            return rule_.OfTurn(at.run, at.column, direction);
        }
    }

    Table& table_;
    RowRange rows_;
    Rule rule_;
    OutlineTurns turns_;
};

// What ForEachSegment does with a tracer's Follow, but where the next point is not marked as the start
// of a curve, it can only be the end of a line, and is followed as one without making its segment: most
// outlines that are not curves are nothing but lines.
template <class Tracer>
[[gnu::always_inline]] inline void FollowSegments(PathView subPath, Tracer& tracer) {
    for (size_t first = 0; first + 1 < subPath.Size();) {
        const uint8_t flag = subPath.Flag(first + 1);
        if (flag != kPathCubic && flag != kPathQuad && flag != kPathQuadStart) {
            tracer.LineTo(subPath.points[++first]);
            continue;
        }
        const PathSegment segment = SegmentFrom(subPath, first);
        tracer.Follow(segment);
        first = segment.Last();
    }
}

// The crossings of one closed sub-path.
template <class Walker, class Rule, class Table>
void RecordSubPathCrossings(RowRange band, PathView subPath, Rule rule, Table& table) {
    CrossingRecorder recorder(table, band, rule);
    // An outline that crosses each row at most twice is mostly a convex curve.
    constexpr bool kShortEdges = std::is_same_v<Table, PairedRows> && std::is_same_v<Walker, EdgeWalker>;
    OutlineTracer<Walker, CrossingRecorder<Rule, Table>, kShortEdges> tracer(subPath.points[0], band,
                                                                             recorder);
    // The outlines of short edges are mostly curves, where asking each point whether it ends a line
    // gains nothing, and the larger loop that it makes cost a curve's walk some 60 instructions.
    if constexpr (kShortEdges) {
        ForEachSegment(subPath, [&](const PathSegment& segment) { tracer.Follow(segment); });
    } else {
        FollowSegments(subPath, tracer);
    }
    tracer.LineTo(subPath.points[0]);
    recorder.Close(tracer.Position());
}

template <class Walker, class Rule, class Table>
void RecordCrossings(RowRange band, PathView path, Rule rule, Table& table) {
    ForEachSubPath(path,
                   [&](PathView subPath) { RecordSubPathCrossings<Walker>(band, subPath, rule, table); });
}

// True when no row of the band was crossed more than twice, and its spans have been given. The path is a
// monotone loop.
//
// A closed outline that reaches from one row to another passes each row between them at least twice, on
// its way there and on its way back, and each pass is a crossing of that row (a turn counts twice): with
// none crossed more than twice, each of those rows holds exactly two, and so a span, which is handed over
// without asking. Only the first and the last row that the outline reaches are asked, as rows where it
// merely turns.
template <class Walker, class Output>
bool ScanPairedRows(RowRange band, PathView path, Output& output) {
    PairedRows table(band);
    // A monotone loop is one sub-path.
    RecordSubPathCrossings<Walker>(band, path, AlternateRule{}, table);
    if (table.Overflowed()) return false;
    const auto [first, end] = table.CrossedRows();
    const auto finishEmptyRows = [&](size_t rows) {
        for (size_t row = 0; row < rows; ++row) output.FinishRow();
    };
    const auto addAsked = [&](size_t place) {
        output.Add(table.RowAt(place), table.SpanAt(place));
        output.FinishRow();
    };
    finishEmptyRows(first);
    if (first < end) addAsked(first);
    for (size_t done = first + 1; done + 1 < end;) {
        const size_t rows = std::min(end - 1 - done, Output::kRoomAtOnce);
        auto room = output.MakeRoom(rows);
        table.ForEachRow(done, rows, [&](int32_t row, RowSpan span) {
            room.AddFilled(row, span);
            output.FinishRow();
        });
        output.Take(room);
        done += rows;
    }
    if (end > first + 1) addAsked(end - 1);
    finishEmptyRows(table.Rows() - end);
    return true;
}

// An Output has Add(row, RowSpan), which drops an empty span, AddFilled(row, RowSpan) for one known not to
// be empty, and FinishRow(), and MakeRoom(spans) for up to kRoomAtOnce spans, which gives a room that has
// AddFilled(row, RowSpan) and that Take(room) takes back. Inlined where it is used: on its own it took
// some 7 % more instructions to hand the rows of a table on the stack over.
template <class Walker, class Rule, class Output>
[[gnu::always_inline]] inline void ScanBand(RowRange band, PathView path, Rule rule, Output& output) {
    CrossingTable table(band, path.Size());
    RecordCrossings<Walker>(band, path, rule, table);
    // A span of sorted crossings never ends before it starts: its end is the end of a run, or a column, that
    // sorts after its start.
    table.ForEachSortedRow([&](int32_t row, std::span<const Crossing> crossings) {
        Rule::ToSpans(crossings, [&](RowSpan span) { output.AddFilled(row, span); });
        output.FinishRow();
    });
}

// At most kBandBudget / points rows past the first. Most paths are done in one band, which is known
// without dividing: (last - first) * points, below 2^32 * kBandBudget, cannot overflow.
int64_t RowsPerBand(RowRange rows, int64_t points) {
    const int64_t rowsPastFirst = int64_t{rows.last} - rows.first;
    if (points <= kBandBudget && rowsPastFirst * points <= kBandBudget) return rowsPastFirst + 1;
    return 1 + kBandBudget / points;
}

template <class Walker, class Output>
void Scan(RowRange rows, PathView path, FillRule rule, Output output, PathForm form = PathForm::Unknown) {
    const int64_t bandRows = RowsPerBand(rows, 1 + std::ssize(path.points));
    const bool paired =
        rule == FillRule::Alternate && (form == PathForm::MonotoneLoop || IsMonotoneLoop(path));
    for (int64_t first = rows.first; first <= rows.last; first += bandRows) {
        const RowRange band{Wrap32(first), Wrap32(std::min<int64_t>(first + bandRows - 1, rows.last))};
        if (paired && ScanPairedRows<Walker>(band, path, output)) continue;
        if (rule == FillRule::Alternate) {
            ScanBand<Walker>(band, path, AlternateRule{}, output);
        } else {
            ScanBand<Walker>(band, path, WindingRule{DirectionOfLeftmostEdge(path)}, output);
        }
    }
}

struct RowsOutput {
    static constexpr size_t kRoomAtOnce = SIZE_MAX;
    SpanRows& rows;

    struct Room {
        SpanRows* rows;
        void AddFilled(int32_t /*row*/, RowSpan span) { rows->Add(span); }
    };

    // An empty span is dropped, as the batch drops it.
    void Add(int32_t /*row*/, RowSpan span) {
        if (!span.Empty()) rows.Add(span);
    }
    void AddFilled(int32_t /*row*/, RowSpan span) { rows.Add(span); }
    Room MakeRoom(size_t /*spans*/) { return {&rows}; }
    void Take(Room /*room*/) {}
    void FinishRow() { rows.FinishRow(); }
};

struct DeviceOutput {
    static constexpr size_t kRoomAtOnce = SpanBatch::kSpans;
    SpanBatch& batch;

    void Add(int32_t row, RowSpan span) { batch.Add(row, span); }
    void AddFilled(int32_t row, RowSpan span) { batch.AddFilled(row, span); }
    SpanBatch::Room MakeRoom(size_t spans) { return batch.MakeRoom(spans); }
    void Take(SpanBatch::Room room) { batch.Take(room); }
    void FinishRow() {}
};

}  // namespace

SpanRows gkScanConvertPath(int32_t firstRow, int32_t lastRow, PathView path, FillRule rule, ScanMode mode) {
    SpanRows rows(firstRow);
    if (mode == ScanMode::Pixels) {
        Scan<EdgeWalker>({firstRow, lastRow}, path, rule, RowsOutput{rows});
    } else {
        Scan<ExactEdgeWalker>({firstRow, lastRow}, path, rule, RowsOutput{rows});
    }
    return rows;
}

void gkDrawSpans(DeviceINFO& device, int32_t firstRow, int32_t lastRow, PathView path, FillRule rule, Ink ink,
                 PathForm form) {
    SpanBatch batch(device, ink);
    Scan<EdgeWalker>({firstRow, lastRow}, path, rule, DeviceOutput{batch}, form);
}
