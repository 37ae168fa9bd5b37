// Built-ins for the play window, the mouse and the keyboard.
#include "platform/ui/input.h"
#include "player/builtins/families.h"

namespace {

constexpr size_t kLongestCaption = 255;

// Null while no window is bound, as in the title's global script. The built-ins below turn that
// into an empty string, false or 0, except for the two cursor ones, which then work in screen
// pixels.
PlayFRAME* WindowOf(BuiltinHost& host) {
    const PlayerBinding* binding = BindingOf(host);
    return binding ? &binding->window : nullptr;
}

void StorePoint(Point point, const VarReference& x, const VarReference& y) {
    x.Store(point.x);
    y.Store(point.y);
}

// Cuts a longer caption to its first 255 bytes; without a window the result is empty.
std::string GetCaption(BuiltinHost& host) {
    const PlayFRAME* window = WindowOf(host);
    return window ? window->Text().substr(0, kLongestCaption) : "";
}

bool SetCaption(BuiltinHost& host, std::string_view text) {
    PlayFRAME* window = WindowOf(host);
    if (window) window->SetText(text);
    return window != nullptr;
}

// Stores the edges of the whole window in the order that SetWindowPos takes them. Without a window
// the four variables stay untouched.
bool GetWindowPos(BuiltinHost& host, const VarReference& left, const VarReference& top,
                  const VarReference& right, const VarReference& bottom) {
    const PlayFRAME* window = WindowOf(host);
    if (!window) return false;
    StorePoint(window->WindowRect().TopLeft(), left, top);
    StorePoint(window->WindowRect().BottomRight(), right, bottom);
    return true;
}

bool SetWindowPos(BuiltinHost& host, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    PlayFRAME* window = WindowOf(host);
    if (!window) return false;
    window->Move({left, top, right, bottom});
    window->Update();
    return true;
}

// These two use the screen's pixels while no window is bound.
void GetCursorPos(BuiltinHost& host, const VarReference& x, const VarReference& y) {
    const PlayFRAME* window = WindowOf(host);
    const Point position = platform::CursorPosition();
    // Converts to the window's client area, the same coordinates that SetCursorPos converts back
    // from.
    StorePoint(window ? window->ScreenToClient(position) : position, x, y);
}

void SetCursorPos(BuiltinHost& host, int32_t x, int32_t y) {
    const PlayFRAME* window = WindowOf(host);
    platform::SetCursorPosition(window ? window->ClientToScreen({x, y}) : Point{x, y});
}

bool GetPlaySize(BuiltinHost& host, const VarReference& width, const VarReference& height) {
    const PlayFRAME* window = WindowOf(host);
    // A client area starts at (0, 0), so its bottom right corner is its width and height.
    if (window) StorePoint(window->ClientRect().BottomRight(), width, height);
    return window != nullptr;
}

int32_t GetWindowHandle(BuiltinHost& host) {
    const PlayFRAME* window = WindowOf(host);
    return window ? static_cast<int32_t>(window->Handle()) : 0;
}

// Reports the key that the window has remembered, whereas IsKeyDown asks the platform for the
// state at this moment.
int32_t GetLastKey(BuiltinHost& host) {
    const PlayFRAME* window = WindowOf(host);
    return window ? window->LastKey() : 0;
}

bool IsKeyDown(BuiltinHost& host, int32_t virtualKey) {
    // Without a bound window the answer is false, whatever the keyboard's state.
    return WindowOf(host) && platform::IsKeyDownNow(virtualKey);
}

bool GetInputState(BuiltinHost& host) {
    // Needs no window, but the cast requires the host to be a MySystemCONTEXT. RunBound sets the
    // flag to false for each run, so a script that has not yet used INPUT reads false.
    return static_cast<MySystemCONTEXT&>(host).LastInputOk();
}

}  // namespace

BuiltinRows WindowBuiltins() {
    return {
        BuiltinRow<GetCaption>(109, "GetCaption"),       BuiltinRow<SetCaption>(110, "SetCaption"),
        BuiltinRow<GetWindowPos>(111, "GetWindowPos"),   BuiltinRow<SetWindowPos>(112, "SetWindowPos"),
        BuiltinRow<GetCursorPos>(113, "GetCursorPos"),   BuiltinRow<SetCursorPos>(114, "SetCursorPos"),
        BuiltinRow<GetPlaySize>(115, "GetPlaySize"),     BuiltinRow<GetWindowHandle>(116, "GetWindowHandle"),
        BuiltinRow<GetLastKey>(117, "GetLastKey"),       BuiltinRow<IsKeyDown>(118, "IsKeyDown"),
        BuiltinRow<GetInputState>(119, "GetInputState"),
    };
}
