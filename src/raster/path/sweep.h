// The area that a curve sweeps when it is moved by an offset, as closed outlines to be filled one by
// one. The curve is cut wherever it runs parallel to the offset, so that no outline crosses itself.
#pragma once

#include <vector>

#include "raster/path/point_path.h"

// One or two outlines of 6 points.
std::vector<PointPath> grSweepQuadratic(const QuadraticCurve& curve, Point offset);

// One to three outlines of 8 points.
std::vector<PointPath> grSweepCubic(const CubicCurve& curve, Point offset);
