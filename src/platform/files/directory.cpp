/*
 * Answers questions about files and folders under the path and name rules that titles use, on top
 * of the host's file system. HostPath turns a title's path into a host path, and SystemName turns
 * a host name back before it is compared or returned. FindFiles either looks up one name or lists
 * a folder, filters it through MatchesWildcards, and describes the matches in a fixed order.
 */
#include "platform/files/directory.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/files/path.h"
#include "platform/text/gbk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kRootLength = 3;  // of "C:" and its backslash

bool IsDotEntry(std::string_view name) {
    return name == "." || name == "..";
}

// stat follows symbolic links, so a link is described by its target, and one that leads nowhere
// gives no result.
std::optional<FileInfo> Describe(const fs::path& host) {
    struct stat status {};
    if (stat(host.c_str(), &status) != 0) return std::nullopt;

    FileInfo info{SystemName(host.filename().native())};
    const bool folder = S_ISDIR(status.st_mode);
    info.attributes = folder ? FileAttribute::Directory : FileAttribute::Archive;
    // Judged by the owner's write bit in the mode, not by whether this process could write.
    info.attributes.Set(FileAttribute::ReadOnly, !folder && !(status.st_mode & S_IWUSR));
    info.attributes.Set(FileAttribute::Hidden, info.name.starts_with('.') && !IsDotEntry(info.name));
    info.size = folder ? 0 : status.st_size;
    // 2 seconds and 500,000,000 nanoseconds become 2500.
    info.modified = status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000;
    return info;
}

// Both in lower case. On a mismatch only the last star takes one more character, so the time is at
// most the product of the two lengths.
bool Matches(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0;
    // Where to resume after a mismatch: the place in the name up to which the last star reaches,
    // and the pattern just behind that star. For "aab" and "*ab", the second "a" fails against
    // "b", the star takes the first "a", and "ab" then matches from position 1.
    std::optional<std::pair<size_t, size_t>> afterStar;
    while (n < name.size()) {
        const std::string_view character = name.substr(n, CharLength(name, n));
        // Empty once the pattern is used up; that equals no character, so the loop falls back on
        // the star or fails.
        const std::string_view wanted = p < pattern.size() ? pattern.substr(p, CharLength(pattern, p)) : "";
        if (wanted == "*") {
            afterStar = {n, ++p};
        } else if (wanted == "?" || wanted == character) {
            // Steps go by whole characters, so "?" takes both bytes of a two-byte one.
            n += character.size();
            p += wanted.size();
        } else if (afterStar) {
            afterStar->first += CharLength(name, afterStar->first);
            std::tie(n, p) = *afterStar;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars.
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

}  // namespace

std::optional<FileInfo> GetFileInfo(std::string_view path) {
    const auto host = HostPath(path);
    return host ? Describe(*host) : std::nullopt;
}

std::vector<FileInfo> FindFiles(std::string_view pattern) {
    const PathParts parts = SplitPath(pattern);
    const size_t folderLength = parts.drive.size() + parts.folder.size();
    const std::string_view wanted = pattern.substr(folderLength);
    std::vector<FileInfo> found;
    const auto add = [&found](std::optional<FileInfo> info) {
        if (info) found.push_back(std::move(*info));
    };
    if (FindFirstOf(wanted, "*?") == std::string_view::npos) {
        // A pattern that ends with its folder names nothing and finds nothing.
        if (!wanted.empty()) add(GetFileInfo(pattern));
        return found;
    }

    const std::string folder = FullPath(pattern.substr(0, folderLength));
    const auto host = HostPath(folder);
    if (!host) return found;
    const auto consider = [&](const fs::path& entry) {
        if (MatchesWildcards(SystemName(entry.filename().native()), wanted)) add(Describe(entry));
    };
    if (folder.size() > kRootLength) {
        // The directory iterator leaves these two out, so they are added by hand, and still have
        // to match the pattern.
        for (const char* dots : {".", ".."}) consider(fs::path(*host) / dots);
    }
    std::error_code error;
    // With an error code the iterator does not throw: a folder that cannot be read ends the loop,
    // and the entries found so far are kept.
    for (fs::directory_iterator entry(*host, error), end; !error && entry != end; entry.increment(error)) {
        consider(entry->path());
    }
    std::ranges::sort(found, {}, [](const FileInfo& info) {
        // False sorts before true, which puts the dot entries first. The unchanged name comes last
        // to settle the order of names that differ only in case.
        return std::tuple(!IsDotEntry(info.name), ToLower(info.name), info.name);
    });
    return found;
}

bool MatchesWildcards(std::string_view name, std::string_view pattern) {
    const std::string lowerName = ToLower(name), lowerPattern = ToLower(pattern);
    // A name without an extension counts as having an empty one.
    const bool dotless = name.find('.') == std::string_view::npos;
    // "README" is also tried as "readme.", so "*.*" and "*." both find it.
    return Matches(lowerName, lowerPattern) || (dotless && Matches(lowerName + '.', lowerPattern));
}

}  // namespace platform
