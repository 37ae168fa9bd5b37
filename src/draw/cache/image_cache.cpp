/*
 * Keeps drawn pictures in memory, so that one asked for again at the same size need not be drawn
 * anew. On a miss, FindOrCreate makes a node, whose Load reads the picture's info, allocates the
 * bitmap, draws the picture or a fallback, and makes the mask. Entries are shared pointers, so a
 * picture taken off the list lives on while a caller holds it.
 */
#include "draw/cache/image_cache.h"

#include <algorithm>

#include "core/util/paths.h"
#include "draw/cache/blit.h"
#include "draw/device/win_dc.h"
#include "draw/picture/image_drawing.h"
#include "draw/picture/picture_info.h"
#include "draw/picture/vector_drawing.h"
#include "platform/resources/resource_library.h"
#include "platform/text/gbk.h"
#include "platform/time/clock.h"

using platform::Bitmap, platform::Canvas;

ImageBuffLIST pictureCache;

namespace {

constexpr int32_t kFallbackBitmapId = 450;
constexpr Size kFallbackSize{31, 32};

void DrawFallback(Bitmap& bitmap) {
    // If the fallback cannot be loaded either, the bitmap stays as white as Load filled it.
    if (const auto fallback = platform::LoadBitmap(kFallbackBitmapId))
        Canvas(bitmap).Blit(Rect::Of(kFallbackSize), *fallback);
}

void DrawPicture(ImageBuffNODE& image) {
    const auto type = static_cast<PictureType>(image.fileType);
    const Box whole = Box::Covering(image.bitmap.Bounds());
    WinDC device(Canvas{image.bitmap});
    device.SetClipRegion(whole);
    if (IsVectorType(type)) {
        // Vector pictures get the rectangle of `size`; the other kinds get that of the whole
        // bitmap, which is one column and one row larger.
        ldrDrawFileInRect(device, Box::Covering(Rect::Of(image.size)), type, image.name);
    } else if (image.size == image.naturalSize) {
        imgDrawFileFitted(device, whole, type, image.name);
    } else {
        imgDrawFileInRect(device, whole, type, image.name);
    }
}

SharedImage FirstOf(const std::list<SharedImage>& entries, const auto& matches) {
    const auto found =
        std::ranges::find_if(entries, [&](const SharedImage& entry) { return matches(*entry); });
    // The search starts at the front, where Add puts new entries, so the latest match wins.
    return found == entries.end() ? nullptr : *found;
}

}  // namespace

bool ImageBuffNODE::Allocate() {
    // Each side falls back by itself: a size of -1 by 50 for a picture of 200 by 100 becomes 200
    // by 50.
    if (size.width < 1) size.width = naturalSize.width;
    if (size.height < 1) size.height = naturalSize.height;
    auto fresh = Bitmap::CreateForScreen({WrapAdd(size.width, 1), WrapAdd(size.height, 1)});
    // A failure leaves the old bitmap and mask in place.
    if (!fresh) return false;
    bitmap = std::move(*fresh);
    mask = {};
    loadTicks = platform::TickCount();
    return true;
}

bool ImageBuffNODE::Load() {
    PictureInfo info;
    // An entry once marked unreadable is not tried again by later loads; it keeps showing the
    // fallback.
    const bool readable =
        fileType != kUnreadable &&
        imgGetFileInfoByType(info, name, static_cast<PictureType>(fileType)) == PictureStatus::Ok;
    if (!readable) fileType = kUnreadable;
    // Must be set before Allocate, which takes missing sides from it.
    naturalSize = readable ? info.size : kFallbackSize;
    if (!Allocate()) return false;

    Canvas(bitmap).FillRect(bitmap.Bounds(), platform::kWhite);
    if (readable) {
        DrawPicture(*this);
        // Made from the drawn pixels, so it has to follow DrawPicture.
        if (colorKey) mask = imgMakeMask(bitmap, *colorKey);
    } else {
        DrawFallback(bitmap);
    }
    return true;
}

SharedImage imgCreateImage(std::string_view name, Size size, ColorKey key) {
    const auto type = imgLookupFileType(utilFileExt(name));
    // An unknown extension gives no entry at all, while an unreadable file of a known type still
    // gives one that shows the fallback.
    if (!type) return nullptr;
    auto image = std::make_shared<ImageBuffNODE>(ImageBuffNODE{
        .name = std::string(name), .fileType = static_cast<int32_t>(*type), .size = size, .colorKey = key});
    return image->Load() ? image : nullptr;
}

SharedImage ImageBuffLIST::Find(std::string_view name, Size size, ColorKey key) const {
    // One negative side is enough to ask for the natural size in both. Without a key, an entry
    // matches whatever its own key is.
    const bool natural = size.width < 0 || size.height < 0;
    return FirstOf(entries_, [&](const ImageBuffNODE& entry) {
        return entry.size == (natural ? entry.naturalSize : size) && (!key || entry.colorKey == key) &&
               platform::EqualsNoCase(entry.name, name);
    });
}

SharedImage ImageBuffLIST::FindByName(std::string_view name) const {
    return FirstOf(entries_,
                   [&](const ImageBuffNODE& entry) { return platform::EqualsNoCase(entry.name, name); });
}

SharedImage ImageBuffLIST::FindOrCreate(std::string_view name, Size size, ColorKey key) {
    if (SharedImage found = Find(name, size, key)) return found;
    SharedImage created = imgCreateImage(name, size, key);
    if (created) Add(created);
    return created;
}

void ImageBuffLIST::Add(SharedImage image) {
    entries_.push_front(std::move(image));
}

void ImageBuffLIST::Remove(const SharedImage& image) {
    // Compares pointers, so other entries of the same name stay.
    entries_.remove(image);
}

SharedImage ImageBuffLIST::FindAndRemove(std::string_view name) {
    SharedImage found = FindByName(name);
    Remove(found);
    return found;
}

void ImageBuffLIST::Purge() {
    // A count of 1 means that only the list still holds the picture.
    entries_.remove_if([](const SharedImage& entry) { return entry.use_count() == 1; });
}

void ImageBuffLIST::ReloadAll() {
    // Reloads the nodes in place, so whoever holds one sees the new bitmap.
    for (const SharedImage& entry : entries_) entry->Load();
}

int64_t ImageBuffLIST::PixelTotal() const {
    int64_t total = 0;
    // Widened before the multiplication, since 50000 by 50000 already exceeds 32 bits.
    for (const SharedImage& entry : entries_) total += int64_t{entry->size.width} * entry->size.height;
    return total;
}
