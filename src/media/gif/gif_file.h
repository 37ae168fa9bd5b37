// An open GIF, read image by image into one picture of the logical screen's size.
//
// Titles are made for two habits of this reader that differ from other programs. The disposal method of an
// image is applied *before* that image, to the rectangle of the one before it. And a local colour table
// replaces the colours of the whole picture, for this image and for those that follow.
#pragma once

#include "media/frames/frame_clock.h"
#include "media/gif/gif_decoder.h"

class GifFILE {
public:
    // With a transparent colour the picture has a mask. Nothing stays open after a failure.
    GifResult Open(std::string_view name, std::optional<platform::Color> transparent);
    void Close() { file_.reset(); }

    // These add what they change to `changed`; for the first frame that is everything.
    GifResult FirstFrame(Rect& changed);
    GifResult NextFrame(int32_t lateness, Rect& changed);
    bool AtEnd() const { return atEnd_; }

    // In percent; 0 is normal.
    void SetSpeed(int32_t percent) { speed_ = percent; }
    // Milliseconds since the next frame was due.
    int32_t FrameTimeOut() const;
    void RestartFrameTime() { clock_.StartFrame(); }

    // The rest is for an open file only.
    const IndexedFrame& Frame() const { return frame_; }
    Size GetSize() const { return frame_.pixels.Extent(); }
    std::span<const platform::Color> GetPalette() const { return frame_.pixels.Colors(); }
    platform::Color MostPopulorColor() const { return frame_.MostFrequentColor(); }
    void Draw(platform::Canvas& canvas, const Rect& to, const Rect& from, bool useMask) const {
        frame_.Draw(canvas, to, from, useMask);
    }

private:
    enum class Disposal : uint8_t { Keep = 0, ToBackground = 2, ToPrevious = 3 };

    // A graphic control extension; it holds until the next.
    struct Control {
        int32_t delay = 0;  // hundredths of a second
        std::optional<uint8_t> transparentIndex;
    };

    GifResult ReadScreen(BufferedFile& file);
    GifResult ReadFrame(Rect& changed);
    Disposal ReadExtension();
    Disposal ReadControl();
    void SkipSubBlocks();
    void Dispose(Disposal disposal, Rect& changed);
    GifResult ReadImage(Rect& changed);
    void SetColorTable(std::span<const platform::Color> colors);

    std::optional<BufferedFile> file_;
    uint64_t firstBlock_ = 0;
    platform::Palette globalColors_;
    uint8_t background_ = 0;

    IndexedFrame frame_;
    std::optional<platform::Color> transparent_;
    std::optional<uint8_t> maskIndex_;
    GifDECODER decoder_;
    Control control_;
    Rect lastImage_;  // within the screen

    int32_t speed_ = 100;
    FrameClock clock_;
    bool atEnd_ = false;
};
