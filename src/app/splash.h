// The window that shows a picture or an animation and plays a sound, over and over, while the title opens.
#pragma once

#include <string>

#include "draw/cache/image_cache.h"
#include "media/media.h"
#include "platform/ui/window.h"
#include "player/frame/play_host.h"

class LogoWND final : public platform::Window {
public:
    // The host's idle messages let the animation advance.
    explicit LogoWND(PlayHost& host) : host_(host) {}
    ~LogoWND() override { Destroy(); }

    // False when the picture cannot be read. A sound that cannot be played is left out.
    bool Open(const std::string& picturePath, const std::string& soundPath);

    int32_t OnMessage(const platform::Message& message) override;

private:
    // The size of the window that shows it; none when it cannot be read.
    std::optional<Size> LoadPicture(const std::string& path);
    int32_t HandleMessage(const platform::Message& message);
    void OnPaint();
    int32_t OnIdleMessage();
    bool PlayFromStart(MediaHandle medium);
    void OnDestroy();

    PlayHost& host_;
    SharedImage picture_;
    OpenAnim animation_;
    MediaHandle sound_ = kNoMedia;
};
