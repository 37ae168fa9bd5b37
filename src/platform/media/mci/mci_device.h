// The devices of the media control interface, each a MediaGraph behind an id:
//
//     "waveaudio", "sequencer"    a sound file      milliseconds
//     "cdaudio"                   the audio CD      milliseconds, or tracks
//     "avivideo", "mpegvideo"     a video file      frames, or milliseconds
//
// The CD is the drive or the cue sheet that $STAGERUN_CD names, else the host's first drive.
// Whatever fails throws MciFailure.
#pragma once

#include <string_view>
#include <vector>

#include "platform/media/graph/media_graph.h"
#include "platform/media/mci/mci_codes.h"

namespace platform {

struct MciFailure {
    MciError error;
};

enum class MciTimeFormat : int32_t {
    Milliseconds = 0,
    Frames = 3,
    Tmsf = 10,  // track, minute, second and 1/75 second, a byte each from the lowest
};

// What not every device can do.
enum class MciFeature { FrameTimeFormat, Cue };

class MciDevice {
public:
    // `file` is a system path; the CD needs none. Ids go round from 1 to 0x7FFF, so a stale one names
    // nothing.
    static MciDevice& Open(std::string_view type, std::string_view file);
    static MciDevice& FromId(int32_t id);
    // False when no such device is open.
    static bool Close(int32_t id);

    int32_t Id() const { return id_; }
    bool Supports(MciFeature feature) const;

    void SetTimeFormat(MciTimeFormat format);
    // In thousandths of the normal speed.
    void SetSpeed(int32_t speed);

    // The end is announced by MM_MCINOTIFY. A video shows its window, unless that has been kept hidden.
    void Play(const PlayRequest& request);
    void Pause() { graph_.Pause(); }
    void Resume() { graph_.Run(); }
    void Stop() { graph_.Stop(); }
    // Stops there. `where` holds To, SeekToStart or SeekToEnd.
    void Seek(int32_t position, MciFlags where);
    // Stops at a frame and holds its picture.
    void Cue(int32_t frame);

    // In the TMSF format a length is minute, second and 1/75 second from the lowest byte.
    int32_t Length() const;
    int32_t Position();

    // ---- Videos only ----

    WindowRenderer& Video() const;
    // Plays without that stream from now on.
    void Mute(MediaStream stream);
    // For a caller that draws the frames itself.
    void KeepWindowHidden() { showsWindow_ = false; }

private:
    explicit MciDevice(int32_t id) : id_(id) {}

    void OpenFile(std::string_view file, Flags<MediaStream> streams);
    void OpenDisc();
    MediaTime TimeOf(int32_t position) const;
    std::optional<MediaTime> TimeOfTmsf(uint32_t position) const;
    int32_t TmsfOf(MediaTime time) const;

    int32_t id_;
    MediaGraph graph_;
    MciTimeFormat format_ = MciTimeFormat::Milliseconds;
    std::vector<MediaTime> trackStarts_;  // of a CD
    bool showsWindow_ = true;
};

}  // namespace platform
