// The device's state: its defaults, its matrix and its warp stack.
#include "raster/device/device_context.h"

#include <utility>

#include "raster/image/image_transfer.h"

DeviceCONTEXT::DeviceCONTEXT() = default;
DeviceCONTEXT::~DeviceCONTEXT() = default;

// The resolution is not reset but read for the text matrix, so dpiX and dpiY must be set
// beforehand.
void DeviceCONTEXT::ResetState() {
    mappingOn = false;
    deviceOriginX = deviceOriginY = 0;
    windowOrgX = windowOrgY = viewportOrgX = viewportOrgY = 0;
    windowExtX = windowExtY = viewportExtX = viewportExtY = 1;
    SetTransform({});
    warpStack.clear();
    drawDepth = 0;
    curveScale = 1;
    pageOrientation = PageOrientation::Upright;
    wideLineCaps = wideLineMode = WideLines::ByKernel;
    clipRegion.reset();
    clip_ = {};
    text = {.textMatrix = TextMatrix::Upright(dpiX, dpiY)};
    textHook = nullptr;
}

// Changes of the matrix must come through here, because transformKind and `rotated` are derived
// from it. A determinant of 0 counts as Direct.
void DeviceCONTEXT::SetTransform(const DeviceMatrix& newMatrix) {
    matrix = newMatrix;
    if (matrix == DeviceMatrix{}) {
        transformKind = TransformKind::None;
    } else {
        transformKind = matrix.Determinant() < 0 ? TransformKind::Mirroring : TransformKind::Direct;
    }
    // A pure quarter turn, with a and d both 0, does not count as rotated; a slant does.
    rotated = (matrix.b != 0 || matrix.c != 0) && (matrix.a != 0 || matrix.d != 0);
}

bool DeviceCONTEXT::ComposeTransform(const DeviceMatrix& newMatrix, ComposeOrder order) {
    if (order != ComposeOrder::NewFirst && order != ComposeOrder::DeviceFirst) return false;
    const DeviceMatrix present = GetTransform();
    // With a present shift by 10 and a new scale of 2, x = 3 becomes 16 for NewFirst (3, 6, 16)
    // and 26 for DeviceFirst (3, 13, 26).
    SetTransform(order == ComposeOrder::NewFirst ? newMatrix.Then(present) : present.Then(newMatrix));
    return true;
}

DeviceMatrix DeviceCONTEXT::ExchangeTransform(const DeviceMatrix& newMatrix, ComposeOrder order) {
    const DeviceMatrix previous = GetTransform();
    ComposeTransform(newMatrix, order);
    return previous;
}

void DeviceCONTEXT::PushTransform(WarpFunction callback) {
    // The matrix is saved before it is cleared below, so matrices set from now on act ahead of
    // this warp.
    WarpNode node{std::move(callback), HasTransform(), GetTransform(), GetTransform()};
    if (const WarpNode* below = WarpTop(); below && below->hasMatrix) {
        node.hasMatrix = true;
        // After a push under matrix A and another under B, the upper node accumulates B and then
        // A.
        node.accumulated = node.saved.Then(below->accumulated);
    }
    warpStack.push_back(std::move(node));
    SetTransform({});
}

// Matrix changes made since the push are lost.
void DeviceCONTEXT::PopTransform() {
    if (warpStack.empty()) return;
    SetTransform(warpStack.back().saved);
    warpStack.pop_back();
}

void DeviceCONTEXT::TransformPath(PointPath& path, bool closed) const {
    // The matrix goes first, as it was set inside the topmost warp.
    if (HasTransform()) grTransformPoints(path.points, matrix);
    if (WarpTop()) grWarpPath(warpStack, path, closed, /*rewrite=*/true);
}
