/*
 * Builds small MIDI files in memory and checks the times, messages and length that ReadMidiSong
 * makes of them, for sound tracks and for damaged ones.
 */
#include "platform/media/sound/midi_song.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre, testing::FieldsAre;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Song(uint16_t division, std::initializer_list<Bytes> tracks) {
    ByteWriter out;
    out.Text("MThd")
        .Bytes(Bytes{0, 0, 0, 6, 0, 1, 0})
        .U8(tracks.size())
        .U8(division >> 8)
        .U8(division & 0xFF);
    // The length is four bytes with the highest first and just the last is filled, so a track must
    // stay under 256 bytes.
    for (const Bytes& track : tracks) out.Text("MTrk").Zeros(3).U8(track.size()).Bytes(track);
    return out.Take();
}

TEST(MidiSong, TracksMergeUnderTheTempoOfAnyOfThem) {
    // 100 ticks to a quarter note, which lasts 0.5 s and from tick 100 on 1 s.
    const Bytes tempo{100, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40, 0x82, 0x2C, 0xFF, 0x2F, 0};
    // The one-byte F0 message gives no event, and the last note has no status byte and reuses
    // 0x91. The other track ends at tick 100 + 300, so the song lasts 0.5 + 3 s.
    const Bytes notes{0, 0xC1, 5, 0, 0xF0, 1, 0xF7, 100, 0x91, 60, 99, 100, 60, 0};
    const MidiSong song = ReadMidiSong(Song(100, {notes, tempo}));
    EXPECT_THAT(song.events,
                ElementsAre(FieldsAre(0, FieldsAre(0xC1, 5, 0)), FieldsAre(22050, FieldsAre(0x91, 60, 99)),
                            FieldsAre(66150, FieldsAre(0x91, 60, 0))));
    EXPECT_EQ(song.length, 3500 * kMediaMillisecond);

    // The high byte 0xE7 is -25, for frames per second; 400 ticks at 100 a second make 4 s,
    // whatever the tempo.
    constexpr uint16_t kTwentyFiveFramesOfFourTicks = 0xE704;
    EXPECT_EQ(ReadMidiSong(Song(kTwentyFiveFramesOfFourTicks, {notes, tempo})).length, 4 * kMediaSecond);
}

TEST(MidiSong, ADamagedTrackEndsEarlyAndADamagedHeaderFails) {
    EXPECT_EQ(ReadMidiSong(Song(100, {{100, 0x90, 60, 99, 100, 0x90, 60}})).length, kMediaSecond / 2);
    // The delay is 268435455 ticks of half a second each, which is cut to the longest length
    // allowed.
    EXPECT_EQ(ReadMidiSong(Song(1, {{0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 99}})).length, kLongestMedium);
    EXPECT_THROW(ReadMidiSong(Song(0, {})), DamagedData);
    EXPECT_THROW(ReadMidiSong(AsBytes("RIFF....RMID")), DamagedData);
}

}  // namespace
