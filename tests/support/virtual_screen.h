// A real X server without a monitor, for tests of the desktop. $DISPLAY names it while the object lives.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/graphics/bitmap.h"
#include "support/files.h"

class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // Returns once it manages windows. It ends with the server.
    void StartWindowManager() const;

    // Real input: the arguments of one xdotool call.
    void Do(const std::string& arguments) const;
    // What the server shows now.
    platform::Bitmap Screenshot() const;

private:
    TempFolder folder_;
    pid_t server_ = 0;
};
