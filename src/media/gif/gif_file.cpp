#include "media/gif/gif_file.h"

#include <algorithm>
#include <utility>

#include "core/util/palette.h"

using platform::Color;
using platform::kBlack;
using platform::Palette;

namespace {

constexpr size_t kBufferSize = 32 * 1024;
constexpr size_t kSignatureSize = 6;
constexpr size_t kScreenDescriptorSize = 7;
constexpr size_t kImageDescriptorSize = 9;
constexpr size_t kControlSize = 6;

constexpr uint8_t kImageSeparator = ',';
constexpr uint8_t kExtensionIntroducer = '!';
constexpr uint8_t kControlLabel = 0xF9;

// In the packed byte of a screen or image descriptor.
constexpr uint8_t kHasColorTable = 0x80;
constexpr uint8_t kInterlaced = 0x40;
constexpr uint8_t kTableSizeBits = 0x07;

// In the packed byte of a graphic control extension.
constexpr uint8_t kHasTransparentIndex = 0x01;
constexpr int kDisposalShift = 2;
constexpr uint8_t kDisposalBits = 0x07;

constexpr int32_t kShortestDelay = 20;  // milliseconds

constexpr Color kSixteenColors[] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {128, 128, 128}, {192, 192, 192}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

size_t TableSize(uint8_t packed) {
    return size_t{2} << (packed & kTableSizeBits);
}

Palette ReadColors(BufferedFile& file, size_t count) {
    ByteReader bytes(file.Take(3 * count));
    Palette colors(count);
    for (Color& color : colors) color = Color{bytes.U8(), bytes.U8(), bytes.U8()};
    return colors;
}

// For a file without a global colour table.
Palette DefaultColors(size_t count) {
    if (count == 2) return {kBlack, platform::kWhite};
    if (count == std::size(kSixteenColors)) return {std::begin(kSixteenColors), std::end(kSixteenColors)};
    return count == IndexedFrame::kColors ? utilMakePalette() : Palette();
}

// Of pictures of 8 or 32 bits, and masks.
size_t BytesPerPixel(const platform::Bitmap& bitmap) {
    return static_cast<size_t>(bitmap.Depth()) / 8;
}

void FillArea(platform::Bitmap& bitmap, const Rect& area, uint32_t value) {
    for (int32_t y = area.top; y < area.bottom; ++y) {
        if (bitmap.Depth() == IndexedFrame::kTrueColorDepth) {
            std::ranges::fill(bitmap.Words(y).subspan(area.left, area.Width()), value);
        } else {
            std::ranges::fill(bitmap.Row(y).subspan(area.left, area.Width()), static_cast<uint8_t>(value));
        }
    }
}

// The rectangle `area` of `from` to `at` in `to`, of the same depth.
void CopyArea(const platform::Bitmap& from, const Rect& area, platform::Bitmap& to, Point at) {
    const size_t pixel = BytesPerPixel(from);
    for (int32_t y = 0; y < area.Height(); ++y) {
        const ByteSpan row = from.Row(area.top + y).subspan(area.left * pixel, area.Width() * pixel);
        std::ranges::copy(row, to.Row(at.y + y).begin() + at.x * pixel);
    }
}

platform::Bitmap CopyOfArea(const platform::Bitmap& from, const Rect& area) {
    if (from.Empty() || area.Empty()) return {};
    std::optional<platform::Bitmap> copy = platform::Bitmap::Create(area.Extent(), from.Depth(), {kBlack});
    if (copy) CopyArea(from, area, *copy, {});
    return std::move(copy).value_or(platform::Bitmap());
}

}  // namespace

GifResult GifFILE::Open(std::string_view name, std::optional<Color> transparent) {
    Close();
    std::optional<BufferedFile> file = BufferedFile::Open(name, kBufferSize);
    if (!file) return kGifCannotOpen;
    transparent_ = transparent;
    return Start(std::move(*file));
}

GifResult GifFILE::Open(ByteSpan bytes, std::optional<Color> transparent) {
    Close();
    transparent_ = transparent;
    return Start(BufferedFile::InMemory(bytes));
}

GifResult GifFILE::Start(BufferedFile file) {
    const std::string_view signature = platform::AsText(file.Take(kSignatureSize));
    if (!signature.starts_with("GIF")) return kGifNotGif;
    if (signature != "GIF87a" && signature != "GIF89a") return kGifBadFormat;
    try {
        if (const GifResult result = ReadScreen(file); result != kGifOk) return result;
    } catch (const DamagedData&) {
        return kGifEndOfData;
    }
    firstBlock_ = file.Position();
    file_ = std::move(file);
    return kGifOk;
}

// screen = u16 width, u16 height, u8 packed, u8 background, u8 aspect ratio, [ global colour table ]
GifResult GifFILE::ReadScreen(BufferedFile& file) {
    ByteReader screen(file.Take(kScreenDescriptorSize));
    const Size size{screen.U16(), screen.U16()};
    const uint8_t packed = screen.U8();
    background_ = screen.U8();
    std::optional<IndexedFrame> frame = IndexedFrame::Create(size, transparent_.has_value(), mostPixels_);
    if (!frame) return kGifBadFormat;
    frame_ = std::move(*frame);
    globalColors_ =
        packed & kHasColorTable ? ReadColors(file, TableSize(packed)) : DefaultColors(TableSize(packed));
    colors_.assign(IndexedFrame::kColors, kBlack);
    SetColorTable(globalColors_);
    firstColors_ = colors_;
    backgroundColor_ = colors_[background_];
    return kGifOk;
}

// Entries beyond the table keep their colours.
void GifFILE::SetColorTable(std::span<const Color> table) {
    std::ranges::copy(table.first(std::min(table.size(), colors_.size())), colors_.begin());
    std::ranges::transform(colors_, colorWords_.begin(), &Color::Rgb);
    if (!frame_.IsTrueColor()) frame_.pixels.SetColors(colors_);
}

GifResult GifFILE::FirstFrame(Rect& changed) {
    if (!file_) return kGifNotOpen;
    if (frame_.IsTrueColor()) {
        std::optional<IndexedFrame> indexed =
            IndexedFrame::Create(GetSize(), transparent_.has_value(), mostPixels_);
        if (!indexed) return kGifBadFormat;
        frame_ = std::move(*indexed);
    }
    colors_.assign(IndexedFrame::kColors, kBlack);
    SetColorTable(firstColors_);
    std::ranges::fill(frame_.pixels.Bytes(), background_);
    std::ranges::fill(frame_.mask.Bytes(), IndexedFrame::kTransparent);
    control_ = {};
    shown_ = {};
    hasImage_ = false;
    file_->Seek(firstBlock_);
    clock_.StartFrame();
    changed = changed.United(frame_.Bounds());
    return NextFrame(0, changed);
}

GifResult GifFILE::NextFrame(int32_t lateness, Rect& changed) {
    if (!file_) return kGifNotOpen;
    const GifResult result = ReadFrame(changed);
    atEnd_ = result == kGifEndOfData;
    // The end is no frame: the last image has had its time already.
    if (!atEnd_) clock_.StartFrame(lateness);
    return result;
}

int32_t GifFILE::FrameTimeOut() const {
    const int64_t delay = std::max(10 * control_.delay, kShortestDelay);
    return clock_.Overdue(Saturate32(speed_ > 0 ? (delay * 100 + speed_ / 2) / speed_ : delay));
}

// frame = { extension | any other byte } "," image
// The image on show is disposed of only when there is a next one to take its place. An image without a
// graphic control of its own is shown as long as the one before it, but with no transparency or disposal.
GifResult GifFILE::ReadFrame(Rect& changed) try {
    Control next{.delay = control_.delay};
    for (ByteSpan block = file_->Take(1); !block.empty(); block = file_->Take(1)) {
        if (block[0] == kImageSeparator) {
            Dispose(changed);
            control_ = next;
            return ReadImage(changed);
        }
        if (block[0] == kExtensionIntroducer) ReadExtension(next);
    }
    return kGifEndOfData;
} catch (const DamagedData&) {
    return kGifEndOfData;
}

// Plain text, comments and application data, such as the loop count, are passed over.
void GifFILE::ReadExtension(Control& next) {
    if (ByteReader(file_->Take(1)).U8() == kControlLabel) {
        next = ReadControl();
    } else {
        SkipSubBlocks();
    }
}

// control = u8 size, u8 packed, u16 delay, u8 transparent index, u8 terminator
GifFILE::Control GifFILE::ReadControl() {
    ByteReader bytes(file_->Take(kControlSize));
    bytes.Skip(1);
    const uint8_t packed = bytes.U8();
    Control control{.delay = bytes.U16()};
    if (packed & kHasTransparentIndex) control.transparentIndex = bytes.U8();
    const auto disposal = static_cast<Disposal>(packed >> kDisposalShift & kDisposalBits);
    if (disposal == Disposal::ToBackground || disposal == Disposal::ToPrevious) control.disposal = disposal;
    return control;
}

void GifFILE::SkipSubBlocks() {
    while (const uint8_t size = ByteReader(file_->Take(1)).U8()) file_->Take(size);
}

void GifFILE::Dispose(Rect& changed) {
    Shown shown = std::exchange(shown_, {});
    if (shown.disposal == Disposal::Keep || shown.area.Empty()) return;
    if (shown.disposal == Disposal::ToPrevious) {
        if (shown.pixelsBefore.Depth() != frame_.pixels.Depth()) return;  // no room was left to keep it
        CopyArea(shown.pixelsBefore, shown.pixelsBefore.Bounds(), frame_.pixels, shown.area.TopLeft());
        if (frame_.HasMask())
            CopyArea(shown.maskBefore, shown.maskBefore.Bounds(), frame_.mask, shown.area.TopLeft());
    } else if (!FillWithBackground(shown.area)) {
        return;
    }
    changed = changed.United(shown.area);
}

// With a mask, the background is transparent when its colour is the transparent one.
bool GifFILE::FillWithBackground(const Rect& area) {
    if (frame_.IsTrueColor()) {
        FillArea(frame_.pixels, area, backgroundColor_.Rgb());
    } else if (const auto index = std::ranges::find(colors_, backgroundColor_); index != colors_.end()) {
        // The background index of the global table, unless a local table has taken its place.
        const auto anyIndex = static_cast<uint32_t>(index - colors_.begin());
        FillArea(frame_.pixels, area, colors_[background_] == backgroundColor_ ? background_ : anyIndex);
    } else if (frame_.MakeTrueColor()) {
        FillArea(frame_.pixels, area, backgroundColor_.Rgb());
    } else {
        return false;
    }
    if (frame_.HasMask() && backgroundColor_ == transparent_)
        FillArea(frame_.mask, area, IndexedFrame::kTransparent);
    return true;
}

// image = u16 left, u16 top, u16 width, u16 height, u8 packed, [ local colour table ], image data
GifResult GifFILE::ReadImage(Rect& changed) {
    ByteReader descriptor(file_->Take(kImageDescriptorSize));
    const Point corner{descriptor.U16(), descriptor.U16()};
    const Rect area = Rect::At(corner, {descriptor.U16(), descriptor.U16()});
    const uint8_t packed = descriptor.U8();
    const Palette local = packed & kHasColorTable ? ReadColors(*file_, TableSize(packed)) : Palette();
    const Rect visible = area.Intersected(frame_.Bounds());
    if (!TakeColors(local.empty() ? std::span<const Color>(globalColors_) : local, visible))
        return kGifBadFormat;

    hasImage_ = true;
    shown_ = {.area = visible, .disposal = control_.disposal};
    if (control_.disposal == Disposal::ToPrevious) {
        shown_.pixelsBefore = CopyOfArea(frame_.pixels, visible);
        shown_.maskBefore = CopyOfArea(frame_.mask, visible);
    }
    changed = changed.United(visible);
    return decoder_.Decode(*file_, Painting(area, (packed & kInterlaced) != 0), frame_);
}

// An 8-bit picture can take the image's table when the table has the colours that the picture shows under
// the same indices, or when the image is to cover all of it for good. Else the picture turns to true colour.
bool GifFILE::TakeColors(std::span<const Color> table, const Rect& area) {
    if (!frame_.IsTrueColor() &&
        !std::ranges::equal(table, std::span(colors_).first(std::min(table.size(), colors_.size())))) {
        const bool coversAll = area == frame_.Bounds() && !control_.transparentIndex &&
                               control_.disposal != Disposal::ToPrevious;
        if (!coversAll && !frame_.MakeTrueColor()) return false;
    }
    SetColorTable(table);
    return true;
}

GifImage GifFILE::Painting(const Rect& area, bool interlaced) {
    GifImage image{.area = area, .interlaced = interlaced, .skippedIndex = control_.transparentIndex};
    if (frame_.IsTrueColor()) {
        image.colors = colorWords_;
        if (transparent_) image.maskKey = transparent_->Rgb();
    } else if (const auto match = transparent_ ? std::ranges::find(colors_, *transparent_) : colors_.end();
               match != colors_.end()) {
        image.maskKey = static_cast<uint32_t>(match - colors_.begin());
    }
    return image;
}
