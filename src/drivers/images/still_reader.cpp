/*
 * Turns a still picture file into rows that the base class can serve. Open has Decode unpack the
 * whole file, checks what came back, then fills header_ and pixels_, from which Row reads later.
 * Decode goes by the first bytes of the file before the type given at construction. GIF files take
 * a route of their own through GifFILE, while other types go to a function looked up in the codecs
 * library. Damaged data ends as an empty result, which Open reports as BadFormat.
 */
#include "drivers/images/still_reader.h"

#include <algorithm>

#include "drivers/vectors/eps_sections.h"
#include "media/gif/gif_file.h"
#include "platform/graphics/canvas.h"

using platform::Bitmap, platform::Color;
using namespace std::string_view_literals;

namespace {

// The sv suffix keeps the zero bytes inside the TIFF signatures: as plain C strings, "II*\0" would
// lose its last byte and "MM\0*" would end after two letters.
constexpr std::pair<std::string_view, PictureType> kSignatures[] = {
    {"II*\0"sv, PictureType::Tiff}, {"MM\0*"sv, PictureType::Tiff}, {"\xFF\xD8\xFF"sv, PictureType::Jpeg},
    {"BM"sv, PictureType::Bmp},     {"GIF8"sv, PictureType::Gif},   {"\x89PNG"sv, PictureType::Png},
};

// PCX, TGA and GEM have no entry in the table, so for them the caller's own type must decide.
std::optional<PictureType> TypeBySignature(ByteSpan file) {
    for (const auto& [signature, type] : kSignatures) {
        if (platform::AsText(file).starts_with(signature)) return type;
    }
    return std::nullopt;
}

// A title names its transparent colour itself, so a GIF's transparent pixels must keep theirs. This
// clears the flag in the control blocks before the first image.
std::vector<uint8_t> WithoutGifTransparency(ByteSpan file) {
    constexpr size_t kScreenFlagsOffset = 10, kAfterScreenFlags = 2;
    constexpr uint8_t kHasPalette = 0x80, kPaletteSizeBits = 0x07, kIsTransparent = 0x01;
    constexpr uint8_t kExtension = 0x21, kGraphicControl = 0xF9;

    std::vector<uint8_t> opaque(file.begin(), file.end());
    ByteReader gif = ByteReader(file).At(kScreenFlagsOffset);
    const uint8_t flags = gif.U8();
    gif.Skip(kAfterScreenFlags +
             (flags & kHasPalette ? Channels::kRowBytes << ((flags & kPaletteSizeBits) + 1) : 0));
    // An extension is a label and then blocks, each led by its length, with a length of 0 at the
    // end. The first byte that starts no extension, such as that of an image, stops the walk, so
    // later images keep their flags.
    while (gif.U8() == kExtension) {
        const bool isControl = gif.U8() == kGraphicControl;
        while (const size_t length = gif.U8()) {
            gif.Skip(length);
            // The reader already stands behind the block, so going back by its length gives the
            // block's first byte, which holds the flags.
            if (isControl) opaque[gif.Position() - length] &= ~kIsTransparent;
        }
    }
    return opaque;
}

// The first image as the GIF player shows it: on the logical screen, in its own colours. Nothing for a
// file that holds no image.
std::optional<Bitmap> FirstGifImage(ByteSpan file) {
    GifFILE gif(Bitmap::kMaxPixels);
    Rect changed;
    if (gif.Open(file, {}) != kGifOk || gif.FirstFrame(changed) < 0 || !gif.HasImage()) return std::nullopt;
    const Bitmap& frame = gif.Frame().pixels;
    // The frame belongs to the local player and dies with it, so a copy is returned.
    if (!gif.Frame().IsTrueColor()) return Bitmap::CopyOf(frame);
    auto rgb = Bitmap::Create(frame.Extent(), 24);
    if (rgb) platform::Canvas(*rgb).Blit(rgb->Bounds(), frame);
    return rgb;
}

// The codecs give 8 bits for every palette; the entries in use tell what the file had.
ImageFormat FormatOf(const Bitmap& picture) {
    constexpr uint8_t kLastOf4Bits = 15;
    if (picture.Depth() != 8) return picture.IsMask() ? ImageFormat::Mono : ImageFormat::Rgb24;
    const uint8_t lastUsed = std::ranges::max(picture.Bytes());
    const auto blackOrWhite = [](Color color) {
        return color == platform::kBlack || color == platform::kWhite;
    };
    // Taking the first two colours needs a palette that has them. IsDeliverable has made sure of
    // it, as index 1 must lie below the number of colours, so it must be called first.
    if (lastUsed == 1 && std::ranges::all_of(picture.Colors().first(2), blackOrWhite))
        return ImageFormat::Mono;
    // A highest index of 15 still gives Indexed4, 16 gives Indexed8.
    return lastUsed <= kLastOf4Bits ? ImageFormat::Indexed4 : ImageFormat::Indexed8;
}

// The decoders give only these depths, and a palette for 8 bits that has every index in use.
bool IsDeliverable(const Bitmap& picture) {
    if (picture.Depth() == 1 || picture.Depth() == 24) return true;
    const size_t colors = picture.Colors().size();
    return picture.Depth() == 8 && colors <= kPaletteEntries && std::ranges::max(picture.Bytes()) < colors;
}

Bitmap AsMask(const Bitmap& blackAndWhite) {
    Bitmap mask = Bitmap::CreateMask(blackAndWhite.Extent()).value();
    platform::Canvas(mask).Blit(mask.Bounds(), blackAndWhite);
    return mask;
}

}  // namespace

std::unique_ptr<StillReader> StillReader::Load(PictureType type) {
    auto codecs = platform::Module::LoadProgramLibrary(kStillCodecsLibrary);
    return codecs ? std::make_unique<StillReader>(type, std::move(*codecs)) : nullptr;
}

std::optional<Bitmap> StillReader::Decode(ByteSpan file) const try {
    auto* const decode = codecs_.FindAs<decltype(DecodeStill)>("DecodeStill");
    if (!decode) return std::nullopt;
    // An EPS file is replaced by its TIFF preview before the signature is looked at, so the type
    // found is that of the preview.
    if (const auto sections = ReadEpsSections(file)) file = sections->tiffPreview;

    std::optional<Bitmap> picture;
    const PictureType type = TypeBySignature(file).value_or(type_);
    if (type != PictureType::Gif) {
        decode(file, type, picture);
        return picture;
    }
    return FirstGifImage(WithoutGifTransparency(file));
} catch (const DamagedData&) {
    return std::nullopt;
}

PictureStatus StillReader::Open(ByteSpan file) {
    std::optional<Bitmap> picture = Decode(file);
    if (!picture || !IsDeliverable(*picture)) return PictureStatus::BadFormat;
    header_ = {picture->Extent(), FormatOf(*picture)};
    // The palette is copied before the picture is moved from below. For 8 bits, IsDeliverable has
    // limited the colours to kPaletteEntries.
    std::ranges::transform(picture->Colors(), header_.palette.begin(), &Color::Rgb);
    pixels_ =
        header_.format == ImageFormat::Mono && !picture->IsMask() ? AsMask(*picture) : std::move(*picture);
    return PictureStatus::Ok;
}
