// Pictures rendered once, at the size at which they are shown, so that a repaint is only blits.
//
// Using an entry is holding a SharedImage: a copy adds a reference and a reset releases it. A cache
// keeps entries that nobody uses until it is purged.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/bitmap.h"

// The colour that is not drawn; nothing for an opaque picture.
using ColorKey = std::optional<platform::Color>;

// Asks for a picture at its own size.
constexpr Size kNaturalSize{-1, -1};

struct ImageBuffNODE {
    // The `fileType` of a file that could not be read, and shows the fallback picture.
    static constexpr int32_t kUnreadable = -1;

    // Gives the entry a black bitmap of `size`, and no mask. A width or height below 1 becomes the
    // natural one. False when no bitmap of that size can be had.
    bool Allocate();
    // The same, and renders the file `name` into it.
    bool Load();

    std::string name;
    int32_t fileType = 0;  // A picture file type, or for a media frame the media kind.
    Size naturalSize;
    Size size;
    ColorKey colorKey;
    platform::Bitmap bitmap;  // One column and one row larger than `size`.
    platform::Bitmap mask;    // 1 where the picture is transparent; empty for an opaque one.
    uint32_t loadTicks = 0;

    // Of media frames only.
    int32_t lastFrame = 0;
    platform::Color commonColor;
};

using SharedImage = std::shared_ptr<ImageBuffNODE>;

// A new entry that is in no cache. Null for an extension of no picture type, or an impossible size.
SharedImage imgCreateImage(std::string_view name, Size size = kNaturalSize, ColorKey key = {});

// The same for one frame of a video, or the first of an FLC or GIF animation. Null on any media error,
// whose MCI number goes to `mediaError`.
SharedImage imgLoadMediaFrame(std::string_view name, Size size, int32_t frame, ColorKey key = {},
                              int32_t* mediaError = nullptr);

class ImageBuffLIST {
public:
    // The newest entry of that name, in any letter case, and size. A negative width or height asks for
    // one at its natural size; no key matches any key.
    SharedImage Find(std::string_view name, Size size, ColorKey key) const;
    SharedImage FindByName(std::string_view name) const;

    // What Find gives, or else a picture from imgCreateImage, which is added.
    SharedImage FindOrCreate(std::string_view name, Size size, ColorKey key);

    void Add(SharedImage image);
    // An entry that is not here is ignored.
    void Remove(const SharedImage& image);
    SharedImage FindAndRemove(std::string_view name);

    // Drops the entries that nobody else holds.
    void Purge();
    void Clear() { entries_.clear(); }
    void ReloadAll();

    size_t Count() const { return entries_.size(); }
    int64_t PixelTotal() const;

private:
    std::list<SharedImage> entries_;  // Newest first.
};

// Pictures and button images. The first frames of animations and videos are held by their objects alone.
extern ImageBuffLIST pictureCache;
