// Gradients on a device: as bands of an 8-bit picture whose palette is the colour ramp, or described
// by a matrix that maps the gradient's unit square onto the device.
#include <cmath>

#include "draw/paint/gradient_shaders.h"
#include "draw/paint/renderers.h"

namespace {

// Small enough to stay in the processor's cache between shading and drawing.
constexpr size_t kBandBytes = 16 << 10;

// Expects the bounds in ascending order. A span is the last pixel minus the first, so a box one
// pixel wide has a span of 0. It is widened before the subtraction because two 32-bit coordinates
// can lie further apart than 32 bits hold. A resolution below 1 is raised to 1, as the geometry
// divides by it.
GradientFrame FrameOf(const FillJob& job) {
    const int quarterTurns = static_cast<int>(job.device.pageOrientation);
    return {
        .corner = job.bounds.First(),
        .span = {int64_t{job.bounds.x2} - job.bounds.x1, int64_t{job.bounds.y2} - job.bounds.y1},
        .angle = gradEffectiveAngle(job.fill, quarterTurns),
        .centerFraction = gradCenter(job.fill, quarterTurns),
        .dpi = {std::max<int32_t>(1, job.device.dpiX), std::max<int32_t>(1, job.device.dpiY)},
    };
}

// The columns of a row that the area's clip path may let through; the rest is never seen, so it is not
// worked out.
RowSpan OpenPartOfRow(DeviceCONTEXT& device, const Box& clip, int32_t y) {
    if (device.ClipIsBox()) return clip.Columns();
    const std::span<const RowSpan> open = device.ClipRow(y);
    if (open.empty()) return {clip.x1, clip.x1 - 1};
    // Runs from the first opening to the last, gaps included, so one call to the shader does for
    // the row. It comes out empty when the openings miss the clip's columns.
    return RowSpan{open.front().x1, open.back().x2}.Intersected(clip.Columns());
}

void ShadeBands(const FillJob& job,
                GradientShader (*makeShader)(const GradientFrame&, std::span<const GradientStop>)) {
    const Box& clip = job.clip;
    const GradientShader shade = makeShader(FrameOf(job), fillStopsOf(job.fill));
    // A shader comes back empty only for a box of a single pixel, so one row in colour 1 is
    // enough.
    if (!shade) return job.device.FillSpan(clip.x1, clip.x2, clip.y1, {WriteMode::Copy, job.color1});

    const std::vector<uint32_t> colors = job.device.ColorTable(fillColorRamp(job.color1, job.color2));
    const size_t width = clip.Width();
    // The clip must not be empty, because its width divides here. A width of 1000 gives bands of
    // up to 16 rows; a width above 16384 gives 0, which is raised to 1.
    const int32_t bandRows = std::clamp<int32_t>(kBandBytes / width, 1, clip.Height());
    // The bands share this buffer. Columns outside a row's open part keep whatever shades were
    // there before.
    std::vector<uint8_t> band(width * bandRows);
    for (int32_t top = clip.y1; top <= clip.y2; top += bandRows) {
        const int32_t rows = std::min(bandRows, clip.y2 - top + 1);
        for (int32_t y = 0; y < rows; ++y) {
            const RowSpan open = OpenPartOfRow(job.device, clip, top + y);
            if (open.Empty()) continue;
            shade({open.x1, top + y},
                  std::span(band).subspan(y * width + (open.x1 - clip.x1), open.x2 - open.x1 + 1));
        }
        job.device.PutImage({clip.x1, top}, {clip.Width(), rows, ImageFormat::Indexed8, width, colors, band},
                            {});
    }
}

std::vector<NativeGradient::Stop> NativeStopsOf(const FillSTRUCT& fill) {
    constexpr int kToFix24 = 10;
    std::vector<GradientStop> stops = fillStopsOf(fill);
    if (stops.empty()) stops = {{0, 0}, {kGradientUnit, kGradientUnit}};
    std::vector<NativeGradient::Stop> native;
    for (size_t i = 0; i < stops.size(); ++i) {
        // A native stop holds the distance to the next one, with 24 fraction bits, and the last
        // holds 0. Stops at 0, 4096 and 16384 become 4194304, 12582912 and 0. The subtraction
        // cannot wrap, because fillStopsOf keeps positions ascending.
        const uint32_t length = i + 1 < stops.size() ? stops[i + 1].position - stops[i].position : 0;
        native.push_back({length << kToFix24, static_cast<uint16_t>(stops[i].mix)});
    }
    return native;
}

// The gradient's axes reach `along` and `across` from `center`, turned by the frame's angle.
struct NativeShape {
    NativeGradient::Kind kind;
    double along;
    double across;
    GradientOffset center;
};

void gradDeviceFill(const FillJob& job, const GradientFrame& frame, const NativeShape& shape) {
    const auto [sine, cosine] = gradAngleToVector(frame.angle);
    // The minus sign turns anticlockwise angles into device rows, which count downwards. At 90
    // degrees the first axis is (0, -along), straight up, and the second is (across, 0), to the
    // right.
    const DeviceMatrix geometry =
        DeviceMatrixOf(shape.along * cosine, -shape.along * sine, shape.across * sine, shape.across * cosine,
                       frame.corner.x + shape.center.x, frame.corner.y + shape.center.y);
    job.device.NativeGradientFill(
        {shape.kind, job.color1, job.color2, geometry, Truncate32(shape.along), NativeStopsOf(job.fill)});
}

}  // namespace

void gradLinearRaster(const FillJob& job) {
    ShadeBands(job, gradLinearShader);
}

void gradRadialRaster(const FillJob& job) {
    ShadeBands(job, gradRadialShader);
}

void gradConicalRaster(const FillJob& job) {
    ShadeBands(job, gradConicalShader);
}

void gradSquareRaster(const FillJob& job) {
    ShadeBands(job, gradSquareShader);
}

void gradLinearDevice(const FillJob& job) {
    const GradientFrame frame = FrameOf(job);
    const auto [sine, cosine] = gradAngleToVector(frame.angle);
    const auto [width, height] = frame.span;
    // Half the box's extent in the gradient's direction, measured from its middle; the fill's own
    // centre plays no part. A span of 100 by 50 gives 50 at 0 degrees and 25 at 90.
    const double along = (height * std::abs(sine) + width * std::abs(cosine)) / 2;
    const double across = (height * std::abs(cosine) + width * std::abs(sine) + 1) / 2;
    gradDeviceFill(job, frame, {NativeGradient::Kind::Linear, along, across, {width / 2, height / 2}});
}

void gradRadialDevice(const FillJob& job) {
    GradientFrame frame = FrameOf(job).Squared();
    // A circle looks the same however it is turned, so the matrix is left without a rotation.
    frame.angle = 0;
    gradDeviceFill(job, frame,
                   {NativeGradient::Kind::Radial, gradRadius(frame), gradRadius(frame), frame.Center()});
}

void gradConicalDevice(const FillJob& job) {
    const GradientFrame frame = FrameOf(job);
    // The angle stays in the frame here, since it decides where around the centre the blend ends.
    gradDeviceFill(job, frame,
                   {NativeGradient::Kind::Conical, gradRadius(frame), gradRadius(frame), frame.Center()});
}

void gradSquareDevice(const FillJob& job) {
    const GradientFrame frame = FrameOf(job);
    const double extent = gradSquareExtent(frame, 1);
    gradDeviceFill(job, frame, {NativeGradient::Kind::Square, extent, extent, frame.Center()});
}
