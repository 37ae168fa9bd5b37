#include "platform/process/search.h"

#include "platform/files/directory.h"
#include "platform/files/path.h"

namespace platform {
namespace {

std::optional<std::string> HostPathOfFile(std::string_view path) {
    const auto info = GetFileInfo(path);
    return info && !info->IsFolder() ? HostPath(path) : std::nullopt;
}

}  // namespace

bool IsBareName(std::string_view name) {
    const PathParts parts = SplitPath(name);
    return parts.drive.empty() && parts.folder.empty();
}

std::optional<std::string> FindNearby(std::string_view name) {
    if (IsBareName(name)) {
        if (auto beside = HostPathOfFile(ProgramFile() + "\\..\\" + std::string(name))) return beside;
    }
    return HostPathOfFile(name);
}

}  // namespace platform
