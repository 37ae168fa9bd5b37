/*
 * Turns a slot number into a call on the player in that slot, and gives playing animations their
 * turns. Every operation but Open and Step goes through With, which refuses a slot that has no
 * player. Open fills the first free slot and Close empties it. The first play with the Notify flag
 * starts a timer that calls Step, and closing the last open slot ends that timer.
 */
#include "media/players/player_table.h"

#include <algorithm>

#include "media/players/players.h"

using platform::MciFlag;
using platform::MciFlags;
using platform::WindowHandle;

namespace {

constexpr uint32_t kTimerPeriod = 60;  // milliseconds

}  // namespace

template <class Operation>
int32_t PlayerTable::With(int32_t slot, Operation operation) {
    // The range is tested before the array is read, so slot -1 or 20 ends like an empty one, in
    // MCIERR_INVALID_DEVICE_ID. The copied pointer keeps the player alive until With returns, even
    // if the operation empties the slot.
    const std::shared_ptr<AnimationPlayer> player = slot >= 0 && slot < kSlots ? slots_[slot] : nullptr;
    if (!player) return platform::MCIERR_INVALID_DEVICE_ID;
    // An operation without a result counts as a success and gives 0. std::invoke takes lambdas and
    // member pointers such as &AnimationPlayer::Stop alike.
    if constexpr (std::is_void_v<std::invoke_result_t<Operation, AnimationPlayer&>>) {
        std::invoke(operation, *player);
        return 0;
    } else {
        return std::invoke(operation, *player);
    }
}

int32_t PlayerTable::Open(const char* file, uint32_t flags, uint32_t style, WindowHandle parent,
                          int32_t transparent, int32_t* slot) {
    const auto free = std::find(slots_.begin(), slots_.end(), nullptr);
    if (free == slots_.end()) return platform::MCIERR_DEVICE_NOT_READY;
    int32_t error = 0;
    // Black is 0 and so can be the transparent colour; only -1 stands for none.
    const bool masked = transparent != kNoTransparentColor;
    *free = open_(file ? file : "",
                  masked ? std::optional(platform::Color::FromBgr(transparent)) : std::nullopt, error);
    // After a failed open the entry is still null, so the next Open can take it, and `*slot` has
    // not been written.
    if (!*free) return error;
    *slot = static_cast<int32_t>(free - slots_.begin());
    (*free)->Open({.handle = firstHandle_ + *slot,
                   .ownWindow = MciFlags::FromBits(flags).Has(MciFlag::OwnWindow),
                   .style = Flags<platform::WindowStyle>::FromBits(style),
                   .parent = parent});
    return 0;
}

int32_t PlayerTable::Close(int32_t slot) {
    return With(slot, [&](AnimationPlayer& player) {
        player.Close();
        // The slot has to be empty before the test below, or the table would never look unused and
        // the timer would run on.
        slots_[slot].reset();
        if (std::ranges::none_of(slots_, [](const auto& open) { return open != nullptr; })) timer_.reset();
    });
}

int32_t PlayerTable::Play(int32_t slot, int32_t from, int32_t to, uint32_t flags, WindowHandle notify) {
    return With(slot, [&](AnimationPlayer& player) {
        const bool notified = MciFlags::FromBits(flags).Has(MciFlag::Notify);
        // One timer serves all slots, so a later play finds it already there. A play without
        // Notify does not create it.
        if (notified && !timer_) timer_.emplace(kTimerPeriod, [this] { Step(); });
        return player.Play(platform::PlayRequest::FromFlags(from, to, flags, notify), notified);
    });
}

int32_t PlayerTable::Stop(int32_t slot) {
    return With(slot, &AnimationPlayer::Stop);
}

int32_t PlayerTable::Pause(int32_t slot) {
    return With(slot, &AnimationPlayer::Pause);
}

int32_t PlayerTable::Resume(int32_t slot) {
    return With(slot, &AnimationPlayer::Resume);
}

int32_t PlayerTable::Seek(int32_t slot, int32_t frame, uint32_t flags) {
    return With(slot, [&](AnimationPlayer& player) { return player.Seek(frame, MciFlags::FromBits(flags)); });
}

int32_t PlayerTable::ScaleSpeed(int32_t slot, int32_t percent) {
    return With(slot, [&](AnimationPlayer& player) { player.ScaleSpeed(percent); });
}

int32_t PlayerTable::Status(int32_t slot, int32_t item, int32_t* value) {
    return With(slot, [&](AnimationPlayer& player) {
        switch (item) {
            case MCI_STATUS_LENGTH: *value = player.Length(); break;
            case MCI_STATUS_POSITION: *value = player.Position(); break;
            case MCI_STATUS_MODE: *value = player.IsPlaying() ? MCI_MODE_PLAY : MCI_MODE_STOP; break;
        }
    });
}

int32_t PlayerTable::Where(int32_t slot, Rect* rect, uint32_t flags) {
    return With(slot, [&](AnimationPlayer& player) {
        // Source wins if both flags are set. With neither, `*rect` is left as it was and the
        // result is still 0.
        if (MciFlags::FromBits(flags).Has(MciFlag::Source)) {
            *rect = player.Frame().Bounds();
        } else if (MciFlags::FromBits(flags).Has(MciFlag::Destination)) {
            *rect = player.destination;
        }
    });
}

int32_t PlayerTable::Put(int32_t slot, const Rect* rect, uint32_t flags) {
    return With(slot, [&](AnimationPlayer& player) {
        if (MciFlags::FromBits(flags).Has(MciFlag::Destination)) player.destination = *rect;
    });
}

int32_t PlayerTable::Update(int32_t slot, platform::Canvas* canvas, const Rect* rect) {
    return With(slot, [&](AnimationPlayer& player) {
        player.Update(*canvas, rect ? std::optional(*rect) : std::nullopt);
    });
}

int32_t PlayerTable::SetWindow(int32_t slot, WindowHandle window, int32_t show, const char* caption) {
    return With(slot, [&](AnimationPlayer& player) {
        return player.SetDisplayWindow(window, show != 0, caption ? caption : "");
    });
}

int32_t PlayerTable::GetWindow(int32_t slot, WindowHandle* window) {
    return With(slot, [&](AnimationPlayer& player) { *window = player.DisplayWindow(); });
}

int32_t PlayerTable::GetPalette(int32_t slot, platform::Palette* palette) {
    return With(slot, [&](AnimationPlayer& player) { *palette = player.PaletteInUse(); });
}

int32_t PlayerTable::SetPalette(int32_t slot, const platform::Palette* palette) {
    return With(slot, [&](AnimationPlayer& player) { player.SetPalette(*palette); });
}

int32_t PlayerTable::GetDibs(int32_t slot, platform::ImageView* frame, platform::ImageView* mask) {
    return With(slot, [&](AnimationPlayer& player) {
        if (frame) *frame = player.Frame().pixels;
        if (mask) *mask = player.Frame().mask;
    });
}

int32_t PlayerTable::PopularColor(int32_t slot, int32_t* color) {
    return With(slot, [&](AnimationPlayer& player) {
        *color = static_cast<int32_t>(player.Frame().MostFrequentColor().Bgr());
    });
}

void PlayerTable::Step() {
    // A call that arrives while a player is stepping returns at once, so stepping never nests
    // within a table.
    if (stepping_) return;
    for (int32_t passed = 0; passed < kSlots; ++passed) {
        // After slot 19 is served cursor_ is 20, which the remainder turns into 0. With cursor_ at
        // 3 and slots 1 and 5 playing, this call serves 5 and sets cursor_ to 6; the next goes
        // through 6 to 19 and 0, then serves 1.
        const int32_t slot = (cursor_ + passed) % kSlots;
        const std::shared_ptr<AnimationPlayer> player = slots_[slot];
        if (!player) continue;
        if (!player->IsPlaying()) {
            player->RestartFrameTime();  // a pause is no lateness
            continue;
        }
        stepping_ = true;
        player->Step();
        stepping_ = false;
        cursor_ = slot + 1;
        return;
    }
    cursor_ = 0;
}
