/*
 * Turns a MIDI file into a list of channel messages stamped with sample positions, then plays that
 * list through a synthesizer. ReadMidiSong gathers the events of all tracks in ticks, sorts them
 * by tick, and TimeEvents converts ticks to time while following the tempo. MidiSource walks the
 * finished list with `next_` and `position_`, which Seek sets and Read advances together. A caller
 * seeks before reading, since Seek is what opens the synthesizer.
 */
#include "platform/media/sound/midi_song.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint8_t kStatusBit = 0x80;
constexpr uint8_t kNoteOff = 0x80;
constexpr uint8_t kNoteOn = 0x90;
constexpr uint8_t kProgram = 0xC0;
constexpr uint8_t kChannelPressure = 0xD0;
constexpr uint8_t kSystemExclusive = 0xF0;
constexpr uint8_t kMeta = 0xFF;
constexpr uint8_t kMetaEndOfTrack = 0x2F;
constexpr uint8_t kMetaTempo = 0x51;

constexpr uint32_t kSmpteDivision = 0x8000;
constexpr uint32_t kDefaultTempo = 500'000;  // microseconds in a quarter note

uint8_t KindOf(uint8_t status) {
    return status & 0xF0;
}

// Takes spans of any length up to four bytes; the tempo has three, the division two. The bytes 07
// A1 20 give 500000.
uint32_t BigEndian(ByteSpan bytes) {
    uint32_t value = 0;
    for (uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

// Seven bits in each of at most four bytes, the highest first.
uint32_t ReadVariableLength(ByteReader& reader) {
    // The top bit of a byte says that another follows: 81 48 gives 1 * 128 + 72 = 200. A fourth
    // byte that still has it set is an error.
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t byte = reader.U8();
        value = value << 7 | (byte & ~kStatusBit);
        if (!(byte & kStatusBit)) return value;
    }
    throw DamagedData("overlong number");
}

// A channel message, a change of tempo, or neither, which only marks how far its track reaches.
struct TickEvent {
    int64_t tick = 0;
    MidiMessage message;
    uint32_t tempo = 0;
};

MidiMessage ReadChannelMessage(ByteReader& track, uint8_t status) {
    const auto data = [&] { return static_cast<uint8_t>(track.U8() & ~kStatusBit); };
    MidiMessage message{status, data()};
    // Program changes and channel pressure carry one data byte, the other kinds two. Reading the
    // wrong number would put the rest of the track out of step.
    if (KindOf(status) != kProgram && KindOf(status) != kChannelPressure) message.second = data();
    return message;
}

// track = { delta-time ( channel-message | system-exclusive | meta-event ) }
void ReadTrack(ByteReader track, std::vector<TickEvent>& events) {
    int64_t tick = 0;
    uint8_t runningStatus = 0;
    while (!track.AtEnd()) {
        tick += ReadVariableLength(track);
        // The temporary copy of the reader peeks, so a data byte is not consumed here. It belongs
        // to a message that omits its status and repeats the last channel status.
        const uint8_t status = ByteReader(track).U8() & kStatusBit ? track.U8() : runningStatus;
        // A real status has its top bit set, so zero can only mean that no channel message came
        // before.
        if (status == 0) throw DamagedData("data before any status");
        if (status < kSystemExclusive) {
            runningStatus = status;
            events.push_back({tick, ReadChannelMessage(track, status)});
            continue;
        }
        const uint8_t meta = status == kMeta ? track.U8() : 0;
        const ByteSpan data = track.Bytes(ReadVariableLength(track));
        // Pushed even when it carries no tempo, because its tick may lie beyond the last note and
        // so lengthen the song.
        events.push_back(
            {.tick = tick, .tempo = meta == kMetaTempo && data.size() == 3 ? BigEndian(data) : 0});
        if (meta == kMetaEndOfTrack) return;
    }
}

// The standard file inside the "data" chunk of a RIFF wrapper, or the file itself.
ByteSpan Unwrapped(ByteSpan file) {
    ByteReader reader(file);
    if (reader.Text(4) != "RIFF") return file;
    reader.Seek(kMidiSignatureSize);
    for (;;) {
        const std::string_view name = reader.Text(4);
        const size_t size = reader.U32();
        if (name == "data") return reader.Bytes(std::min(size, reader.Left()));
        // Chunks in a RIFF file are padded to an even length, so one of 5 bytes takes up 6.
        reader.Skip(size + size % 2);
    }
}

MidiSong TimeEvents(const std::vector<TickEvent>& events, uint32_t division) {
    // A SMPTE division counts ticks in a second, whatever the tempo: frames (negated) times ticks in a frame.
    const bool smpte = division & kSmpteDivision;
    // For a division of 0xE728 this is (256 - 231) * 40 = 1000 ticks in a second. Otherwise the
    // division is the number of ticks in a quarter note.
    const double ticksInUnit = smpte ? (256 - (division >> 8)) * (division & 0xFF) : division;
    if (ticksInUnit == 0) throw DamagedData("no time division");

    MidiSong song;
    double unit = smpte ? kMediaSecond : kDefaultTempo;
    double time = 0;
    int64_t tick = 0;
    for (const TickEvent& event : events) {
        // Only the ticks since the previous event are added, at the tempo in force between the
        // two. With 480 ticks to a quarter note and the default tempo, 240 ticks add 250000
        // microseconds, which is sample 11025. `time` keeps its fraction, so rounding does not
        // build up from event to event.
        time += static_cast<double>(event.tick - tick) * unit / ticksInUnit;
        tick = event.tick;
        // The limit is applied while the value is still a double, so a huge tick count cannot
        // overflow the cast. Events come in order of tick, so the last one leaves the length of
        // the song.
        song.length = static_cast<MediaTime>(std::min<double>(time + 0.5, kLongestMedium));
        // Takes effect after this event's own time is settled, so a new tempo governs only the
        // ticks that follow it.
        if (event.tempo != 0 && !smpte) unit = event.tempo;
        if (event.message.status != 0)
            song.events.push_back({kSampleCadence.IndexAt(song.length), event.message});
    }
    return song;
}

class MidiSource final : public SoundSource {
public:
    explicit MidiSource(MidiSong song) : song_(std::move(song)) {}

    MediaTime Length() const override { return song_.length; }

    // Instruments and controllers are set as if the song had played up to there.
    void Seek(int64_t sample) override {
        if (!synthesizer_ && LoadCodecs()) synthesizer_ = LoadCodecs()->OpenSynthesizer();
        if (!synthesizer_) return;
        synthesizer_->Reset();
        position_ = sample;
        // Stops at the first event at or after `sample`; that one is left for SendDueEvents. Notes
        // begun earlier are not sounded.
        for (next_ = 0; next_ < song_.events.size() && song_.events[next_].sample < sample; ++next_) {
            const MidiMessage message = song_.events[next_].message;
            if (KindOf(message.status) != kNoteOn && KindOf(message.status) != kNoteOff)
                synthesizer_->Send(message);
        }
    }

    size_t Read(std::span<StereoSample> samples) override {
        const int64_t end = std::min(position_ + std::ssize(samples), kSampleCadence.IndexAt(song_.length));
        const int64_t start = position_;
        // Rendering is cut at each event, so that a message takes effect on its exact sample.
        // SendDueEvents returns a position beyond `position_`, so each pass makes progress.
        // Without a synthesizer the result is 0, which a reader takes for the end.
        while (synthesizer_ && position_ < end) {
            const int64_t until = std::min(SendDueEvents(), end);
            synthesizer_->Render(samples.subspan(position_ - start, until - position_));
            position_ = until;
        }
        return position_ - start;
    }

private:
    // Gives the time of the next event.
    int64_t SendDueEvents() {
        for (; next_ < song_.events.size(); ++next_) {
            if (song_.events[next_].sample > position_) return song_.events[next_].sample;
            synthesizer_->Send(song_.events[next_].message);
        }
        return INT64_MAX;
    }

    MidiSong song_;
    std::unique_ptr<Synthesizer> synthesizer_;
    int64_t position_ = 0;
    size_t next_ = 0;
};

}  // namespace

bool IsMidiSignature(ByteSpan start) {
    const std::string_view text = AsText(start);
    return text.starts_with("MThd") ||
           (text.size() >= kMidiSignatureSize && text.starts_with("RIFF") && text.substr(8, 4) == "RMID");
}

MidiSong ReadMidiSong(ByteSpan file) {
    ByteReader reader(Unwrapped(file));
    if (reader.Text(4) != "MThd") throw DamagedData("not a MIDI file");
    // The header is cut out by its stated length, so extra bytes in a longer one are passed over
    // and `reader` stands at the next chunk.
    ByteReader header(reader.Bytes(BigEndian(reader.Bytes(4))));
    header.Skip(4);  // the format and the number of tracks: whatever tracks there are play together
    const uint32_t division = BigEndian(header.Bytes(2));

    std::vector<TickEvent> events;
    constexpr size_t kChunkHeaderSize = 8;
    while (reader.Left() >= kChunkHeaderSize) {
        const std::string_view name = reader.Text(4);
        const size_t size = BigEndian(reader.Bytes(4));
        // A last chunk that claims more than the file holds is read as far as it goes.
        const ByteSpan chunk = reader.Bytes(std::min(size, reader.Left()));
        try {
            if (name == "MTrk") ReadTrack(ByteReader(chunk), events);
        } catch (const DamagedData&) {
            // What was read of the track still plays.
        }
    }
    // Stability matters: events on the same tick keep their order within a track, so a program
    // change still precedes the note it is meant for.
    std::ranges::stable_sort(events, {}, &TickEvent::tick);
    return TimeEvents(events, division);
}

std::unique_ptr<SoundSource> MakeMidiSource(MidiSong song) {
    return std::make_unique<MidiSource>(std::move(song));
}

}  // namespace platform
