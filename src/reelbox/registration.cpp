// What the host offers, and the registration of the renderer library.
#include "platform/process/module.h"
#include "reelbox/reelbox.h"

namespace {

constexpr int32_t kGraphsAndNotifications = 2;

int32_t CallRegistrationEntry(const char* path, const char* entryName) {
    const std::optional<platform::Module> library = platform::Module::Load(path ? path : "vidsieve.dll");
    auto* entry = library ? library->FindAs<int32_t()>(entryName) : nullptr;
    return entry && entry() >= 0 ? 0 : -1;
}

}  // namespace

int32_t IsAMovieInstalled() {
    return kGraphsAndNotifications;
}

int32_t AMRegMyFilter(const char* path) {
    return CallRegistrationEntry(path, "DllRegisterServer");
}

int32_t AMUnregMyFilter(const char* path) {
    return CallRegistrationEntry(path, "DllUnregisterServer");
}
