/*
 * Builds paths as text and answers questions about files through a directory search. Program,
 * driver and font paths start from the one folder kept in ProgramFolder(), so replacing it changes
 * the paths built afterwards. Existence and size share one search, so both go by the same first
 * match.
 */
#include "core/util/paths.h"

#include <optional>

#include "platform/files/directory.h"
#include "platform/files/path.h"
#include "platform/text/gbk.h"

namespace {

constexpr std::string_view kDriverFolder = "driver";
constexpr std::string_view kFontFolder = "font";

std::string& ProgramFolder() {
    // Worked out once, on first use; the reference lets utilSetProgramFolder replace it.
    static std::string folder = utilFolderOf(platform::ProgramFile());
    return folder;
}

std::optional<platform::FileInfo> FindFirstFile(std::string_view pattern) {
    for (platform::FileInfo& found : platform::FindFiles(pattern)) {
        // Matching folders are passed over, so a name that only a folder has does not count as an
        // existing file.
        if (!found.IsFolder()) return std::move(found);
    }
    return std::nullopt;
}

}  // namespace

void utilAppendPath(std::string& path, std::string_view name) {
    // Looking at the last byte alone would not do, since the second byte of a GBK character can
    // equal a backslash.
    const bool closed = !path.empty() && platform::FindLastOf(path, "\\/") == path.size() - 1;
    if (!closed) path += '\\';
    path += name;
}

std::string utilJoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    utilAppendPath(path, name);
    return path;
}

std::string utilFolderOf(std::string_view path) {
    const platform::PathParts parts = platform::SplitPath(path);
    return std::string(parts.drive).append(parts.folder);
}

std::string utilChangeExt(std::string_view path, std::string_view extension) {
    // The old extension goes together with its dot, so "a.txt" with "bmp" or ".bmp" gives "a.bmp",
    // and with an empty extension "a".
    path.remove_suffix(platform::SplitPath(path).extension.size());
    const bool lacksDot = !extension.empty() && !extension.starts_with('.');
    return std::string(path).append(lacksDot ? "." : "").append(extension);
}

std::string utilFileExt(std::string_view name) {
    const size_t dot = name.rfind('.');
    return dot == 0 || dot == name.npos ? std::string() : std::string(name.substr(dot));
}

void utilSetProgramFolder(std::string_view folder) {
    ProgramFolder() = folder;
}

std::string utilProgramPath(std::string_view name) {
    return utilJoinPath(ProgramFolder(), name);
}

std::string utilDriverPath(std::string_view name) {
    return utilJoinPath(utilProgramPath(kDriverFolder), name);
}

std::string utilFontPath(std::string_view name) {
    return utilJoinPath(utilProgramPath(kFontFolder), name);
}

bool utilFileExists(std::string_view name) {
    return FindFirstFile(name).has_value();
}

int64_t utilFileSize(std::string_view name) {
    const std::optional<platform::FileInfo> file = FindFirstFile(name);
    return file ? static_cast<int64_t>(file->size) : 0;
}
