// An open GIF, read image by image into one picture of the logical screen's size.
//
// A graphic control extension belongs to the image that follows it: its delay is how long that image is
// shown (and those after it that have no control of their own), and its disposal method says what becomes
// of that image's rectangle before the next one is drawn.
// An image is coloured by its own table, else by the global one. The picture keeps a byte a pixel while
// the tables agree with the colours that it shows, and turns to true colour when they cannot.
#pragma once

#include <array>

#include "media/frames/frame_clock.h"
#include "media/gif/gif_decoder.h"

class GifFILE {
public:
    // A still picture may have more pixels than the frame of an animation.
    explicit GifFILE(int64_t mostPixels = IndexedFrame::kMostPixels) : mostPixels_(mostPixels) {}

    // With a transparent colour the picture has a mask. Nothing stays open after a failure.
    GifResult Open(std::string_view name, std::optional<platform::Color> transparent);
    // The same for a file in memory, which must outlive this.
    GifResult Open(ByteSpan bytes, std::optional<platform::Color> transparent);
    void Close() { file_.reset(); }

    // These add what they change to `changed`; for the first frame that is everything.
    GifResult FirstFrame(Rect& changed);
    GifResult NextFrame(int32_t lateness, Rect& changed);
    bool AtEnd() const { return atEnd_; }
    // Whether an image has been read since the rewind; a file may hold none.
    bool HasImage() const { return hasImage_; }

    // In percent; 0 is normal.
    void SetSpeed(int32_t percent) { speed_ = percent; }
    // Milliseconds since the next frame was due.
    int32_t FrameTimeOut() const;
    void RestartFrameTime() { clock_.StartFrame(); }

    // The rest is for an open file only.
    const IndexedFrame& Frame() const { return frame_; }
    Size GetSize() const { return frame_.pixels.Extent(); }
    // The 256 colours of the last colour table, over those of the tables before it.
    std::span<const platform::Color> GetPalette() const { return colors_; }
    platform::Color MostPopulorColor() const { return frame_.MostFrequentColor(); }
    void Draw(platform::Canvas& canvas, const Rect& to, const Rect& from, bool useMask) const {
        frame_.Draw(canvas, to, from, useMask);
    }

private:
    enum class Disposal : uint8_t { Keep = 0, ToBackground = 2, ToPrevious = 3 };

    // A graphic control extension, for the image after it; its delay holds until the next one.
    struct Control {
        int32_t delay = 0;  // hundredths of a second
        std::optional<uint8_t> transparentIndex;
        Disposal disposal = Disposal::Keep;
    };

    // The image on show, and what is to become of its rectangle.
    struct Shown {
        Rect area;  // within the screen
        Disposal disposal = Disposal::Keep;
        platform::Bitmap pixelsBefore, maskBefore;  // for Disposal::ToPrevious
    };

    GifResult Start(BufferedFile file);
    GifResult ReadScreen(BufferedFile& file);
    GifResult ReadFrame(Rect& changed);
    void ReadExtension(Control& next);
    Control ReadControl();
    void SkipSubBlocks();
    void Dispose(Rect& changed);
    bool FillWithBackground(const Rect& area);
    GifResult ReadImage(Rect& changed);
    bool TakeColors(std::span<const platform::Color> table, const Rect& area);
    void SetColorTable(std::span<const platform::Color> table);
    GifImage Painting(const Rect& area, bool interlaced);

    int64_t mostPixels_;
    std::optional<BufferedFile> file_;
    uint64_t firstBlock_ = 0;
    platform::Palette globalColors_;
    uint8_t background_ = 0;
    platform::Palette firstColors_;  // of the picture, before any image
    platform::Color backgroundColor_;

    IndexedFrame frame_;
    platform::Palette colors_;
    std::array<uint32_t, IndexedFrame::kColors> colorWords_{};  // the same as 0x00RRGGBB
    std::optional<platform::Color> transparent_;
    GifDECODER decoder_;
    Control control_;
    Shown shown_;
    bool hasImage_ = false;

    int32_t speed_ = 100;
    FrameClock clock_;
    bool atEnd_ = false;
};
