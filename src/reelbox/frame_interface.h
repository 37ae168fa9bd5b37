// What reelbox needs of the renderer library, whose filter keeps each frame for the caller to draw.
#pragma once

#include <cstdint>

#include "platform/graphics/bitmap.h"
#include "platform/ui/message.h"

constexpr const char* kFrameRendererClass = "{BAE89280-934B-11D2-91AC-A428B7C95443}";
constexpr const char* kFrameRendererName = "Velmora Video Randerer";

// Results are negative on failure.
class FrameInterface {
public:
    static constexpr const char* kId = "{C3B76A60-8EE8-11D2-B4F0-00678174B1A0}";

    // The pixels stay the filter's. The view is empty while there is no frame.
    virtual int32_t GetFrame(platform::ImageView* frame) = 0;
    virtual int32_t GetWindow(platform::WindowHandle* window) = 0;
    // Until it is enabled the filter hands out no frames.
    virtual int32_t Enable(bool enabled) = 0;
    // A word to set to 1 with every new frame, or null.
    virtual int32_t SetWriteBackPtr(int32_t* word) = 0;

protected:
    ~FrameInterface() = default;
};
