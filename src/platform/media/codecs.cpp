#include "platform/media/codecs.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform {
namespace {

// The module lies beside this library.
std::string ModulePath() {
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&ModulePath), &self);
    const std::string library = self.dli_fname;
    return library.substr(0, library.rfind('/') + 1) + "libplatform_codecs.so";
}

// Known before the program can change its current folder, which a relative path would depend on.
const std::string kModulePath = [] {
    const std::unique_ptr<char, decltype(&free)> absolute(realpath(ModulePath().c_str(), nullptr), free);
    return absolute ? std::string(absolute.get()) : ModulePath();
}();

const Codecs* Load() {
    void* module = dlopen(kModulePath.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "PlatformCodecs") : nullptr;
    if (!entry) {
        std::fprintf(stderr, "Sound and video are not available: %s\n", dlerror());
        return nullptr;
    }
    return reinterpret_cast<decltype(&PlatformCodecs)>(entry)();
}

}  // namespace

const Codecs* LoadCodecs() {
    static const Codecs* const codecs = Load();
    return codecs;
}

}  // namespace platform
