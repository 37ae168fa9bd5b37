// The twenty slots of the FLC or of the GIF player, their shared timer, and the operations that both
// export. Results are 0 or a platform::MciError.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "media/players/animation_player.h"

class PlayerTable {
public:
    // Opens the file and gives its player, or else sets the error.
    using Opener = std::shared_ptr<AnimationPlayer> (*)(const char* file,
                                                        std::optional<platform::Color> transparent,
                                                        int32_t& error);

    PlayerTable(MediaHandle firstHandle, Opener open) : firstHandle_(firstHandle), open_(open) {}

    int32_t Open(const char* file, uint32_t flags, uint32_t style, platform::WindowHandle parent,
                 int32_t transparent, int32_t* slot);
    int32_t Close(int32_t slot);

    int32_t Play(int32_t slot, int32_t from, int32_t to, uint32_t flags, platform::WindowHandle notify);
    int32_t Stop(int32_t slot);
    int32_t Pause(int32_t slot);
    int32_t Resume(int32_t slot);
    int32_t Seek(int32_t slot, int32_t frame, uint32_t flags);
    int32_t ScaleSpeed(int32_t slot, int32_t percent);
    int32_t Status(int32_t slot, int32_t item, int32_t* value);

    int32_t Where(int32_t slot, Rect* rect, uint32_t flags);
    int32_t Put(int32_t slot, const Rect* rect, uint32_t flags);
    int32_t Update(int32_t slot, platform::Canvas* canvas, const Rect* rect);
    int32_t SetWindow(int32_t slot, platform::WindowHandle window, int32_t show, const char* caption);
    int32_t GetWindow(int32_t slot, platform::WindowHandle* window);

    int32_t GetPalette(int32_t slot, platform::Palette* palette);
    int32_t SetPalette(int32_t slot, const platform::Palette* palette);
    int32_t GetDibs(int32_t slot, platform::ImageView* frame, platform::ImageView* mask);
    int32_t PopularColor(int32_t slot, int32_t* color);

    // Serves one playing slot, each in its turn. This is all that the timer does.
    void Step();

private:
    static constexpr int32_t kSlots = 20;

    template <class Operation>
    int32_t With(int32_t slot, Operation operation);

    MediaHandle firstHandle_;
    Opener open_;

    // Shared, because a message or a message box in the midst of a call may close the slot.
    std::array<std::shared_ptr<AnimationPlayer>, kSlots> slots_;
    std::optional<platform::Timer> timer_;
    int32_t cursor_ = 0;
    bool stepping_ = false;
};
