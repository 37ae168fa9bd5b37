// What the host offers, and the registration of the renderer library.
#include "platform/media/codecs.h"
#include "platform/process/module.h"
#include "reelbox/reelbox.h"

namespace {

constexpr int32_t kNoGraphs = 0;
constexpr int32_t kGraphsAndNotifications = 2;  // a graph always tells its end by the notify message

int32_t CallRegistrationEntry(const char* path, const char* entryName) {
    const std::optional<platform::Module> library = platform::Module::Load(path ? path : "vidsieve.dll");
    auto* entry = library ? library->FindAs<int32_t()>(entryName) : nullptr;
    return entry && entry() >= 0 ? 0 : -1;
}

}  // namespace

// A graph renders files only through the codec module, which this loads if it can.
int32_t IsAMovieInstalled() {
    return platform::LoadCodecs() ? kGraphsAndNotifications : kNoGraphs;
}

int32_t AMRegMyFilter(const char* path) {
    return CallRegistrationEntry(path, "DllRegisterServer");
}

int32_t AMUnregMyFilter(const char* path) {
    return CallRegistrationEntry(path, "DllUnregisterServer");
}
