/*
 * Maps class identifiers to library paths and makes filters through the factory that each library
 * exports. CreateFilter loads a library when one of its classes is first asked for, and keeps it
 * loaded even after the class is unregistered.
 */
#include "platform/media/graph/filter_classes.h"

#include <map>

#include "platform/process/module.h"

namespace platform {
namespace {

struct FilterClasses {
    std::map<std::string, std::string> libraryOfClass;
    std::map<std::string, Module> loaded;  // for good, since their filters may outlive the registration
};

FilterClasses& Classes() {
    // Never destroyed, so the libraries are not unloaded by static destructors at exit either.
    static FilterClasses& classes = *new FilterClasses;
    return classes;
}

const Module* LoadedLibrary(const std::string& path) {
    auto& loaded = Classes().loaded;
    // The pointer stays valid as more libraries are added, since a std::map does not move its
    // elements. A failed load is not recorded, so the next request tries again.
    if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;
    std::optional<Module> library = Module::Load(path);
    return library ? &loaded.emplace(path, std::move(*library)).first->second : nullptr;
}

}  // namespace

void RegisterFilterClass(std::string classId, std::string library) {
    // Registering a class again replaces its library.
    Classes().libraryOfClass[std::move(classId)] = std::move(library);
}

void UnregisterFilterClass(const std::string& classId) {
    Classes().libraryOfClass.erase(classId);
}

std::unique_ptr<MediaFilter> CreateFilter(const std::string& classId) {
    const auto registered = Classes().libraryOfClass.find(classId);
    if (registered == Classes().libraryOfClass.end()) return nullptr;
    const Module* library = LoadedLibrary(registered->second);
    FilterFactory* factory = library ? library->FindAs<FilterFactory>("CreateMediaFilter") : nullptr;
    return std::unique_ptr<MediaFilter>(factory ? factory(classId.c_str()) : nullptr);
}

}  // namespace platform
