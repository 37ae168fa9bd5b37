// The LZW-coded pixels of one GIF image, decoded into the picture.
#pragma once

#include <array>
#include <vector>

#include "media/frames/buffered_file.h"
#include "media/frames/indexed_frame.h"

// Negative results are failures.
enum GifResult : int32_t {
    kGifOk = 0,
    kGifEndOfData = 1,
    kGifCannotOpen = -1,
    kGifNotGif = -2,
    kGifBadFormat = -3,
    kGifNotOpen = -7,
    kGifBadCode = -8,
};

struct GifImage {
    Rect area;  // on the logical screen; what lies outside is dropped
    bool interlaced = false;
    std::optional<uint8_t> skippedIndex;  // leaves the pixel that is there
    // The pixel value that is transparent in the mask: an index, or in a true-colour picture 0x00RRGGBB.
    std::optional<uint32_t> maskKey;
    // A true-colour picture takes the colour of each index from here (256 words 0x00RRGGBB).
    std::span<const uint32_t> colors;
};

class GifDECODER {
public:
    // image data = u8 minimum code size, sub-blocks. What precedes a failure is still drawn.
    GifResult Decode(BufferedFile& file, const GifImage& image, IndexedFrame& frame);

private:
    // Every string of the table has been written before, so it is kept as its place in the output.
    struct String {
        uint32_t start = 0;
        uint32_t length = 0;
    };
    static constexpr int kLongestCode = 12;

    bool GatherSubBlocks(BufferedFile& file);
    GifResult Expand(int minimumSize, size_t pixelCount);
    template <class Pixel>
    void Paint(const GifImage& image, IndexedFrame& frame) const;

    std::vector<uint8_t> codes_;  // the sub-blocks joined, then some padding
    size_t codeBytes_ = 0;
    size_t lastSubBlock_ = 0;  // where it starts

    std::array<String, 1 << kLongestCode> table_;
    std::vector<uint8_t> output_;
    size_t outputSize_ = 0;
};
