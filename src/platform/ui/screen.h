// The screen of the current display. Its depth is ScreenDepth().
#pragma once

#include <memory>

#include "platform/base/geometry.h"

namespace platform {

// A pixel of the system is always 1/96 inch; on a denser screen it is scaled up.
constexpr int32_t kScreenDpi = 96;
// Of WindowStyle::Border.
constexpr int32_t kBorderWidth = 1;

// 1024 x 768 while there is no display.
Size ScreenSize();
// The screen without the desktop's panels.
Rect WorkArea();
bool HasDisplay();

// Real windows, for as long as the object lives.
class Desktop {
public:
    // Null, after one line on standard error, when there is no display to connect to.
    static std::unique_ptr<Desktop> Connect();
    virtual ~Desktop() = default;
};

}  // namespace platform
