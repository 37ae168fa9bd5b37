/*
 * Opens media by device type and keeps the devices in one table by id. Positions come in and go
 * out in the device's current time format; they are converted to media time and checked against
 * the length before the graph is touched. Playing, seeking and cueing stop the graph first, then
 * set its positions, so that it moves again only through Run. Failures are thrown as MciFailure,
 * mostly through Require.
 */
#include "platform/media/mci/mci_device.h"

#include <cstdlib>
#include <map>

#include "platform/media/codecs.h"

namespace platform {
namespace {

constexpr int32_t kLastId = 0x7FFF;
constexpr size_t kMostDevices = 64;
constexpr double kNormalSpeed = 1000;

constexpr Cadence kMilliseconds{1000, 1};
constexpr Cadence kDiscSectors{75, 1};

struct OpenDevices {
    std::map<int32_t, std::unique_ptr<MciDevice>> byId;
    int32_t lastId = 0;

    int32_t NextId() {
        do {
            // After 0x7FFF the remainder is 0, so the next id is 1, and 0 is never given out. The
            // loop ends because Open admits far fewer devices than there are ids.
            lastId = lastId % kLastId + 1;
        } while (byId.contains(lastId));
        return lastId;
    }
};

// Never destroyed: a device left open at exit may need a display that is gone by then.
OpenDevices& Devices() {
    static OpenDevices& devices = *new OpenDevices;
    return devices;
}

void Require(bool condition, MciError error) {
    if (!condition) throw MciFailure{error};
}

// Packs minute, second and sector from the lowest byte. For example, 15405 sectors are 205 seconds
// and 30 sectors, so 3:25 and 30, which gives 0x1E1903. Minutes keep only their low 8 bits.
int32_t MinuteSecondSector(MediaTime time) {
    const int64_t sectors = kDiscSectors.IndexAt(time);
    const int64_t seconds = sectors / kDiscSectors.count;
    return Wrap32((seconds / 60 & 0xFF) | seconds % 60 << 8 | sectors % kDiscSectors.count << 16);
}

}  // namespace

MciDevice& MciDevice::Open(std::string_view type, std::string_view file) {
    Require(Devices().byId.size() < kMostDevices, MCIERR_DEVICE_NOT_READY);
    // The device enters the table only at the end of this method, so one that fails to open is
    // destroyed by this pointer and its id never becomes valid.
    std::unique_ptr<MciDevice> device(new MciDevice(Devices().NextId()));
    if (type == "waveaudio" || type == "sequencer") {
        device->OpenFile(file, MediaStream::Sound);
    } else if (type == "avivideo" || type == "mpegvideo") {
        device->OpenFile(file, kAllStreams);
        // RenderFile also succeeds for a file that has sound alone, which is not enough for a
        // video device.
        Require(device->graph_.Find<WindowRenderer>(), MCIERR_INVALID_FILE);
        device->format_ = MciTimeFormat::Frames;
    } else {
        Require(type == "cdaudio", MCIERR_EXTENSION_NOT_FOUND);
        device->OpenDisc();
    }
    const int32_t id = device->id_;
    return *(Devices().byId[id] = std::move(device));
}

MciDevice& MciDevice::FromId(int32_t id) {
    const auto found = Devices().byId.find(id);
    Require(found != Devices().byId.end(), MCIERR_INVALID_DEVICE_ID);
    return *found->second;
}

bool MciDevice::Close(int32_t id) {
    return !Devices().byId.extract(id).empty();
}

void MciDevice::OpenFile(std::string_view file, Flags<MediaStream> streams) {
    const MediaGraph::RenderResult result = graph_.RenderFile(file, streams);
    Require(result != MediaGraph::RenderResult::NotFound, MCIERR_FILE_NOT_FOUND);
    Require(result != MediaGraph::RenderResult::NoCodecs, MCIERR_CANNOT_LOAD_DRIVER);
    Require(result == MediaGraph::RenderResult::Rendered, MCIERR_INVALID_FILE);
}

void MciDevice::OpenDisc() {
    const char* named = std::getenv("STAGERUN_CD");
    std::shared_ptr<DiscSource> disc = LoadCodecs() ? LoadCodecs()->OpenDisc(named ? named : "") : nullptr;
    Require(disc != nullptr, MCIERR_HARDWARE);
    // The disc gives its track starts in samples; they are kept as media times, in which positions
    // are compared.
    for (int64_t start : disc->TrackStarts()) trackStarts_.push_back(kSampleCadence.TimeOf(start));
    graph_.RenderSound(disc);
    // A CD begins at its first track, which need not lie at time 0.
    graph_.SetPositions(trackStarts_.front());
}

bool MciDevice::Supports(MciFeature feature) const {
    switch (feature) {
        case MciFeature::FrameTimeFormat: return graph_.Find<VideoDecoderFilter>();
        case MciFeature::Cue: return graph_.Find<WindowRenderer>();
    }
    return false;
}

void MciDevice::SetTimeFormat(MciTimeFormat format) {
    if (format == MciTimeFormat::Frames)
        Require(Supports(MciFeature::FrameTimeFormat), MCIERR_BAD_TIME_FORMAT);
    // Only OpenDisc fills the track starts, so this admits the CD alone.
    if (format == MciTimeFormat::Tmsf) Require(!trackStarts_.empty(), MCIERR_BAD_TIME_FORMAT);
    format_ = format;
}

void MciDevice::SetSpeed(int32_t speed) {
    // SetRate refuses what lies outside its limits, so speeds from 10 to 100000 pass; 1500 is one
    // and a half times normal.
    Require(graph_.SetRate(speed / kNormalSpeed), MCIERR_OUTOFRANGE);
}

void MciDevice::Play(const PlayRequest& request) {
    // Both ends are converted before the graph is stopped, so a position out of range throws while
    // the medium plays on undisturbed. Without an end in the request, the stop position goes back
    // to the full length, replacing that of an earlier request.
    const MediaTime from = request.from ? TimeOf(*request.from) : graph_.Position();
    const MediaTime to = request.to ? TimeOf(*request.to) : graph_.Length();
    graph_.Stop();
    graph_.SetPositions(from, to);
    graph_.SetNotification(Message{request.notify, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, id_});
    if (auto* video = graph_.Find<WindowRenderer>(); video && showsWindow_) {
        // Only the renderer's own window is shown; a window that the caller has set as target is
        // left as it is.
        if (video->Target() == video->Window().Handle()) video->Window().Show(true);
    }
    graph_.Run();
    if (request.wait) graph_.WaitForCompletion();
}

void MciDevice::Seek(int32_t position, MciFlags where) {
    Require(where.HasAny({MciFlag::To, MciFlag::SeekToStart, MciFlag::SeekToEnd}),
            MCIERR_UNRECOGNIZED_COMMAND);
    // SeekToStart wins over SeekToEnd, and both win over a position, which is then neither
    // converted nor checked.
    const MediaTime time = where.Has(MciFlag::SeekToStart) ? 0
                           : where.Has(MciFlag::SeekToEnd) ? graph_.Length()
                                                           : TimeOf(position);
    graph_.Stop();
    graph_.SetPositions(time);
}

void MciDevice::Cue(int32_t frame) {
    Require(Supports(MciFeature::Cue), MCIERR_UNSUPPORTED_FUNCTION);
    // SetPositions, called by Seek, presents the frame at once, which leaves its picture in the
    // renderer.
    Seek(frame, MciFlag::To);
}

int32_t MciDevice::Length() const {
    switch (format_) {
        case MciTimeFormat::Frames: return graph_.FrameCount();
        case MciTimeFormat::Tmsf: return MinuteSecondSector(graph_.Length());
        default: return Saturate32(kMilliseconds.IndexAt(graph_.Length()));
    }
}

int32_t MciDevice::Position() {
    switch (format_) {
        case MciTimeFormat::Frames: return graph_.FramePosition();
        case MciTimeFormat::Tmsf: return TmsfOf(graph_.Position());
        default: return Saturate32(kMilliseconds.IndexAt(graph_.Position()));
    }
}

WindowRenderer& MciDevice::Video() const {
    auto* renderer = graph_.Find<WindowRenderer>();
    Require(renderer, MCIERR_UNSUPPORTED_FUNCTION);
    return *renderer;
}

void MciDevice::Mute(MediaStream stream) {
    graph_.Stop();
    if (stream == MediaStream::Video) {
        // The decoder stays in the graph, so length, frame rate and the frame format go on
        // working. Without a peer the renderer is no longer given frames.
        graph_.Disconnect(Video());
        KeepWindowHidden();
    } else if (auto* sound = graph_.Find<SoundRenderer>()) {
        graph_.RemoveFilter(*sound);
    }
}

MediaTime MciDevice::TimeOf(int32_t position) const {
    const Cadence unit = format_ == MciTimeFormat::Frames ? graph_.FrameRate() : kMilliseconds;
    const std::optional<MediaTime> time =
        format_ == MciTimeFormat::Tmsf ? TimeOfTmsf(position) : unit.TimeOf(position);
    // The length itself is allowed, as the end of the medium. An absent time means that the unit
    // could not convert the position, such as a track number of 0.
    Require(position >= 0 && time && *time <= graph_.Length(), MCIERR_OUTOFRANGE);
    return *time;
}

// The track after the last starts at the end of the disc.
std::optional<MediaTime> MciDevice::TimeOfTmsf(uint32_t position) const {
    const auto field = [&](int index) { return position >> 8 * index & 0xFF; };
    const size_t track = field(0);
    if (track < 1 || track > trackStarts_.size() + 1) return std::nullopt;
    const MediaTime start = track <= trackStarts_.size() ? trackStarts_[track - 1] : graph_.Length();
    return start + (field(1) * 60 + field(2)) * kMediaSecond + kDiscSectors.TimeOf(field(3));
}

int32_t MciDevice::TmsfOf(MediaTime time) const {
    // The number of tracks that start at or before the time is also the number of the current
    // track, counted from 1. With starts at 0, 200 and 400 seconds, 250 seconds fall in track 2. A
    // time before the first start counts as track 1.
    const auto track =
        std::max<ptrdiff_t>(std::ranges::upper_bound(trackStarts_, time) - trackStarts_.begin(), 1);
    // The time within the track moves up one byte to make room for the track number: 50 seconds
    // into track 2 give 0x320002. Before the first track the time is held at 0.
    return Wrap32(track | int64_t{MinuteSecondSector(std::max<MediaTime>(time - trackStarts_[track - 1], 0))}
                              << 8);
}

}  // namespace platform
