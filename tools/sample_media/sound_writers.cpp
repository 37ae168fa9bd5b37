/*
 * Builds sound files in memory: RIFF waves, MIDI songs, bare or wrapped in RIFF, and a CD image
 * with its cue sheet. The RIFF formats share two helpers, one that appends a chunk and one that
 * wraps a finished body. MIDI data is big-endian, unlike the rest, so its numbers are swapped
 * before they are written.
 */
#include "sample_media/sound_writers.h"

#include <cstdio>

namespace sample_media {
namespace {

// A view and not a copy, good only as long as the samples are.
ByteSpan BytesOf(std::span<const platform::StereoSample> samples) {
    return {reinterpret_cast<const uint8_t*>(samples.data()), samples.size_bytes()};
}

ByteWriter& RiffChunk(ByteWriter& out, std::string_view name, ByteSpan data) {
    // The size leaves out the padding byte: 5 bytes of data are stored as size 5, followed by one
    // zero.
    return out.Text(name).U32(data.size()).Bytes(data).Zeros(data.size() % 2);
}

std::vector<uint8_t> Riff(const ByteWriter& body) {
    ByteWriter out;
    return RiffChunk(out, "RIFF", body.View()).Take();
}

void WriteVariableLength(ByteWriter& out, uint32_t value, uint8_t moreFollows = 0) {
    // Seven bits to a byte, the highest group first, which the recursion sees to. All but the last
    // byte have the top bit set: 500 becomes 0x83 0x74.
    if (value >> 7) WriteVariableLength(out, value >> 7, 0x80);
    out.U8((value & 0x7F) | moreFollows);
}

}  // namespace

std::vector<uint8_t> EncodeWave(std::span<const platform::StereoSample> samples) {
    constexpr uint16_t kPcm = 1;
    // Covers both channels, as the format's block size and byte rate require.
    constexpr uint16_t kSampleSize = sizeof(platform::StereoSample);
    ByteWriter format, body;
    format.U16(kPcm)
        .U16(2)
        .U32(platform::kSampleRate)
        .U32(platform::kSampleRate * kSampleSize)
        .U16(kSampleSize)
        .U16(16);
    RiffChunk(body.Text("WAVE"), "fmt ", format.View());
    return Riff(RiffChunk(body, "data", BytesOf(samples)));
}

std::vector<uint8_t> EncodeMidi(std::span<const Note> notes, uint8_t program) {
    constexpr uint16_t kTicksInQuarter = 500;  // at the default tempo a tick is a millisecond
    constexpr uint8_t kProgramChange = 0xC0, kNoteOn = 0x90, kNoteOff = 0x80, kVelocity = 100;
    ByteWriter track;
    track.U8(0).U8(kProgramChange).U8(program);
    for (const Note& note : notes) {
        // Each event starts with the time since the one before. A rest has no note-on; its
        // note-off merely carries the waiting time.
        if (note.key) track.U8(0).U8(kNoteOn).U8(note.key).U8(kVelocity);
        WriteVariableLength(track, note.milliseconds);
        track.U8(kNoteOff).U8(note.key).U8(0);
    }
    track.U8(0).Text("\xFF\x2F").U8(0);  // end of track

    ByteWriter out;
    out.Text("MThd")
        .U32(__builtin_bswap32(6))
        .U16(0)
        .U16(__builtin_bswap16(1))
        .U16(__builtin_bswap16(kTicksInQuarter));
    return out.Text("MTrk").U32(__builtin_bswap32(track.Size())).Bytes(track.View()).Take();
}

std::vector<uint8_t> WrapMidiInRiff(ByteSpan song) {
    ByteWriter body;
    return Riff(RiffChunk(body.Text("RMID"), "data", song));
}

DiscImage EncodeDisc(std::span<const Samples> tracks, std::string_view binName) {
    constexpr size_t kSectorSize = 2352;
    constexpr size_t kSectorsInSecond = 75;
    std::string sheet = "FILE \"" + std::string(binName) + "\" BINARY\n";
    ByteWriter sectors;
    for (size_t track = 0; track < tracks.size(); ++track) {
        // Whole, since each earlier track was padded to the end of a sector.
        const size_t start = sectors.Size() / kSectorSize;
        const size_t seconds = start / kSectorsInSecond;
        char entry[128];
        // Minutes, seconds and sectors: a track that starts at sector 5000 gets 01:06:50.
        std::snprintf(entry, sizeof entry, "  TRACK %02zu AUDIO\n    INDEX 01 %02zu:%02zu:%02zu\n", track + 1,
                      seconds / 60, seconds % 60, start % kSectorsInSecond);
        sheet += entry;
        sectors.Bytes(BytesOf(tracks[track]));
        // The outer remainder makes the padding 0, not a full sector, when the track already ends
        // on a boundary.
        sectors.Zeros((kSectorSize - sectors.Size() % kSectorSize) % kSectorSize);
    }
    return {sheet, sectors.Take()};
}

}  // namespace sample_media
