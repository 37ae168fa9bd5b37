// How a MediaGraph gets its filters.
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/media/codecs.h"
#include "platform/media/graph/media_graph.h"
#include "platform/media/sound/midi_song.h"

namespace platform {
namespace {

// Far beyond any real song.
constexpr uint64_t kLargestMidiFile = 16 << 20;

bool HoldsMidi(File& file) {
    uint8_t start[kMidiSignatureSize];
    // The span covers only the bytes that were read, so a file shorter than the signature is
    // judged without the uninitialized rest of the array.
    return IsMidiSignature(ByteSpan(start, file.Read(start)));
}

std::unique_ptr<SoundSource> OpenMidi(File& file) {
    // A larger file is cut off at the limit, not refused; the parser then decides whether what is
    // left makes a song.
    std::vector<uint8_t> bytes(std::min(file.Size(), kLargestMidiFile));
    // HoldsMidi has already read from the file, so the song must be read from the start again.
    file.Seek(0);
    bytes.resize(file.Read(bytes));
    try {
        return MakeMidiSource(ReadMidiSong(bytes));
    } catch (const DamagedData&) {
        // Null makes RenderFile answer Unplayable when there is no video either.
        return nullptr;
    }
}

}  // namespace

MediaGraph::RenderResult MediaGraph::RenderFile(std::string_view path, Flags<MediaStream> streams) {
    std::optional<File> file = File::Open(path);
    const std::optional<std::string> hostPath = HostPath(path);
    if (!file || !hostPath) return RenderResult::NotFound;

    std::shared_ptr<SoundSource> sound;
    std::shared_ptr<VideoSource> video;
    // MIDI is tried first because it needs no codecs. When only video is wanted from such a file,
    // both sources stay null and the answer is Unplayable.
    if (HoldsMidi(*file)) {
        if (streams.Has(MediaStream::Sound)) sound = OpenMidi(*file);
    } else if (const Codecs* codecs = LoadCodecs()) {
        if (streams.Has(MediaStream::Sound)) sound = codecs->OpenSound(*hostPath);
        if (streams.Has(MediaStream::Video)) video = codecs->OpenVideo(*hostPath);
    } else {
        return RenderResult::NoCodecs;
    }

    if (sound) RenderSound(sound);
    if (video) {
        MediaFilter& decoder = AddFilter(std::make_unique<VideoDecoderFilter>(video), "Video Decoder");
        Connect(decoder, AddFilter(std::make_unique<WindowRenderer>(), "Video Renderer"));
    }
    return sound || video ? RenderResult::Rendered : RenderResult::Unplayable;
}

void MediaGraph::RenderSound(std::shared_ptr<SoundSource> source) {
    MediaFilter& decoder =
        AddFilter(std::make_unique<SoundDecoderFilter>(std::move(source)), "Sound Decoder");
    Connect(decoder, AddFilter(std::make_unique<SoundRenderer>(), "Sound Renderer"));
}

MediaFilter& MediaGraph::AddFilter(std::unique_ptr<MediaFilter> filter, std::string name) {
    filter->name_ = std::move(name);
    return *filters_.emplace_back(std::move(filter));
}

void MediaGraph::RemoveFilter(MediaFilter& filter) {
    // The peer must forget this filter before it is destroyed below, or it would keep a dangling
    // pointer.
    Disconnect(filter);
    std::erase_if(filters_, [target = &filter](const auto& held) { return held.get() == target; });
}

bool MediaGraph::Connect(MediaFilter& upstream, MediaFilter& downstream) {
    // Accept comes last because it changes the renderer, which must not happen to one that is
    // already paired. A refusal leaves both unconnected.
    if (upstream.peer_ || downstream.peer_ || !downstream.Accept(upstream)) return false;
    upstream.peer_ = &downstream;
    downstream.peer_ = &upstream;
    // A newly connected renderer holds no picture, so the frame has to be presented again even if
    // its number is unchanged.
    shownFrame_.reset();
    return true;
}

void MediaGraph::Disconnect(MediaFilter& filter) {
    if (filter.peer_) filter.peer_->peer_ = nullptr;
    filter.peer_ = nullptr;
}

}  // namespace platform
