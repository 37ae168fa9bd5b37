// The kernel's two kinds of transform: the fixed-point one that turns and skews a single object, and
// the floating-point one of a device.
#pragma once

#include <cstdint>
#include <span>

#include "raster/math/box.h"
#include "raster/math/fixed.h"

// 8.24 fractions: x' = a x + b y, y' = c x + d y.
struct FixedMatrix {
    int32_t a = kFix24One;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = kFix24One;

    constexpr bool operator==(const FixedMatrix&) const = default;
};

// p' = target + matrix (p - source)
struct MatrixRecord {
    Point target;
    Point source;
    FixedMatrix matrix;
};

void gkTransformPoints(std::span<Point> points, const MatrixRecord& record);
void gkTransformPointsAbout(std::span<Point> points, const FixedMatrix& matrix, Point centre);

// x' = x a + y c + e, y' = x b + y d + f. The default is the identity.
struct DeviceMatrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float e = 0;
    float f = 0;

    constexpr bool operator==(const DeviceMatrix&) const = default;
    constexpr double Determinant() const { return double{a} * d - double{b} * c; }

    // The matrix that does what this one does and after that what `next` does.
    [[nodiscard]] DeviceMatrix Then(const DeviceMatrix& next) const;
};

// Each coefficient rounded to the nearest float.
constexpr DeviceMatrix DeviceMatrixOf(double a, double b, double c, double d, double e, double f) {
    const auto narrow = [](double value) { return static_cast<float>(value); };
    return {narrow(a), narrow(b), narrow(c), narrow(d), narrow(e), narrow(f)};
}

// Rounds half away from zero.
Point grTransformPoint(Point point, const DeviceMatrix& matrix);
void grTransformPoints(std::span<Point> points, const DeviceMatrix& matrix);

// Transforms the box's two corners, and does not put them in order.
Box grTransformRectCorners(const Box& corners, const DeviceMatrix& matrix);
