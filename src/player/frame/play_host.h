// What play windows need of the application that they run in.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/message.h"

// Sent to the registered windows when the queue has run empty. lParam: the count of idle calls so far.
// An answer other than 0 asks for another.
constexpr uint32_t WM_APPIDLE = 0x600;

class PlayHost {
public:
    virtual ~PlayHost() = default;

    // False when there is no room for another, and when the window was not registered.
    virtual bool AddIdleWindow(platform::WindowHandle window) = 0;
    virtual bool RemoveIdleWindow(platform::WindowHandle window) = 0;

    // For playing titles that nobody has looked at: a script that runs longer ends with an error.
    std::optional<uint64_t> statementLimit;
};
