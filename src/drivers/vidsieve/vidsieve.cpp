// vidsieve: a video renderer that shows nothing itself. It keeps each frame and tells its owner, who draws
// the frame among the other objects of a page.
#include <dlfcn.h>

#include "platform/files/path.h"
#include "platform/media/graph/filter_classes.h"
#include "reelbox/frame_interface.h"

namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kFailed = -1;

class FrameRenderer final : public platform::VideoRenderer, private FrameInterface {
public:
    FrameRenderer() : VideoRenderer(nullptr) {}

    // The cast has to happen in here: the interface is a private base, so outside code can't
    // convert to it.
    void* QueryInterface(std::string_view interfaceId) override {
        return interfaceId == kId ? static_cast<FrameInterface*>(this) : nullptr;
    }

private:
    // While disabled, or before a word is set, a frame raises no flag. Only 1 is ever written
    // here, never a reset.
    void OnNewFrame() override {
        if (enabled_ && writeBack_) *writeBack_ = 1;
    }

    int32_t GetFrame(platform::ImageView* frame) override {
        *frame = enabled_ ? Frame() : platform::ImageView();
        return kOk;
    }

    int32_t GetWindow(platform::WindowHandle* window) override {
        *window = Window().Handle();
        return kOk;
    }

    int32_t Enable(bool enabled) override {
        enabled_ = enabled;
        return kOk;
    }

    // A frame may have come before the word was set, so it is flagged at once. The word must stay
    // valid until another pointer, or null, replaces it.
    int32_t SetWriteBackPtr(int32_t* word) override {
        writeBack_ = word;
        if (!Frame().Empty()) OnNewFrame();
        return kOk;
    }

    bool enabled_ = false;
    int32_t* writeBack_ = nullptr;
};

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

int32_t DllRegisterServer() {
    // The address of a constant in this library lets dladdr find the path of the library itself;
    // it returns 0 on failure.
    Dl_info self{};
    if (!dladdr(&kOk, &self)) return kFailed;
    platform::RegisterFilterClass(kFrameRendererClass, platform::SystemPath(self.dli_fname));
    return kOk;
}

int32_t DllUnregisterServer() {
    platform::UnregisterFilterClass(kFrameRendererClass);
    return kOk;
}

// An unknown class gives null. classId itself must not be null, as a string_view is built from it.
platform::MediaFilter* CreateMediaFilter(const char* classId) {
    return std::string_view(classId) == kFrameRendererClass ? new FrameRenderer : nullptr;
}
}
#pragma GCC visibility pop
