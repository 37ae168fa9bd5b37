// Single images: the choice of a placement, and the placement along the axes.
#include "raster/device/mapping.h"
#include "raster/image/transformed_transfer.h"

namespace {

// Scaled, and perhaps mirrored or turned by quarter turns.
class UprightTransfer : public ImageTransfer {
public:
    // The window is counted from the corner of the scaled image, not of the device. It is worked
    // out while wanted_ is still the whole image; only then is wanted_ narrowed to the source
    // pixels behind the window.
    UprightTransfer(DeviceINFO& device, const Box& visible, const SourceImage& source, Point origin,
                    const Scaling& scaling)
        : ImageTransfer(device, visible, source),
          origin_(origin),
          scaling_(scaling),
          window_(visible.Moved(-origin).Intersected(scaling.TargetOf(wanted_))) {
        wanted_ = window_.Empty() ? Box::Covering({}) : scaling.SourceOf(window_);
    }

private:
    void PutPixels(const SourcePixels& pixels) override {
        ForEachScaledStrip(scaling_, pixels, window_, [this](Point at, const ImageRecord& record) {
            device_.PutImage(origin_ + at, record, {});
        });
    }

    Point origin_;
    Scaling scaling_;
    Box window_;  // The visible part of the scaled image.
};

// The image's own matrix comes first, then the device's, then the mapping to pixels. Three corners
// are enough: the result is one corner and the two edges that leave it, and the fourth corner
// follows from them.
Parallelogram PlaceOnDevice(const DeviceCONTEXT& device, const Box& box, const MatrixRecord* matrixRecord) {
    Point corners[] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x1, box.y2}};
    if (matrixRecord) gkTransformPoints(corners, *matrixRecord);
    if (device.HasTransform()) grTransformPoints(corners, device.matrix);
    gkLPtoDP(device, corners);
    return {corners[0], corners[1] - corners[0], corners[2] - corners[0]};
}

std::unique_ptr<ImageTransfer> MakeTransfer(DeviceCONTEXT& device, const Parallelogram& place,
                                            const SourceImage& source) {
    const auto [origin, u, v] = place;
    const Point corners[] = {origin, origin + u, origin + v, origin + u + v};
    const Box bounds = grPointsBoundingBox(corners);
    const Box visible = bounds.Intersected(device.VisibleBox());
    if (visible.Empty()) return nullptr;

    const bool parallel = u.y == 0 && v.x == 0;
    const bool quarterTurned = u.x == 0 && v.y == 0;
    if (!parallel && !quarterTurned) return BeginTransformedTransfer(device, visible, place, source);
    // The signs of the diagonal tell the mirroring along the device's axes. Edges u = (0, 99) and
    // v = (-49, 0) are a quarter turn with the diagonal (-49, 99): a transposed image, mirrored in
    // x, in a box 50 wide and 100 high.
    const Point diagonal = u + v;
    const Scaling scaling = Scaling::Between(source.size, {bounds.Width(), bounds.Height()}, !parallel,
                                             diagonal.x < 0, diagonal.y < 0);
    return std::make_unique<UprightTransfer>(device, visible, source, bounds.First(), scaling);
}

}  // namespace

// The result is the part of the source that the caller has to deliver through PutImageRows;
// nothing means that no rows are needed.
std::optional<Box> DeviceCONTEXT::BeginImage(const Box& destination, const SourceImage& source,
                                             const MatrixRecord* matrixRecord) {
    // Dropped first, so that rows sent after a failed start are ignored instead of reaching the
    // previous image.
    transfer_.reset();
    if (CanTransfer(source))
        transfer_ = MakeTransfer(*this, PlaceOnDevice(*this, destination, matrixRecord), source);
    if (!transfer_ || transfer_->Wanted().Empty()) return std::nullopt;
    return transfer_->Wanted();
}

void DeviceCONTEXT::PutImageRows(const ImageBand& band) {
    if (transfer_) transfer_->Put(band);
}

void DeviceCONTEXT::EndImage() {
    transfer_.reset();
}
