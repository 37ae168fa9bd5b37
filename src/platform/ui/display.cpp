/*
 * Keeps the one current display and ties the clock, screen depth, input and message queue to its
 * life. A display calls Attach when it is constructed and Detach in its destructor.
 */
#include "platform/ui/display.h"

#include <stdexcept>

#include "platform/ui/queue.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_tree.h"

namespace platform {
namespace {

constexpr Size kSizeWithoutDisplay{1024, 768};
constexpr int kDepthWithoutDisplay = 32;

Display* current = nullptr;

}  // namespace

Display* Display::Current() {
    return current;
}

void Display::Attach(int depth) {
    if (current) throw std::logic_error("there is a display already");
    current = this;
    SetTimeSource(this);
    SetScreenDepth(depth);
}

void Display::Detach() {
    // Walks a copy, so that a window leaving the table cannot upset the loop.
    for (const auto& [handle, state] : WindowTable(Windows())) {
        if (state->window) state->window->Destroy();
    }
    // Comes after the windows, so that anything their destruction posts is dropped too. `current`
    // is cleared last, because they may still ask for the display.
    ResetInput();
    ResetMessages();
    SetScreenDepth(kDepthWithoutDisplay);
    SetTimeSource(nullptr);
    current = nullptr;
}

Size ScreenSize() {
    return current ? current->ScreenSize() : kSizeWithoutDisplay;
}

Rect WorkArea() {
    return current ? current->WorkArea() : Rect::Of(kSizeWithoutDisplay);
}

bool HasDisplay() {
    return current != nullptr;
}

}  // namespace platform
