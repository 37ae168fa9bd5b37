#include "raster/stroke/thin_ellipse.h"

void gkThinEllipse(DeviceINFO& device, const EllipseAxes& ellipse, Ink ink) {
    int32_t x = 0;
    int32_t y = ellipse.radii.y;
    const auto plotMirrored = [&] {
        device.PutPixel(ellipse.centre + Point{x, y}, ink);
        if (x != 0) device.PutPixel(ellipse.centre + Point{-x, y}, ink);
        if (y != 0) device.PutPixel(ellipse.centre + Point{x, -y}, ink);
        if (x != 0 && y != 0) device.PutPixel(ellipse.centre + Point{-x, -y}, ink);
    };

    // `error` is b x^2 + a y^2 - a b at the midpoint between the two pixels that could come next;
    // (slopeX, slopeY) is its gradient.
    const int64_t a = int64_t{ellipse.radii.x} * ellipse.radii.x;
    const int64_t b = int64_t{y} * y;
    int64_t error = b - a * y + a / 4;
    int64_t slopeX = 0;
    int64_t slopeY = 2 * a * y;

    while (slopeX < slopeY) {  // The flat part: a pixel in every column.
        plotMirrored();
        if (error > 0) {
            --y;
            slopeY -= 2 * a;
            error -= slopeY;
        }
        ++x;
        slopeX += 2 * b;
        error += b + slopeX;
    }

    error += (3 * (a - b) / 2 - (slopeX + slopeY)) / 2;
    while (y >= 0) {  // The steep part: a pixel in every row.
        plotMirrored();
        if (error < 0) {
            ++x;
            slopeX += 2 * b;
            error += slopeX;
        }
        --y;
        slopeY -= 2 * a;
        error += a - slopeY;
    }
}
