// The chunks of an FLC or FLI frame, applied to the picture. Whatever reaches past a line, the picture or
// the palette is clipped; a chunk that ends early or is of no known type throws DamagedData.
#pragma once

#include <array>
#include <utility>

#include "media/frames/indexed_frame.h"

enum class FlcChunk : uint16_t {
    Color256 = 4,
    DeltaFlc = 7,
    Color64 = 11,
    DeltaFli = 12,
    Black = 13,
    ByteRun = 15,
    Copy = 16,
    PostageStamp = 18,
};

// The first entry with the least sum of squared differences.
uint8_t flcNearestColor(std::span<const platform::Color> palette, platform::Color color);

class FlcPicture {
public:
    // The frame has a mask exactly when there is a transparent colour.
    FlcPicture(IndexedFrame frame, std::optional<platform::Color> transparent);

    // Gives the pixels that the chunk has touched.
    Rect Apply(FlcChunk type, ByteReader& data);

    const IndexedFrame& Frame() const { return frame_; }
    bool PaletteSeen() const { return paletteSeen_; }
    // Whether a palette chunk has come since the last call.
    bool TakePaletteChange() { return std::exchange(paletteDirty_, false); }

private:
    class Line;

    Line LineAt(int32_t y);
    void ReadColors(ByteReader& data, int scale);
    void FindTransparentIndices();
    Rect ReadWordDelta(ByteReader& data);
    Rect ReadByteDelta(ByteReader& data);
    void ReadByteRuns(ByteReader& data);
    void ReadCopy(ByteReader& data);
    void Blacken();

    IndexedFrame frame_;
    std::optional<platform::Color> transparent_;
    std::array<uint8_t, IndexedFrame::kColors> maskOfIndex_{};
    bool paletteSeen_ = false;
    bool paletteDirty_ = false;
};
