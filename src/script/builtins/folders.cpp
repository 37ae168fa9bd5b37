// The built-ins that ask about files and folders without opening any.

#include <algorithm>

#include "platform/base/arithmetic.h"
#include "platform/files/directory.h"
#include "platform/files/path.h"
#include "platform/ui/dialogs.h"
#include "script/builtins/builtin_host.h"
#include "script/builtins/families.h"

namespace {

// The GD_ constants.
enum class SpecialFolder { Current = 0, Windows = 1, System = 2, Title = 3, Program = 4 };

// FA_NORMAL: a file with no other attribute, as distinct from no file.
constexpr int32_t kNormalAttribute = 128;
// The length of a root such as C:\, whose closing backslash GetDir keeps.
constexpr size_t kDriveRootLength = 3;

// What the one search of the process has still to give, the next name last.
std::vector<platform::FileInfo> sysDirSearch;

// A missing path, a folder and an empty file all give 0. FileAttr tells them apart, as it gives 0
// only when nothing is found.
int32_t FileSize(std::string_view path) {
    const std::optional<platform::FileInfo> info = platform::GetFileInfo(path);
    return info && !info->IsFolder() ? Saturate32(static_cast<int64_t>(info->size)) : 0;
}

int32_t FileAttr(std::string_view path) {
    const std::optional<platform::FileInfo> info = platform::GetFileInfo(path);
    if (!info) return 0;
    return info->attributes.Empty() ? kNormalAttribute : static_cast<int32_t>(info->attributes.Bits());
}

std::string DirNext() {
    if (sysDirSearch.empty()) return {};
    // The name is moved out first, because pop_back destroys the entry that holds it.
    std::string name = std::move(sysDirSearch.back().name);
    sysDirSearch.pop_back();
    return name;
}

// Replaces whatever an earlier search had left, so a script that starts a second search inside a
// first cannot go on with the first.
std::string DirFirst(std::string_view pattern) {
    sysDirSearch = platform::FindFiles(pattern);
    // DirNext takes names from the back, where removal is cheap. Names found as a, b, c are kept
    // as c, b, a and so still come out as a, b, c.
    std::ranges::reverse(sysDirSearch);
    return DirNext();
}

std::string FolderOf(std::string_view path) {
    const platform::PathParts parts = platform::SplitPath(path);
    return std::string(parts.drive).append(parts.folder);
}

std::string PathOf(SpecialFolder folder, const BuiltinHost& host) {
    switch (folder) {
        case SpecialFolder::Current: return platform::CurrentFolder();
        case SpecialFolder::Windows: return platform::WindowsFolder();
        case SpecialFolder::System: return platform::SystemFolder();
        // Without a bound window a default ScriptWindow takes its place. FolderOf returns a string
        // of its own, so nothing points into that temporary afterwards.
        case SpecialFolder::Title: return FolderOf(host.BoundWindow().value_or(ScriptWindow()).titlePath);
        case SpecialFolder::Program: return FolderOf(platform::ProgramFile());
    }
    // Reached for a number outside the enumeration, since GetDir converts the script's integer
    // unchecked. The path is then empty.
    return {};
}

std::string GetDir(BuiltinHost& host, int32_t which) {
    std::string path = platform::ToUpper(PathOf(SpecialFolder{which}, host));
    if (path.size() > kDriveRootLength && platform::FindLastOf(path, "\\") == path.size() - 1)
        path.pop_back();
    return path;
}

// The chosen paths, with a CR between each two.
std::string GetFileName(bool save, const std::string& extension, const std::string& name, bool multiple,
                        const std::string& filter) {
    using enum platform::FileDialog::Kind;
    std::string joined;
    // Saving takes precedence: `multiple` counts only when a file is to be opened.
    for (const std::string& path : platform::ShowFileDialog({save       ? Save
                                                             : multiple ? OpenMany
                                                                        : Open,
                                                             extension, name, filter})) {
        if (!joined.empty()) joined += '\r';
        joined += path;
    }
    return joined;
}

}  // namespace

void sysEndDirSearch() {
    sysDirSearch = {};
}

std::vector<SysFuncDECLARE> sysFolderBuiltins() {
    return {
        BuiltinRow<FileSize>(93, "FileSize"),
        BuiltinRow<DirFirst>(94, "DirFirst"),
        BuiltinRow<DirNext>(95, "DirNext"),
        BuiltinRow<GetDir>(96, "GetDir"),
        BuiltinRow<platform::SetCurrentFolder>(97, "ChDir"),
        BuiltinRow<FileAttr>(98, "FileAttr"),
        BuiltinRow<GetFileName>(99, "GetFileName"),
    };
}
