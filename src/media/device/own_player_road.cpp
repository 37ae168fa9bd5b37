// FLC and GIF animations, through our own players.
#include "media/device/anim_road.h"
#include "media/device/commands.h"
#include "media/players/players.h"

using platform::MciFlag;
using platform::MciFlags;
using platform::WindowHandle;

namespace {

// The functions of one player, as a table. The types are taken from the FLC functions, so a GIF
// function with a different signature won't compile. The order must match the initialisers in
// FlcRoad and GifRoad: pause and resume, for instance, could be swapped there without a compiler
// error if their types agree.
struct PlayerFunctions {
    // Added to a player's slot number to make the handle that callers see; SlotOf takes it off
    // again.
    MediaHandle firstHandle;
    decltype(&mciFlcOpen) open;
    decltype(&mciFlcClose) close;
    decltype(&mciFlcPlay) play;
    decltype(&mciFlcPause) pause;
    decltype(&mciFlcResume) resume;
    decltype(&mciFlcSeek) seek;
    decltype(&mciFlcScaleSpeed) scaleSpeed;
    decltype(&mciFlcStatus) status;
    decltype(&mciFlcWhere) where;
    decltype(&mciFlcPut) put;
    decltype(&mciFlcUpdate) update;
    decltype(&mciFlcWindow) setWindow;
    decltype(&mciFlcGetHwnd) getWindow;
    decltype(&mciFlcPalette) getPalette;
    decltype(&mciFlcSetPalette) setPalette;
    decltype(&mciFlcGetDibs) getDibs;
    decltype(&mciFlcPopulorColor) popularColor;
};

// Lets a single MciFlag convert to MciFlags on the way in, so that its bits can be passed to a
// player.
constexpr uint32_t BitsOf(MciFlags flags) {
    return flags.Bits();
}

// Serves both players with the same code; only the table differs. Methods translate the handle to
// a slot, and apart from Close they turn a nonzero result into an exception.
class OwnPlayerRoad final : public AnimRoad {
public:
    explicit OwnPlayerRoad(const PlayerFunctions& player) : player_(player) {}

    MediaHandle Open(const std::string& file, AnimKind, const AnimOptions& options) const override {
        MciFlags flags = MciFlag::Wait;
        flags.Set(MciFlag::OwnWindow, options.ownWindow);
        // The player takes the colour as a signed 32-bit BGR number, with a special value for no
        // transparency.
        const int32_t transparent =
            options.transparent ? Wrap32(options.transparent->Bgr()) : kNoTransparentColor;
        int32_t slot = 0;
        // A failed open throws here, so a handle is never made from a slot that the player didn't
        // fill in.
        CheckPlayerResult(player_.open(file.c_str(), flags.Bits(), options.style.Bits(), options.parent,
                                       transparent, &slot));
        return player_.firstHandle + slot;
    }
    // Compares the result instead of checking it, so a failed close gives false and doesn't throw.
    bool Close(MediaHandle anim) const override { return player_.close(SlotOf(anim)) == 0; }

    void Play(MediaHandle anim, const PlayRequest& request, int32_t speed) const override {
        // The speed is passed on before each start, 0 included, unlike in the MCI road, which
        // skips 0. If this fails, play isn't reached.
        Call(player_.scaleSpeed, anim, speed);
        // A missing bound is sent as 0, the same number as a real bound of 0, so only the flag
        // bits can tell them apart.
        Call(player_.play, anim, request.from.value_or(0), request.to.value_or(0), request.FlagBits(),
             request.notify);
    }
    void Pause(MediaHandle anim) const override { Call(player_.pause, anim); }
    void Resume(MediaHandle anim) const override { Call(player_.resume, anim); }
    void Seek(MediaHandle anim, int32_t frame, MciFlags where) const override {
        Call(player_.seek, anim, frame, where.Bits());
    }
    int32_t Length(MediaHandle anim) const override {
        return Ask<int32_t>(player_.status, anim, MCI_STATUS_LENGTH);
    }
    int32_t Position(MediaHandle anim) const override {
        return Ask<int32_t>(player_.status, anim, MCI_STATUS_POSITION);
    }

    Rect PictureRect(MediaHandle anim) const override {
        Rect rect;
        // Asks with the source flag, while SetPictureRect writes with the destination flag, so the
        // two name different rectangles.
        Call(player_.where, anim, &rect, BitsOf(MciFlag::Source));
        return rect;
    }
    void SetPictureRect(MediaHandle anim, const Rect& rect) const override {
        Call(player_.put, anim, &rect, BitsOf(MciFlag::Destination));
    }
    void Update(MediaHandle anim, platform::Canvas& canvas, const Rect& rect) const override {
        Call(player_.update, anim, &canvas, &rect);
    }
    void Capture(MediaHandle anim, int32_t frame, platform::Canvas& canvas) const override {
        // Moves the animation itself, which stays at this frame after the capture.
        Seek(anim, frame, MciFlag::To);
        Call(player_.update, anim, &canvas, nullptr);
    }

    AnimDIBs DIBs(MediaHandle anim) const override {
        AnimDIBs dibs;
        // Two results come back, so this uses Call with both addresses; Ask can add only one.
        Call(player_.getDibs, anim, &dibs.frame, &dibs.mask);
        return dibs;
    }
    platform::Color CommonColor(MediaHandle anim) const override {
        return platform::Color::FromBgr(Ask<int32_t>(player_.popularColor, anim));
    }
    platform::Palette Colors(MediaHandle anim) const override {
        return Ask<platform::Palette>(player_.getPalette, anim);
    }
    void SetColors(MediaHandle anim, const platform::Palette& palette) const override {
        Call(player_.setPalette, anim, &palette);
    }

    WindowHandle DestWindow(MediaHandle anim) const override {
        return Ask<WindowHandle>(player_.getWindow, anim);
    }
    void SetDestWindow(MediaHandle anim, WindowHandle window, bool show,
                       const std::string& caption) const override {
        Call(player_.setWindow, anim, window, show, caption.c_str());
    }

private:
    // Undoes the sum made in Open: firstHandle + 3 gives slot 3.
    int32_t SlotOf(MediaHandle anim) const { return WrapSub(anim, player_.firstHandle); }

    // Arguments are deduced by value, so callers pass the address of a rectangle, canvas or
    // palette, which must live until the call returns.
    template <class Function, class... Arguments>
    void Call(Function function, MediaHandle anim, Arguments... arguments) const {
        CheckPlayerResult(function(SlotOf(anim), arguments...));
    }

    // For a function that answers through its last parameter.
    template <class Answer, class Function, class... Arguments>
    Answer Ask(Function function, MediaHandle anim, Arguments... arguments) const {
        // Starts out zeroed. If the player reports an error, Call throws and this value is never
        // returned.
        Answer answer{};
        Call(function, anim, arguments..., &answer);
        return answer;
    }

    // A copy, because the table given to the constructor is a temporary in FlcRoad and GifRoad.
    PlayerFunctions player_;
};

}  // namespace

// The static object is built once, on the first call, and later calls return the same reference.
const AnimRoad& FlcRoad() {
    static const OwnPlayerRoad road({kFirstFlcHandle, mciFlcOpen, mciFlcClose, mciFlcPlay, mciFlcPause,
                                     mciFlcResume, mciFlcSeek, mciFlcScaleSpeed, mciFlcStatus, mciFlcWhere,
                                     mciFlcPut, mciFlcUpdate, mciFlcWindow, mciFlcGetHwnd, mciFlcPalette,
                                     mciFlcSetPalette, mciFlcGetDibs, mciFlcPopulorColor});
    return road;
}

// Differs from FlcRoad in its functions and first handle, which keeps slot 0 of each player apart
// for callers.
const AnimRoad& GifRoad() {
    static const OwnPlayerRoad road({kFirstGifHandle, mciGifOpen, mciGifClose, mciGifPlay, mciGifPause,
                                     mciGifResume, mciGifSeek, mciGifScaleSpeed, mciGifStatus, mciGifWhere,
                                     mciGifPut, mciGifUpdate, mciGifWindow, mciGifGetHwnd, mciGifPalette,
                                     mciGifSetPalette, mciGifGetDibs, mciGifPopulorColor});
    return road;
}
