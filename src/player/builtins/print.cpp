// PRINT writes straight into the window, black on white. What it writes is gone at the next repaint.
#include "platform/fonts/plain_text.h"
#include "player/frame/play_frame.h"

namespace {

// With less room than this below it, a new line starts at the top again.
constexpr int32_t kRoomForLine = 20;

Point CursorAfter(const Rect& written, bool newLine, const Rect& client) {
    if (newLine) return {0, written.bottom >= client.bottom - kRoomForLine ? 0 : written.bottom};
    return {written.right >= client.right ? 0 : written.right, written.top};
}

}  // namespace

void MySystemCONTEXT::PrintText(std::string_view text, bool newLine) {
    if (!binding_) return;
    PlayFRAME& window = binding_->window;
    const Rect area = Rect::At(window.printCursor, platform::MeasureText(text));
    window.RedrawRect(area);

    platform::Canvas canvas = window.GetCanvas();
    platform::DrawText(canvas, area, text);
    window.printCursor = CursorAfter(area, newLine, window.ClientRect());
}
