// The narrow interface under the layer's windows: something that shows top-level windows, runs dialogs,
// reports input and keeps time. The queue, the timers and child windows are the layer's own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/time/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/input.h"
#include "platform/ui/window.h"

namespace platform {

// What lies between a window's rectangle and its client area.
struct FrameMargins {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A top-level window as the display shows it.
class Frame {
public:
    virtual ~Frame() = default;

    virtual FrameMargins Margins() const = 0;
    // In screen pixels.
    virtual void Place(const Rect& client) = 0;
    virtual void Show(bool visible) = 0;
    // Raises it and gives it the keyboard.
    virtual void Activate() = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetMenu(const Menu& menu) = 0;
    // Shows that part of the client area's picture now. The picture lives as long as the frame.
    virtual void Present(const Bitmap& picture, const Rect& changed) = 0;
};

class Display : public TimeSource {
public:
    // Null while there is none.
    static Display* Current();

    virtual Size ScreenSize() const = 0;
    virtual Rect WorkArea() const = 0;
    virtual std::unique_ptr<Frame> CreateFrame(WindowHandle window, const WindowOptions& options,
                                               Frame* owner) = 0;

    // Reports the input that has arrived, without waiting.
    virtual void Poll() = 0;
    virtual Point CursorPosition() const = 0;
    virtual void SetCursorPosition(Point position) = 0;
    virtual void SetCursor(const Cursor& cursor) = 0;

    // These pump the layer's messages while the dialog is open.
    virtual DialogResult Show(const MessageBox& box) = 0;
    virtual std::vector<std::string> Show(const FileDialog& dialog) = 0;
    virtual DialogResult Show(Dialog& dialog) = 0;

protected:
    // There is one at a time. Detach destroys the windows that are left and empties the queue.
    void Attach(int depth);
    void Detach();
};

// What a display tells the layer. `window` is a top-level window; points are screen pixels.
void ReportMouseMove(WindowHandle window, Point position);
void ReportMouseButton(WindowHandle window, Point position, VirtualKey button, bool down);
void ReportKey(WindowHandle window, int virtualKey, bool down);
// Corrects the state of a key whose press or release was not seen; no message comes of it.
void ReportHeld(VirtualKey key, bool held);
// Keys go elsewhere now, so no release will be seen of what is held.
void ReportKeyboardLost();
void ReportPlaced(WindowHandle window, const Rect& client);

}  // namespace platform
