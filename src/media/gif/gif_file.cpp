#include "media/gif/gif_file.h"

#include <algorithm>

#include "core/util/palette.h"

using platform::Color;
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
    if (count == 2) return {platform::kBlack, platform::kWhite};
    if (count == std::size(kSixteenColors)) return {std::begin(kSixteenColors), std::end(kSixteenColors)};
    return count == IndexedFrame::kColors ? utilMakePalette() : Palette();
}

void FillArea(platform::Bitmap& bitmap, const Rect& area, uint8_t value) {
    for (int32_t y = area.top; y < area.bottom; ++y) {
        std::ranges::fill(bitmap.Row(y).subspan(area.left, area.Width()), value);
    }
}

}  // namespace

GifResult GifFILE::Open(std::string_view name, std::optional<Color> transparent) {
    Close();
    transparent_ = transparent;
    std::optional<BufferedFile> file = BufferedFile::Open(name, kBufferSize);
    if (!file) return kGifCannotOpen;
    const std::string_view signature = platform::AsText(file->Take(kSignatureSize));
    if (!signature.starts_with("GIF")) return kGifNotGif;
    if (signature != "GIF87a" && signature != "GIF89a") return kGifBadFormat;
    try {
        if (const GifResult result = ReadScreen(*file); result != kGifOk) return result;
    } catch (const DamagedData&) {
        return kGifEndOfData;
    }
    firstBlock_ = file->Position();
    file_ = std::move(file);
    return kGifOk;
}

// screen = u16 width, u16 height, u8 packed, u8 background, u8 aspect ratio, [ global colour table ]
GifResult GifFILE::ReadScreen(BufferedFile& file) {
    ByteReader screen(file.Take(kScreenDescriptorSize));
    const Size size{screen.U16(), screen.U16()};
    const uint8_t packed = screen.U8();
    background_ = screen.U8();
    std::optional<IndexedFrame> frame = IndexedFrame::Create(size, transparent_.has_value());
    if (!frame) return kGifBadFormat;
    frame_ = std::move(*frame);
    globalColors_ =
        packed & kHasColorTable ? ReadColors(file, TableSize(packed)) : DefaultColors(TableSize(packed));
    SetColorTable(globalColors_);
    return kGifOk;
}

// Entries beyond the table keep their colours.
void GifFILE::SetColorTable(std::span<const Color> colors) {
    Palette palette(GetPalette().begin(), GetPalette().end());
    std::ranges::copy(colors, palette.begin());
    const auto match = transparent_ ? std::ranges::find(palette, *transparent_) : palette.end();
    maskIndex_ = match == palette.end() ? std::nullopt : std::optional<uint8_t>(match - palette.begin());
    frame_.pixels.SetColors(std::move(palette));
}

GifResult GifFILE::FirstFrame(Rect& changed) {
    if (!file_) return kGifNotOpen;
    SetColorTable(globalColors_);
    std::ranges::fill(frame_.pixels.Bytes(), background_);
    std::ranges::fill(frame_.mask.Bytes(), IndexedFrame::kTransparent);
    control_ = {};
    lastImage_ = {};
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
GifResult GifFILE::ReadFrame(Rect& changed) try {
    Disposal disposal = Disposal::Keep;
    for (ByteSpan block = file_->Take(1); !block.empty(); block = file_->Take(1)) {
        if (block[0] == kImageSeparator) {
            Dispose(disposal, changed);
            return ReadImage(changed);
        }
        if (block[0] == kExtensionIntroducer) disposal = std::max(disposal, ReadExtension());
    }
    return kGifEndOfData;
} catch (const DamagedData&) {
    return kGifEndOfData;
}

// Plain text, comments and application data, such as the loop count, are passed over.
GifFILE::Disposal GifFILE::ReadExtension() {
    if (ByteReader(file_->Take(1)).U8() == kControlLabel) return ReadControl();
    SkipSubBlocks();
    return Disposal::Keep;
}

// control = u8 size, u8 packed, u16 delay, u8 transparent index, u8 terminator
GifFILE::Disposal GifFILE::ReadControl() {
    ByteReader bytes(file_->Take(kControlSize));
    bytes.Skip(1);
    const uint8_t packed = bytes.U8();
    control_ = {.delay = bytes.U16()};
    if (packed & kHasTransparentIndex) control_.transparentIndex = bytes.U8();
    const auto disposal = static_cast<Disposal>(packed >> kDisposalShift & kDisposalBits);
    return disposal == Disposal::ToBackground || disposal == Disposal::ToPrevious ? disposal : Disposal::Keep;
}

void GifFILE::SkipSubBlocks() {
    while (const uint8_t size = ByteReader(file_->Take(1)).U8()) file_->Take(size);
}

void GifFILE::Dispose(Disposal disposal, Rect& changed) {
    if (disposal == Disposal::Keep) return;
    FillArea(frame_.pixels, lastImage_, background_);
    if (frame_.HasMask() && (background_ == maskIndex_ || disposal == Disposal::ToPrevious)) {
        FillArea(frame_.mask, lastImage_, IndexedFrame::kTransparent);
    }
    changed = changed.United(lastImage_);
}

// image = u16 left, u16 top, u16 width, u16 height, u8 packed, [ local colour table ], image data
GifResult GifFILE::ReadImage(Rect& changed) {
    ByteReader descriptor(file_->Take(kImageDescriptorSize));
    const Point corner{descriptor.U16(), descriptor.U16()};
    const Rect area = Rect::At(corner, {descriptor.U16(), descriptor.U16()});
    const uint8_t packed = descriptor.U8();
    if (packed & kHasColorTable) SetColorTable(ReadColors(*file_, TableSize(packed)));

    lastImage_ = area.Intersected(frame_.Bounds());
    changed = changed.United(lastImage_);
    return decoder_.Decode(*file_, {area, (packed & kInterlaced) != 0, control_.transparentIndex, maskIndex_},
                           frame_);
}
