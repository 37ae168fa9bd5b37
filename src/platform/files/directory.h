// What folders hold: attributes, sizes and times of files, and searches with wildcards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/flags.h"

namespace platform {

// Scripts see these values.
enum class FileAttribute : uint32_t { ReadOnly = 0x01, Hidden = 0x02, Directory = 0x10, Archive = 0x20 };

struct FileInfo {
    std::string name;  // without its folder
    Flags<FileAttribute> attributes;
    uint64_t size = 0;
    int64_t modified = 0;  // milliseconds since 1970

    bool IsFolder() const { return attributes.Has(FileAttribute::Directory); }
};

// Of one file or folder; wildcards mean nothing here.
std::optional<FileInfo> GetFileInfo(std::string_view path);

// Files and folders that match the last component, which may hold * and ?, in order of name. "." and
// ".." come first, except in a drive's root.
std::vector<FileInfo> FindFiles(std::string_view pattern);

// Without regard to case. "*.*" also matches a name without a dot.
bool MatchesWildcards(std::string_view name, std::string_view pattern);

}  // namespace platform
