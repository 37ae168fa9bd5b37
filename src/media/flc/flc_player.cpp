/*
 * Plays an FLC or FLI animation by MCI commands: it seeks, cues a range and plays it, either
 * reading the frames that have fallen due or sleeping between them. Cue and both ways of playing
 * read through ReadFrame, which widens the changed area to the whole picture when a palette
 * arrives. The position is the file's counter, one past the frame last read, so a range is done
 * once the position exceeds to_.
 */
#include "media/flc/flc_player.h"

#include "media/flc/flc_file.h"

using platform::MciFlag;

namespace {

constexpr size_t kBufferSize = 300000;

class FlcPLAYER final : public AnimationPlayer {
public:
    explicit FlcPLAYER(std::unique_ptr<flcFILE> file) : file_(std::move(file)), to_(Length() - 1) {}

    int32_t Seek(int32_t frame, platform::MciFlags where) override {
        // The number must be in range even for SeekToStart and SeekToEnd, which do not use it.
        if (frame < 0 || frame >= Length()) return platform::MCIERR_OUTOFRANGE;
        if (!where.HasAny({MciFlag::SeekToStart, MciFlag::SeekToEnd, MciFlag::To})) {
            return platform::MCIERR_UNRECOGNIZED_COMMAND;
        }
        const FlcResult result =
            where.Has(MciFlag::SeekToStart)
                ? file_->SeekFirstFrame()
                : file_->SeekToFrame(where.Has(MciFlag::SeekToEnd) ? Length() - 1 : frame);
        // A file without a ring frame ends a frame early, and then its last frame will do.
        if (result == kFlcFailed) return platform::MCIERR_INVALID_FILE;
        Repaint();
        return Pause();
    }

    int32_t Length() const override { return file_->FrameCount(); }
    int32_t Position() const override { return file_->Counter(); }
    void ScaleSpeed(int32_t percent) override { file_->ScaleSpeed(percent); }
    void RestartFrameTime() override { file_->RestartFrameTime(); }

    const IndexedFrame& Frame() const override { return file_->Picture().Frame(); }
    platform::Palette PaletteInUse() const override {
        return givenPalette_.empty() ? AnimationPlayer::PaletteInUse() : givenPalette_;
    }
    void SetPalette(const platform::Palette& palette) override { givenPalette_ = palette; }

private:
    bool Rewind(Rect& changed) override {
        return NoteNewColors(file_->FirstFrame(changed), changed) == kFlcOk;
    }

    std::optional<int32_t> Cue(const platform::PlayRequest& request, Rect& changed) override {
        const auto inRange = [&](int32_t frame) { return frame >= 0 && frame <= Length(); };
        const int32_t from = request.from.value_or(0);
        const int32_t to = request.to.value_or(Length() - 1);
        if (!inRange(from) || !inRange(to)) return platform::MCIERR_OUTOFRANGE;
        // From 3 in a file just opened, this reads frames 0 to 3 and leaves the position at 4.
        // Frames are only read forward, so a position already past `from` stays.
        while (Position() <= from) {
            const FlcResult result = ReadFrame(0, changed);
            if (result != kFlcOk) return result == kFlcEndOfData ? 0 : int32_t{platform::MCIERR_INVALID_FILE};
        }
        // Set only now, so that a cue that fails keeps the earlier range.
        from_ = from;
        to_ = to;
        return std::nullopt;
    }

    std::optional<platform::MciNotifyCode> ReadDueFrames(Rect& changed) override {
        // After a cue from 3 the position is 4, and the whole picture counts as changed until one
        // more frame is read.
        if (Position() - from_ < 2) changed = Frame().Bounds();
        // Catches up within one call: with a delay of 70 and 150 ms gone, the first frame read is
        // 80 late and starts that far back, which leaves 10, so a second is read at once.
        for (int32_t lateness; IsPlaying() && (lateness = file_->FrameTimeOut()) > 0;) {
            // The end is tested only when a frame is due, so the last one is shown for its full
            // delay.
            const FlcResult result = Position() > to_ ? kFlcEndOfData : ReadFrame(lateness, changed);
            if (result == kFlcEndOfData) return platform::MCI_NOTIFY_SUCCESSFUL;
            if (result == kFlcFailed) return platform::MCI_NOTIFY_FAILURE;
        }
        return std::nullopt;
    }

    bool ReadRemainingFrames(Rect& changed) override {
        while (Position() <= to_) {
            SleepUntilDue(file_->FrameTimeOut());
            // Asked again after the sleep, so that a sleep that ran long counts as lateness.
            if (ReadFrame(file_->FrameTimeOut(), changed) != kFlcOk) return false;
        }
        return true;
    }

    FlcResult ReadFrame(int32_t lateness, Rect& changed) {
        return NoteNewColors(file_->NextFrame(lateness, changed), changed);
    }

    // New colours change pixels that no chunk touches.
    FlcResult NoteNewColors(FlcResult result, Rect& changed) {
        if (file_->Picture().TakePaletteChange()) changed = Frame().Bounds();
        return result;
    }

    void Draw(platform::Canvas& canvas, const Rect& to, const Rect& from) const override {
        // Until a palette chunk comes, all the colours are black.
        if (file_->Picture().PaletteSeen()) Frame().Draw(canvas, to, from);
    }

    // Must stay before to_, whose initial value comes from Length() and so from the open file.
    std::unique_ptr<flcFILE> file_;
    int32_t from_ = 0;
    int32_t to_;
    platform::Palette givenPalette_;
};

}  // namespace

std::shared_ptr<AnimationPlayer> OpenFlcPlayer(const char* name, std::optional<platform::Color> transparent,
                                               int32_t& error) {
    if (auto file = flcFILE::Open(name, kBufferSize, transparent))
        return std::make_shared<FlcPLAYER>(std::move(file));
    // Also the answer for a file that exists but is no animation, as Open gives null for both.
    error = platform::MCIERR_FILE_NOT_FOUND;
    return nullptr;
}
