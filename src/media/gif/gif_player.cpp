/*
 * Plays a GIF by handing each request of the player's base class to the one GifFILE it holds.
 * Opening reads no image: the first is drawn by Rewind, later ones by the two read loops, which
 * pace themselves by FrameTimeOut. Results below zero count as failure there, so the positive
 * kGifEndOfData passes as an ordinary end.
 */
#include "media/gif/gif_player.h"

#include "media/gif/gif_file.h"

namespace {

// A long stall is caught up over several steps.
constexpr int kMostFramesInStep = 4;

class GifPLAYER final : public AnimationPlayer {
public:
    GifFILE& File() { return file_; }

    int32_t Seek(int32_t, platform::MciFlags) override {
        Rect changed;
        return Rewind(changed) ? 0 : int32_t{platform::MCIERR_INVALID_FILE};
    }

    // A GIF does not say how many images it holds.
    int32_t Length() const override { return 1; }
    int32_t Position() const override { return 0; }
    void ScaleSpeed(int32_t percent) override { file_.SetSpeed(percent); }
    void RestartFrameTime() override { file_.RestartFrameTime(); }

    const IndexedFrame& Frame() const override { return file_.Frame(); }
    // A picture in true colour has no palette of its own.
    platform::Palette PaletteInUse() const override {
        return {file_.GetPalette().begin(), file_.GetPalette().end()};
    }

private:
    bool Rewind(Rect& changed) override { return file_.FirstFrame(changed) >= 0; }

    std::optional<platform::MciNotifyCode> ReadDueFrames(Rect& changed) override {
        // Above zero the next image is overdue. The lateness goes to NextFrame, which hands it to
        // the clock.
        for (int32_t read = 0, lateness; read < kMostFramesInStep && (lateness = file_.FrameTimeOut()) > 0;
             ++read) {
            // The read that meets the end leaves the clock running, so success is reported after
            // the last image has had its time.
            if (file_.AtEnd()) return platform::MCI_NOTIFY_SUCCESSFUL;
            if (file_.NextFrame(lateness, changed) < 0) return platform::MCI_NOTIFY_FAILURE;
        }
        return std::nullopt;
    }

    bool ReadRemainingFrames(Rect& changed) override {
        while (!file_.AtEnd()) {
            SleepUntilDue(file_.FrameTimeOut());
            // Asked again after the sleep, which may have overrun.
            if (file_.NextFrame(file_.FrameTimeOut(), changed) < 0) return false;
        }
        return true;
    }

    void Draw(platform::Canvas& canvas, const Rect& to, const Rect& from) const override {
        file_.Draw(canvas, to, from, true);
    }

    GifFILE file_;
};

}  // namespace

std::shared_ptr<AnimationPlayer> OpenGifPlayer(const char* name, std::optional<platform::Color> transparent,
                                               int32_t& error) {
    auto player = std::make_shared<GifPLAYER>();
    const GifResult result = player->File().Open(name, transparent);
    // A cut-off header gives kGifEndOfData, which is positive but leaves no file open.
    if (result == kGifOk) return player;
    error = result == kGifCannotOpen ? platform::MCIERR_FILE_NOT_FOUND : platform::MCIERR_INVALID_FILE;
    return nullptr;
}
