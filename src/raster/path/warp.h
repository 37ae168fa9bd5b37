// The warp stack of a device: functions that move each point of a path, with the matrices that were
// in force when they were pushed.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "raster/math/matrix.h"
#include "raster/path/point_path.h"

using WarpFunction = std::function<void(Point&)>;

struct WarpNode {
    WarpFunction callback;
    bool hasMatrix = false;    // This node or one below it saved a matrix other than the identity.
    DeviceMatrix saved;        // The device's matrix at the push.
    DeviceMatrix accumulated;  // `saved`, then those of the nodes below.
};

// The top node is the last.
using WarpStack = std::vector<WarpNode>;

// Passes points through every node from the top down: its callback, then its saved matrix.
void grWarpPoints(const WarpStack& stack, std::span<Point> points);

// Warps a path. With `rewrite` it is refined first, so that its straight lines can bend.
void grWarpPath(const WarpStack& stack, PointPath& path, bool closed, bool rewrite);

// The same shape in more pieces: lines become cubics, cubics are cut in three, quadratics in two.
PointPath grRefinePath(PathView path, bool closed);
