/*
 * A display kept in memory: windows are entries in a list, input comes from method calls, and the
 * clock is a number that Wait moves forward. The list runs from the bottom window to the top one
 * in order of activation. ShownFrames derives the visible order from it, and hit tests, the active
 * window and screenshots all rely on that order. Actions given to After run from Poll when they
 * are due, so they can supply input while the layer is waiting.
 */
#include "platform/ui/headless/headless_display.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/screen.h"

namespace platform {
namespace {

const MenuItem* FindCommand(const Menu& menu, std::string_view text) {
    for (const MenuItem& item : menu) {
        // The shortcut after a tab is ignored, so "Open" finds "Open\tCtrl+O". Without a tab the
        // whole text is compared.
        if (item.kind == MenuItem::Kind::Command && item.text.substr(0, item.text.find('\t')) == text)
            return &item;
        if (const MenuItem* inner = FindCommand(item.items, text)) return inner;
    }
    return nullptr;
}

}  // namespace

// Enters itself in the display's list when created and leaves it when destroyed. It holds a
// reference to that list, which must therefore outlive it.
class HeadlessDisplay::MemoryFrame : public Frame {
public:
    MemoryFrame(std::vector<MemoryFrame*>& stack, WindowHandle window, const WindowOptions& options)
        : window(window), topMost(options.topMost), stack_(stack), style_(options.style) {
        stack_.push_back(this);
    }
    ~MemoryFrame() override { std::erase(stack_, this); }

    FrameMargins Margins() const override {
        const bool caption = style_.HasAll(WindowStyle::Caption);
        const int32_t thin = style_.Has(WindowStyle::Border) ? kBorderWidth : 0;
        const int32_t edge = caption || style_.Has(WindowStyle::ThickFrame) ? kFrameWidth : thin;
        // With a caption and a menu the top is kFrameWidth + kCaptionHeight + kMenuHeight, and the
        // other sides are kFrameWidth.
        return {edge, edge + (caption ? kCaptionHeight : 0) + (menu.empty() ? 0 : kMenuHeight), edge, edge};
    }
    void Place(const Rect& rect) override { client = rect; }
    void Show(bool visible) override {
        shown = visible;
        if (visible) Activate();
    }
    void Activate() override {
        // Moving to the end of the list makes this the top window.
        std::erase(stack_, this);
        stack_.push_back(this);
    }
    void SetText(const std::string&) override {}  // no caption is drawn, and the window knows its text
    void SetMenu(const Menu& items) override { menu = items; }
    // Only the pointer is kept. The changed part does not matter, since screenshots read the whole
    // picture.
    void Present(const Bitmap& presented, const Rect&) override { picture = &presented; }

    const WindowHandle window;
    const bool topMost;
    Rect client;
    bool shown = false;
    Menu menu;
    const Bitmap* picture = nullptr;

private:
    std::vector<MemoryFrame*>& stack_;
    Flags<WindowStyle> style_;
};

HeadlessDisplay::HeadlessDisplay(Size screen, int depth) : screen_(screen), now_(kClockStart) {
    Attach(depth);
}

HeadlessDisplay::~HeadlessDisplay() {
    // Done here while the list of frames still exists, because a frame erases itself from it.
    Detach();
}

std::vector<HeadlessDisplay::MemoryFrame*> HeadlessDisplay::ShownFrames() const {
    std::vector<MemoryFrame*> shown;
    std::ranges::copy_if(frames_, std::back_inserter(shown), &MemoryFrame::shown);
    // Puts topmost windows last and keeps the order of activation otherwise: a topmost A, then B
    // and C, give B, C, A.
    std::ranges::stable_sort(shown, {}, &MemoryFrame::topMost);
    return shown;
}

const HeadlessDisplay::MemoryFrame* HeadlessDisplay::FrameAt(Point position) const {
    const MemoryFrame* topmost = nullptr;
    for (const MemoryFrame* frame : ShownFrames()) {
        // The list runs upwards, so the last hit is the window on top. Only client areas count,
        // not the margins around them.
        if (frame->client.Contains(position)) topmost = frame;
    }
    return topmost;
}

WindowHandle HeadlessDisplay::MouseWindow() const {
    const MemoryFrame* frame = FrameAt(mouse_);
    return frame ? frame->window : WindowHandle::None;
}

WindowHandle HeadlessDisplay::ActiveWindow() const {
    const std::vector<MemoryFrame*> shown = ShownFrames();
    // A shown topmost window comes last and so counts as active, even if another was activated
    // after it.
    return shown.empty() ? WindowHandle::None : shown.back()->window;
}

void HeadlessDisplay::MoveMouse(Point position) {
    // Must come first, because MouseWindow looks under mouse_.
    mouse_ = position;
    ReportMouseMove(MouseWindow(), mouse_);
}

void HeadlessDisplay::PressButton(VirtualKey button) {
    ReportMouseButton(MouseWindow(), mouse_, button, true);
}

void HeadlessDisplay::ReleaseButton(VirtualKey button) {
    ReportMouseButton(MouseWindow(), mouse_, button, false);
}

void HeadlessDisplay::Click(Point position, VirtualKey button) {
    if (position != mouse_) MoveMouse(position);
    PressButton(button);
    ReleaseButton(button);
}

void HeadlessDisplay::PressKey(int virtualKey) {
    ReportKey(ActiveWindow(), virtualKey, true);
}

void HeadlessDisplay::ReleaseKey(int virtualKey) {
    ReportKey(ActiveWindow(), virtualKey, false);
}

void HeadlessDisplay::TypeKey(int virtualKey) {
    PressKey(virtualKey);
    ReleaseKey(virtualKey);
}

bool HeadlessDisplay::ChooseMenuItem(std::string_view text) {
    const MenuItem* item = FindCommand(MenuOf(ActiveWindow()), text);
    // False when the active window's menu has no such command or the message could not be posted.
    return item && PostMessage({ActiveWindow(), WM_COMMAND, item->command});
}

void HeadlessDisplay::CloseActiveWindow() {
    PostMessage({ActiveWindow(), WM_CLOSE});
}

void HeadlessDisplay::After(uint32_t milliseconds, std::function<void()> action) {
    // Counted from the clock at the time of the call, so an action that calls After again is timed
    // from its own moment.
    script_.emplace(now_ + std::chrono::milliseconds(milliseconds), std::move(action));
}

std::vector<WindowHandle> HeadlessDisplay::ShownWindows() const {
    std::vector<WindowHandle> windows;
    std::ranges::transform(ShownFrames(), std::back_inserter(windows), &MemoryFrame::window);
    return windows;
}

Bitmap HeadlessDisplay::Screenshot() const {
    Bitmap screen = Bitmap::Create(screen_).value();
    for (const MemoryFrame* frame : ShownFrames()) {
        // Painted from the bottom up, so upper windows cover lower ones. A frame that has
        // presented nothing is left out.
        if (frame->picture) Canvas(screen).Blit(frame->client, *frame->picture);
    }
    return screen;
}

Color HeadlessDisplay::ScreenPixel(Point position) const {
    const MemoryFrame* frame = FrameAt(position);
    // With a client area at (100, 50), screen position (110, 60) reads pixel (10, 10) of the
    // picture.
    return frame && frame->picture ? frame->picture->Pixel(position - frame->client.TopLeft()) : kBlack;
}

const Menu& HeadlessDisplay::MenuOf(WindowHandle window) const {
    // Static, because a reference to it is returned.
    static const Menu none;
    const auto found = std::ranges::find(frames_, window, &MemoryFrame::window);
    return found == frames_.end() ? none : (*found)->menu;
}

void HeadlessDisplay::Wait(std::optional<Duration> atMost) {
    // Nothing could ever end such a wait, so it fails at once.
    if (!atMost && script_.empty()) throw std::logic_error("waiting for input that no script will give");
    const Duration limit = atMost ? now_ + *atMost : Duration::max();
    // Jumps to the next action but not past the limit. At 100 ms with a wait of 50, an action due
    // at 120 sets the clock to 120, one due at 400 sets it to 150 and does not run yet, and an
    // overdue one leaves it at 100. `atMost` must not be negative, since clamp needs its bounds in
    // order.
    now_ = script_.empty() ? limit : std::clamp(script_.begin()->first, now_, limit);
    Poll();
}

// Each action is taken out before it runs, so it may call After or cause another Poll without
// running twice. One added with a delay of 0 still runs in the same call.
void HeadlessDisplay::Poll() {
    while (!script_.empty() && script_.begin()->first <= now_) script_.extract(script_.begin()).mapped()();
}

std::unique_ptr<Frame> HeadlessDisplay::CreateFrame(WindowHandle window, const WindowOptions& options,
                                                    Frame*) {
    return std::make_unique<MemoryFrame>(frames_, window, options);
}

DialogResult HeadlessDisplay::Show(const MessageBox& box) {
    // Recorded before the handler runs, so the handler already finds the box in the list.
    messageBoxes.push_back(box);
    return onMessageBox ? onMessageBox(box) : box.Dismissal();
}

std::vector<std::string> HeadlessDisplay::Show(const FileDialog& dialog) {
    return onFileDialog ? onFileDialog(dialog) : std::vector<std::string>();
}

DialogResult HeadlessDisplay::Show(Dialog& dialog) {
    // The handler may edit the dialog, but RunDialog keeps the changes only if it returns Ok.
    return onDialog ? onDialog(dialog) : DialogResult::Cancel;
}

}  // namespace platform
