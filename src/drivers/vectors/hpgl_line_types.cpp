/*
 * Cuts a path into the dashes and dots that a line type leaves on paper, and keeps the table of
 * patterns behind the types. Each sub-path is flattened into chords and gathered piece by piece;
 * at the end of a piece, the points go to a walker that spends the pattern's lengths along them.
 * The walker keeps its place between pieces, so whether it is restarted there is what tells
 * adaptive types from fixed ones. Distances stay in floating point, and only the points put out
 * are rounded, so rounding does not add up along a line.
 */
#include "drivers/vectors/hpgl_line_types.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>

namespace {

using Position = std::complex<double>;

// Percent of the pattern's length, from pen down.
constexpr double kPatterns[][8] = {
    {0, 100},
    {50, 50},
    {70, 30},
    {80, 10, 0, 10},
    {70, 10, 10, 10},
    {50, 10, 10, 10, 10, 10},
    {70, 10, 0, 10, 0, 10},
    {50, 10, 0, 10, 10, 10, 0, 10},
};
// The unused ends of the rows above are filled with 0, which is also a dot, so the count cannot be
// read from the rows.
constexpr size_t kPatternLengths[] = {2, 2, 2, 4, 4, 6, 6, 8};
constexpr double kWholePattern = 100;
constexpr size_t kMostUserLengths = 20;

// Plotter units that a curve may stray from the chords that stand for it.
constexpr double kFlatness = 0.5;
constexpr int kMostChords = 1024;

// Left of an element after a walk, that rounding made.
constexpr double kSlack = 1e-9;

Point ToPoint(Position at) {
    return {Truncate32(std::round(at.real())), Truncate32(std::round(at.imag()))};
}

Position ToPosition(Point point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

// In chords short enough to follow the curve within kFlatness; the start is not repeated.
void AppendFlattened(const CubicCurve& curve, std::vector<Position>& line) {
    const Position p0 = ToPosition(curve[0]), p1 = ToPosition(curve[1]);
    const Position p2 = ToPosition(curve[2]), p3 = ToPosition(curve[3]);
    // Each chord of n equal steps in t strays at most 3/4 of the largest second difference over n².
    const double bend = std::max(std::abs(p0 - 2.0 * p1 + p2), std::abs(p1 - 2.0 * p2 + p3));
    // A bend of 600 units gives 0.75 * 600 / 0.5 = 900, so 30 chords. At least one is needed for a
    // straight curve to reach its end; at the upper limit the flatness may no longer hold.
    const int chords =
        std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75 * bend / kFlatness))), 1, kMostChords);
    for (int i = 1; i <= chords; ++i) {
        const double t = static_cast<double>(i) / chords, s = 1 - t;
        line.push_back(s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3);
    }
}

double LengthOf(std::span<const Position> line) {
    double length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += std::abs(line[i] - line[i - 1]);
    return length;
}

// Restart must come before the first Along, as it sets the first element's length.
class Dasher {
public:
    Dasher(std::span<const double> pattern, double length, DashedPath& out,
           const std::function<void(size_t)>& count)
        : pattern_(pattern), length_(length), out_(out), count_(count) {}

    // From the pattern's start, with its lengths stretched by `stretch`.
    void Restart(double stretch) {
        stretch_ = stretch;
        index_ = 0;
        left_ = pattern_.empty() ? 0 : Element();
        inDash_ = false;
    }

    void Along(std::span<const Position> line) {
        for (size_t i = 1; i < line.size(); ++i) Walk(line[i - 1], line[i]);
    }

private:
    double Element() const { return pattern_[index_ % pattern_.size()] / kWholePattern * length_ * stretch_; }
    // The index runs on past the pattern's end without wrapping, so this holds only for patterns
    // with an even number of lengths.
    bool PenDown() const { return index_ % 2 == 0; }

    void Next() {
        inDash_ = false;
        ++index_;
        left_ = Element();
    }

    // With 50 down and 50 up, a pattern of 400 units and a line of 300, a dash covers 0 to 200 and
    // a gap 200 to 300; the 100 left of the gap are spent on the next line.
    void Walk(Position from, Position to) {
        const double length = std::abs(to - from);
        const auto at = [&](double distance) {
            return ToPoint(length == 0 ? from : from + (to - from) * (distance / length));
        };
        double done = 0;
        // Left only at an element with some length remaining, so the pattern needs one that is
        // longer than kSlack.
        for (;;) {
            if (PenDown() && pattern_[index_ % pattern_.size()] == 0) {
                count_(1);
                out_.dots.push_back(at(done));
                Next();
                continue;
            }
            // A dash that goes round a corner is still open here, and gets no second move.
            if (PenDown() && !inDash_) {
                count_(1);
                out_.path.MoveTo(at(done));
                inDash_ = true;
            }
            const double step = std::min(left_, length - done);
            done += step;
            left_ -= step;
            if (PenDown() && step > 0) {
                count_(1);
                out_.path.LineTo(at(done));
            }
            if (left_ > kSlack) return;
            Next();
        }
    }

    std::span<const double> pattern_;
    double length_;
    DashedPath& out_;
    const std::function<void(size_t)>& count_;
    double stretch_ = 1;
    size_t index_ = 0;
    double left_ = 0;
    bool inDash_ = false;
};

// A move that no line follows draws nothing.
PointPath WithoutLoneMoves(const PointPath& path) {
    // The walker opens a dash as soon as the gap before it is spent, even at the very end of a
    // line; those moves go here.
    PointPath kept;
    for (size_t i = 0; i < path.Size(); ++i) {
        const bool lone =
            path.flags[i] == kPathMove && (i + 1 == path.Size() || path.flags[i + 1] == kPathMove);
        if (!lone) kept.Add(path.points[i], path.flags[i]);
    }
    return kept;
}

}  // namespace

// The plotter's own.
std::vector<double> DefaultPattern(size_t index) {
    return {kPatterns[index], kPatterns[index] + kPatternLengths[index]};
}

LinePatterns::LinePatterns() {
    for (size_t index = 0; index < std::size(kPatterns); ++index) patterns_.push_back(DefaultPattern(index));
}

// The span looks into this object's own storage, so it must not be kept across a Define of the
// same type.
std::span<const double> LinePatterns::Of(int pattern) const {
    const size_t index = std::abs(pattern) - 1;
    if (pattern == 0 || index >= patterns_.size()) return {};
    return patterns_[index];
}

void LinePatterns::Define(int pattern, std::span<const double> lengths) {
    const size_t index = std::abs(pattern) - 1;
    if (pattern == 0 || index >= patterns_.size() || lengths.size() > kMostUserLengths) return;
    if (lengths.empty()) {
        patterns_[index] = DefaultPattern(index);
        return;
    }
    // The whole list is checked before the old pattern is cleared, so a refused one leaves it
    // intact.
    double total = 0;
    for (double length : lengths) {
        if (length < 0) return;
        total += length;
    }
    if (total <= 0) return;
    std::vector<double>& defined = patterns_[index];
    defined.clear();
    // Lengths 3, 1 and 2 become 50, 16.7 and 33.3.
    for (double length : lengths) defined.push_back(length / total * kWholePattern);
    // The last length with the pen down runs on into the first of the next pattern.
    if (defined.size() % 2 != 0) defined.push_back(0);
}

DashedPath hpglDashPath(PathView path, std::span<const size_t> pieceEnds, int pattern,
                        std::span<const double> elements, double length,
                        const std::function<void(size_t)>& count) {
    DashedPath dashed;
    Dasher dasher(elements, length, dashed, count);
    const bool adaptive = pattern < 0;

    std::vector<Position> piece;
    const auto endPiece = [&] {
        if (pattern == 0) {
            count(1);
            dashed.dots.push_back(ToPoint(piece.back()));
        } else if (adaptive) {
            const double pieceLength = LengthOf(piece);
            // A piece of 1000 with a pattern of 400 holds 2.5, rounded to 3, each shrunk to 333.3.
            // A piece of 100 would round to none, so it takes one, shrunk to a quarter.
            const double patterns = std::max(1.0, std::round(pieceLength / length));
            dasher.Restart(pieceLength == 0 ? 1 : pieceLength / (patterns * length));
            dasher.Along(piece);
        } else {
            // No restart, so what is left of the current dash or gap carries over.
            dasher.Along(piece);
        }
        // The next piece starts where this one ended.
        piece = {piece.back()};
    };

    ForEachSubPath(path, [&](PathView subPath) {
        // Piece ends count from the start of the whole path, segments from that of their sub-path.
        const size_t offset = subPath.points.data() - path.points.data();
        piece = {ToPosition(subPath.points[0])};
        dasher.Restart(1);
        if (pattern == 0) {
            count(1);
            dashed.dots.push_back(subPath.points[0]);
        }
        ForEachSegment(subPath, [&](const PathSegment& segment) {
            if (segment.kind == PathSegment::Kind::Cubic) {
                AppendFlattened(segment.AsCubic(), piece);
            } else {
                for (Point point : segment.points.subspan(1)) piece.push_back(ToPosition(point));
            }
            // The search needs the piece ends in ascending order.
            const size_t last = offset + segment.Last();
            if (last + 1 == offset + subPath.Size() || std::ranges::binary_search(pieceEnds, last))
                endPiece();
        });
    });
    dashed.path = WithoutLoneMoves(dashed.path);
    return dashed;
}
