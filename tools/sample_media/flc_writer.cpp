/*
 * Encodes pictures of palette indices as the chunks of FLC and FLI animations, then joins chunks
 * into frames and a whole file. The run and delta encoders view a row as Units, so that one packet
 * writer serves single bytes and byte pairs alike. Deltas compare two pictures of the same size
 * row by row and write packets only where a row differs. The payloads pass through FlcChunk, which
 * adds header and padding. Sizes and counts that are known only afterwards are patched in once the
 * data behind them is written.
 */
#include "sample_media/flc_writer.h"

#include <algorithm>

#include "media/flc/flc_chunks.h"

namespace sample_media {
namespace {

using ChunkType = ::FlcChunk;

// The count is a signed byte whose sign tells runs from literal units, so 127 is the most that
// fits both ways.
constexpr size_t kLongestPacket = 127;
// Even, so that a skip cut to this length still ends between two byte pairs.
constexpr size_t kLongestSkip = 254;

Bytes Chunk(ChunkType type, const ByteWriter& data) {
    return FlcChunk(static_cast<uint16_t>(type), data.View());
}

// Packets count in units: bytes, or pairs of bytes.
struct Units {
    ByteSpan bytes;
    size_t unit;

    // With pairs, an odd last byte is left out: 5 bytes give 2 units. FlcWordDelta writes that
    // byte separately.
    size_t Count() const { return bytes.size() / unit; }
    ByteSpan Range(size_t first, size_t count) const { return bytes.subspan(first * unit, count * unit); }
    bool Equal(size_t index, const Units& other, size_t otherIndex) const {
        return std::ranges::equal(Range(index, 1), other.Range(otherIndex, 1));
    }
    // Counts the unit at `index` itself, so the result is at least 1.
    size_t RunAt(size_t index) const {
        size_t length = 1;
        while (index + length < Count() && length < kLongestPacket && Equal(index, *this, index + length))
            ++length;
        return length;
    }
};

// Writes the packet that starts at `index` and ends before `end`, and gives its length. `runSign` is
// the sign of the count of a run.
size_t WritePacket(ByteWriter& out, const Units& line, size_t index, size_t end, int runSign) {
    constexpr size_t kShortestRun = 3;
    if (const size_t run = std::min(line.RunAt(index), end - index); run >= kShortestRun) {
        out.I8(static_cast<int8_t>(runSign * static_cast<int>(run))).Bytes(line.Range(index, 1));
        return run;
    }
    size_t length = 1;
    // A literal stops where a run worth its own packet begins: 1 2 3 3 3 becomes a literal of two
    // and a run of three.
    while (index + length < end && length < kLongestPacket && line.RunAt(index + length) < kShortestRun)
        ++length;
    out.I8(static_cast<int8_t>(-runSign * static_cast<int>(length))).Bytes(line.Range(index, length));
    return length;
}

// Gives the number of packets.
int WriteDeltaPackets(ByteWriter& out, const Units& before, const Units& after) {
    int packets = 0;
    for (size_t done = 0;; ++packets) {
        size_t start = done;
        while (start < after.Count() && after.Equal(start, before, start)) ++start;
        // Unchanged units at the end of a row need no packet.
        if (start == after.Count()) return packets;
        // A longer unchanged stretch is bridged by rewriting one unchanged unit. With 300 equal
        // bytes, the first packet skips 254 and writes one byte, and the next skips the other 45.
        start = std::min(start, done + kLongestSkip / after.unit);
        size_t end = start + 1;
        while (end < after.Count() && !after.Equal(end, before, end)) ++end;
        // The skip counts bytes even where the packet counts pairs.
        out.U8(static_cast<uint8_t>((start - done) * after.unit));
        // The packet may end before `end`; the next round then goes on from there with a skip of
        // 0.
        done = start + WritePacket(out, after, start, end, -1);
    }
}

}  // namespace

Bytes FlcChunk(uint16_t type, ByteSpan data) {
    constexpr size_t kHeaderSize = 6;
    const size_t padding = data.size() % 2;
    // The stored size includes header and padding: 5 bytes of data give 6 + 5 + 1 = 12.
    return ByteWriter().U32(kHeaderSize + data.size() + padding).U16(type).Bytes(data).Zeros(padding).Take();
}

Bytes FlcColors(std::span<const platform::Color> colors, bool sixBits) {
    const int shift = sixBits ? 2 : 0;
    ByteWriter out;
    // One packet that skips nothing. A full palette of 256 wraps to a count of 0, which the format
    // reads as 256.
    out.U16(1).U8(0).U8(static_cast<uint8_t>(colors.size()));
    for (platform::Color color : colors)
        out.U8(color.Red() >> shift).U8(color.Green() >> shift).U8(color.Blue() >> shift);
    return Chunk(sixBits ? ChunkType::Color64 : ChunkType::Color256, out);
}

Bytes FlcBlack() {
    return Chunk(ChunkType::Black, {});
}

Bytes FlcCopy(ByteSpan picture) {
    return Chunk(ChunkType::Copy, ByteWriter().Bytes(picture));
}

Bytes FlcByteRun(ByteSpan picture, int width) {
    ByteWriter out;
    for (size_t row = 0; row < picture.size(); row += width) {
        const Units line{picture.subspan(row, width), 1};
        // Packets are gathered apart because their number goes in front of them.
        ByteWriter packets;
        uint8_t count = 0;
        for (size_t x = 0; x < line.Count(); ++count) x += WritePacket(packets, line, x, line.Count(), 1);
        out.U8(count).Bytes(packets.View());
    }
    return Chunk(ChunkType::ByteRun, out);
}

Bytes FlcByteDelta(ByteSpan before, ByteSpan after, int width) {
    ByteWriter out;
    // Starts at row 0 and lists every row; an unchanged one costs a single zero byte.
    out.I16(0).U16(after.size() / width);
    for (size_t row = 0; row < after.size(); row += width) {
        ByteWriter packets;
        const int count =
            WriteDeltaPackets(packets, {before.subspan(row, width), 1}, {after.subspan(row, width), 1});
        out.U8(count).Bytes(packets.View());
    }
    return Chunk(ChunkType::DeltaFli, out);
}

Bytes FlcWordDelta(ByteSpan before, ByteSpan after, int width) {
    constexpr uint16_t kLastPixel = 0x8000;
    ByteWriter out;
    // Holds the place of the number of changed rows, patched in at the end.
    out.U16(0);
    uint16_t lines = 0;
    int16_t skipped = 0;
    for (size_t row = 0; row < after.size(); row += width) {
        const ByteSpan old = before.subspan(row, width);
        const ByteSpan line = after.subspan(row, width);
        if (std::ranges::equal(old, line)) {
            // Unchanged rows add up to a negative word, such as -3 for three, written before the
            // next changed row. Those at the bottom are dropped.
            --skipped;
            continue;
        }
        if (skipped) out.I16(std::exchange(skipped, 0));
        // No pair covers the last pixel of an odd row, so it goes into a word with the top bit
        // set: 0x2A becomes 0x802A.
        if (width % 2) out.U16(kLastPixel | line.back());
        ByteWriter packets;
        const int count = WriteDeltaPackets(packets, {old, 2}, {line, 2});
        out.U16(count).Bytes(packets.View());
        ++lines;
    }
    return Chunk(ChunkType::DeltaFlc, out.Patch(0, lines));
}

Bytes FlcAnimation::Encode() const {
    constexpr size_t kHeaderSize = 128;
    constexpr uint16_t kFrameType = 0xF1FA;
    ByteWriter out;
    // The ring frame is not counted, so `frames` must hold at least one entry.
    out.U32(0).U16(fli ? 0xAF11 : 0xAF12).U16(frames.size() - 1).U16(size.width).U16(size.height);
    out.U16(8).U16(0).U32(speed);
    out.Zeros(kHeaderSize - out.Size());
    for (const std::vector<Bytes>& chunks : frames) {
        const size_t start = out.Size();
        out.U32(0).U16(kFrameType).U16(chunks.size()).Zeros(8);
        for (const Bytes& chunk : chunks) out.Bytes(chunk);
        out.Patch<uint32_t>(start, out.Size() - start);
    }
    return out.Patch<uint32_t>(0, out.Size()).Take();
}

FlcAnimation FlcOfPictures(Size size, std::span<const platform::Color> colors,
                           std::span<const Bytes> pictures) {
    FlcAnimation animation{.size = size,
                           .frames = {{FlcColors(colors), FlcByteRun(pictures.front(), size.width)}}};
    // Three pictures give the deltas 0 to 1, 1 to 2 and 2 to 0, the last being the ring frame.
    for (size_t i = 0; i < pictures.size(); ++i) {
        animation.frames.push_back(
            {FlcWordDelta(pictures[i], pictures[(i + 1) % pictures.size()], size.width)});
    }
    return animation;
}

}  // namespace sample_media
