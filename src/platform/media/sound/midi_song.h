// Standard MIDI files (.mid), bare or in a RIFF wrapper (.rmi), as a sound source.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/media/codecs.h"

namespace platform {

// All tracks merged, with the tempo changes worked into the times.
struct MidiSong {
    struct Event {
        int64_t sample = 0;
        MidiMessage message;
    };

    std::vector<Event> events;
    MediaTime length = 0;
};

// The first bytes of a file tell whether it is a song.
constexpr size_t kMidiSignatureSize = 12;
bool IsMidiSignature(ByteSpan start);

// A damaged track ends where the damage begins; a damaged header throws DamagedData.
MidiSong ReadMidiSong(ByteSpan file);

// The synthesizer and its bank are loaded when the song first plays. Without them it is silent.
std::unique_ptr<SoundSource> MakeMidiSource(MidiSong song);

}  // namespace platform
