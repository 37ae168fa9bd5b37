// The player of one open GIF animation.
#pragma once

#include <memory>

#include "media/players/animation_player.h"

// Null, with a platform::MciError in `error`, when the file cannot be played.
std::shared_ptr<AnimationPlayer> OpenGifPlayer(const char* file, std::optional<platform::Color> transparent,
                                               int32_t& error);
