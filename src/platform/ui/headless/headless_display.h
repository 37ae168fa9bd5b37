// A display in memory, for tests: scripted input and dialog answers, and a virtual clock that only
// waiting advances. It is the display for as long as the object lives.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/display.h"

namespace platform {

class HeadlessDisplay : public Display {
public:
    // What its frames add around the client area.
    static constexpr int32_t kFrameWidth = 4;  // with a caption or a thick frame
    static constexpr int32_t kCaptionHeight = 19;
    static constexpr int32_t kMenuHeight = 19;

    // The depth is 1, 4, 8, 24 or 32.
    explicit HeadlessDisplay(Size screen = {1024, 768}, int depth = 32);
    ~HeadlessDisplay() override;

    // Input, in screen pixels. It is queued as a user's would be; pump messages to have it handled.
    void MoveMouse(Point position);
    void PressButton(VirtualKey button = VK_LBUTTON);
    void ReleaseButton(VirtualKey button = VK_LBUTTON);
    // Two at one place within the double-click time make a double click.
    void Click(Point position, VirtualKey button = VK_LBUTTON);
    void PressKey(int virtualKey);
    void ReleaseKey(int virtualKey);
    void TypeKey(int virtualKey);
    // In the active window's menu, by the item's text up to its tab. False when there is no such item.
    bool ChooseMenuItem(std::string_view text);
    // As the active window's close box does.
    void CloseActiveWindow();

    // Runs `action` from inside whatever waits then: input for loops that pump their own messages.
    void After(uint32_t milliseconds, std::function<void()> action);

    // The shown top-level windows, bottom first; the last is the active one.
    std::vector<WindowHandle> ShownWindows() const;
    // What has reached the screen, in 32 bits: the client areas of the shown windows on black.
    Bitmap Screenshot() const;
    Color ScreenPixel(Point position) const;
    const Menu& MenuOf(WindowHandle window) const;
    const Cursor& CurrentCursor() const { return cursor_; }

    // Dialogs are answered by these, which may pump messages to let time pass. Unset, a message box is
    // answered Ok, Cancel or No, and the other dialogs are cancelled.
    std::function<DialogResult(const MessageBox&)> onMessageBox;
    std::function<std::vector<std::string>(const FileDialog&)> onFileDialog;
    std::function<DialogResult(Dialog&)> onDialog;
    // Every message box shown so far.
    std::vector<MessageBox> messageBoxes;

    bool IsVirtual() const override { return true; }
    Duration Now() const override { return now_; }
    // Throws std::logic_error when nothing could ever end the wait.
    void Wait(std::optional<Duration> atMost) override;

    Size ScreenSize() const override { return screen_; }
    Rect WorkArea() const override { return Rect::Of(screen_); }
    std::unique_ptr<Frame> CreateFrame(WindowHandle window, const WindowOptions& options,
                                       Frame* owner) override;
    void Poll() override;
    Point CursorPosition() const override { return mouse_; }
    void SetCursorPosition(Point position) override { MoveMouse(position); }
    void SetCursor(const Cursor& cursor) override { cursor_ = cursor; }
    DialogResult Show(const MessageBox& box) override;
    std::vector<std::string> Show(const FileDialog& dialog) override;
    DialogResult Show(Dialog& dialog) override;

private:
    class MemoryFrame;

    std::vector<MemoryFrame*> ShownFrames() const;
    const MemoryFrame* FrameAt(Point position) const;
    WindowHandle MouseWindow() const;
    WindowHandle ActiveWindow() const;

    Size screen_;
    Duration now_;
    Point mouse_{-1, -1};
    Cursor cursor_;
    std::vector<MemoryFrame*> frames_;  // bottom first
    std::multimap<Duration, std::function<void()>> script_;
};

}  // namespace platform
