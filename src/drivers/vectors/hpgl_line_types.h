// The line types of a plotter: patterns of dashes, gaps and dots that the pen follows along what it draws.
//
// A pattern is a list of lengths in hundredths of its length, pen down first, then up, and so on; a length
// of 0 with the pen down is a dot. A fixed pattern runs on from one piece of a line to the next; an
// adaptive one is stretched on each piece so that it holds a whole number of patterns.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "raster/path/point_path.h"

struct LineType {
    // Nothing for solid lines; 0 for dots at the points only; 1..8 fixed, -8..-1 adaptive.
    std::optional<int> pattern;
    double length = 4;  // In percent of the diagonal from P1 to P2, or in millimetres.
    bool inMillimetres = false;
};

// The patterns of types 1 to 8 (and -1 to -8), in percent; empty for a number that has none. UL may
// give a type a pattern of its own, of up to 20 lengths, which are scaled to add up to a whole pattern.
class LinePatterns {
public:
    LinePatterns();

    std::span<const double> Of(int pattern) const;
    // A pattern of no length, or of a negative one, changes nothing; no lengths give back the type's own.
    void Define(int pattern, std::span<const double> lengths);

private:
    std::vector<std::vector<double>> patterns_;
};

struct DashedPath {
    PointPath path;           // Open pieces of line.
    std::vector<Point> dots;  // Where the pen only touches the paper.
};

// `path` is in plotter units; each of `pieceEnds` is the index of a point that ends one of the pieces that
// the file drew, and so do the ends of its sub-paths. `length` is the pattern's length in plotter units.
// `count` is told how many points each step adds, before they are added, and may throw to stop.
// `elements` is the pattern of the type `pattern`.
DashedPath hpglDashPath(PathView path, std::span<const size_t> pieceEnds, int pattern,
                        std::span<const double> elements, double length,
                        const std::function<void(size_t)>& count);
