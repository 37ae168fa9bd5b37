/*
 * Maps points through matrices in two ways: fixed-point records with a source and a target origin,
 * and floating-point device matrices. They round negative halves differently, so they are not
 * interchangeable to the pixel.
 */
#include "raster/math/matrix.h"

namespace {

// Two products of a 32-bit factor and a 33-bit difference can exceed 64 bits together. Halves go
// up: 1.5 becomes 2 and -1.5 becomes -1.
int64_t RoundedDot(int32_t a, int64_t x, int32_t b, int64_t y) {
    return static_cast<int64_t>((Int128{a} * x + Int128{b} * y + kFix24One / 2) >> 24);
}

// Here -2.5 becomes -3.
int32_t RoundAwayFromZero(double value) {
    return Truncate32(value < 0 ? value - 0.5 : value + 0.5);
}

}  // namespace

void gkTransformPoints(std::span<Point> points, const MatrixRecord& record) {
    const FixedMatrix& m = record.matrix;
    for (Point& point : points) {
        const int64_t dx = int64_t{point.x} - record.source.x;
        const int64_t dy = int64_t{point.y} - record.source.y;
        point = SaturatedPoint(RoundedDot(m.a, dx, m.b, dy) + record.target.x,
                               RoundedDot(m.c, dx, m.d, dy) + record.target.y);
    }
}

void gkTransformPointsAbout(std::span<Point> points, const FixedMatrix& matrix, Point centre) {
    gkTransformPoints(points, {centre, centre, matrix});
}

// Applies this matrix first: doubling and then moving by 3 takes 1 to 5, the reverse order to 8.
DeviceMatrix DeviceMatrix::Then(const DeviceMatrix& next) const {
    return {a * next.a + b * next.c,          a * next.b + b * next.d,  //
            c * next.a + d * next.c,          c * next.b + d * next.d,  //
            e * next.a + f * next.c + next.e, e * next.b + f * next.d + next.f};
}

Point grTransformPoint(Point point, const DeviceMatrix& matrix) {
    const double x = point.x;
    const double y = point.y;
    return {RoundAwayFromZero(x * matrix.a + y * matrix.c + matrix.e),
            RoundAwayFromZero(x * matrix.b + y * matrix.d + matrix.f)};
}

void grTransformPoints(std::span<Point> points, const DeviceMatrix& matrix) {
    for (Point& point : points) point = grTransformPoint(point, matrix);
}

Box grTransformRectCorners(const Box& corners, const DeviceMatrix& matrix) {
    // The corners are not reordered, so a mirroring matrix yields a box that counts as Empty()
    // until Ordered() is applied.
    return Box::Between(grTransformPoint(corners.First(), matrix), grTransformPoint(corners.Last(), matrix));
}
