// A window that notes its messages and paints itself in one colour.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/window.h"

namespace platform {

class RecordingWindow : public Window {
public:
    RecordingWindow(Flags<WindowStyle> style, const Rect& rect, Color color, WindowHandle parent = {})
        : RecordingWindow({style | WindowStyle::Visible, rect, "recording", parent}, color) {}
    RecordingWindow(const WindowOptions& options, Color color) : color(color) { Create(options); }

    int32_t OnMessage(const Message& message) override {
        if (message.id != WM_SETCURSOR && message.id != WM_SIZE) seen.push_back(message);
        if (onMessage) onMessage(message);
        if (message.id != WM_PAINT) return Window::OnMessage(message);
        BeginPaint().FillRect(ClientRect(), color);
        return 0;
    }

    // The ids seen since the last call.
    std::vector<uint32_t> TakeIds() {
        std::vector<uint32_t> ids;
        for (const Message& message : std::exchange(seen, {})) ids.push_back(message.id);
        return ids;
    }

    // The first with that id, or null.
    const Message* Seen(uint32_t id) const {
        const auto found = std::ranges::find(seen, id, &Message::id);
        return found == seen.end() ? nullptr : &*found;
    }

    Color color;
    std::vector<Message> seen;
    std::function<void(const Message&)> onMessage;
};

}  // namespace platform
