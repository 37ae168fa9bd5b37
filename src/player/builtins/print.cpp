// PRINT writes straight into the window, black on white. What it writes is gone at the next repaint.
#include "draw/device/win_dc.h"
#include "draw/text/interface_text.h"
#include "player/frame/play_frame.h"

namespace {

// With less room than this below it, a new line starts at the top again.
constexpr int32_t kRoomForLine = 20;

Point CursorAfter(const Rect& written, Point cursor, bool newLine, const Rect& client) {
    if (newLine) {
        const int32_t y = cursor.y + written.Height();
        return {0, y + kRoomForLine >= client.bottom ? 0 : y};
    }
    const int32_t x = cursor.x + written.Width();
    return {x >= client.right ? 0 : x, cursor.y};
}

}  // namespace

void MySystemCONTEXT::PrintText(std::string_view text, bool newLine) {
    if (!binding_) return;
    PlayFRAME& window = binding_->window;
    const DotTextStyle font{interfaceFont.bits | DotTextStyle::kPlainAmpersand};
    WinDC device(window.GetCanvas());

    const int32_t lines = 1 + static_cast<int32_t>(std::ranges::count(text, '\n'));
    const Rect area =
        Rect::At(window.printCursor, {txtWinTextExtent(device, text, font), lines * font.Height()});
    window.RedrawRect(area);
    device.GetCanvas().FillRect(area, platform::kWhite);
    txtWinTextOut(device, area.TopLeft(), text, font, {}, platform::kBlack.Rgb());

    window.printCursor = CursorAfter(area, window.printCursor, newLine, window.ClientRect());
}
