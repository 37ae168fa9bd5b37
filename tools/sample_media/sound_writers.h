// Writes waves, MIDI songs and images of audio CDs.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/media/sources.h"

namespace sample_media {

using Samples = std::vector<platform::StereoSample>;

// 16-bit stereo at 44.1 kHz, so that it plays sample for sample.
std::vector<uint8_t> EncodeWave(std::span<const platform::StereoSample> samples);

struct Note {
    uint8_t key = 60;  // middle C; 0 is a rest
    uint32_t milliseconds = 250;
};
// The notes one after another, on a General MIDI instrument.
std::vector<uint8_t> EncodeMidi(std::span<const Note> notes, uint8_t program = 0);
// The same song as an .rmi file.
std::vector<uint8_t> WrapMidiInRiff(ByteSpan song);

struct DiscImage {
    std::string cueSheet;
    std::vector<uint8_t> sectors;  // for the file that the sheet names
};
// Tracks are filled up to whole sectors with silence.
DiscImage EncodeDisc(std::span<const Samples> tracks, std::string_view binName);

}  // namespace sample_media
