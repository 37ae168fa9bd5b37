/*
 * Translates between system paths and host paths by way of a Location, which is a drive letter and
 * the GBK names below its root. Locate reads a path against the current folder, Text prints the
 * result, and HostPath follows its names through the real directories one at a time. The way back
 * goes through LocateHostPath, which answers with drive Z: and spells each name with SystemName.
 * The current folder is one value for the whole process, and SetCurrentFolder replaces it.
 */
#include "platform/files/path.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/text/gbk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparators = "\\/";
constexpr char kHostDrive = 'Z';
constexpr char kUserDrive = 'C';
constexpr size_t kDriveLength = 2;  // "C:"

bool IsSeparator(char character) {
    return kSeparators.find(character) != std::string_view::npos;
}

bool HasDrive(std::string_view path) {
    if (path.size() < kDriveLength || path[1] != ':') return false;
    const char letter = ToUpper(path.substr(0, 1))[0];
    return letter >= 'A' && letter <= 'Z';
}

// A path from a drive's root.
struct Location {
    char drive = kHostDrive;
    std::vector<std::string> names;

    // Doubled and trailing separators arrive as empty names and are dropped. ".." at the root
    // stays there, so "\a\..\..\b" is "\b".
    void Enter(std::string_view name) {
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.emplace_back(name);
        }
    }

    std::string Text() const {
        // The braces matter: with parentheses this would be the constructor for a count and a
        // character, and 'Z' would give 90 colons.
        std::string text{drive, ':'};
        for (const std::string& name : names) text += '\\' + name;
        return names.empty() ? text + '\\' : text;
    }
};

// Works on the text alone once the path is absolute: symbolic links are not followed, and ".."
// just removes the name before it.
Location LocateHostPath(std::string_view hostPath) {
    std::error_code ignored;
    Location location;
    for (const fs::path& name : fs::absolute(hostPath.empty() ? "." : hostPath, ignored).relative_path()) {
        location.Enter(SystemName(name.native()));
    }
    return location;
}

// Starts at the host's working directory as it is on the first call; later changes of that
// directory are not followed.
Location& Current() {
    static Location current = LocateHostPath(".");
    return current;
}

Location Locate(std::string_view path) {
    Location location = Current();
    if (HasDrive(path)) {
        const char drive = ToUpper(path.substr(0, 1))[0];
        // There is one current folder, not one for each drive. From C:\t, "C:a" is C:\t\a, but
        // from Z:\t it is C:\a.
        if (drive != location.drive) location = {drive};
        path.remove_prefix(kDriveLength);
    }
    if (!path.empty() && IsSeparator(path[0])) location.names.clear();
    for (size_t start = 0; start < path.size();) {
        // A search without a result gives npos, which becomes the path's size, so the last name
        // runs to the end and the loop stops.
        const size_t end = std::min(FindFirstOf(path, kSeparators, start), path.size());
        location.Enter(path.substr(start, end - start));
        start = end + 1;
    }
    return location;
}

// Made on first use, with the two folders that scripts ask for.
fs::path UserDriveRoot() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset.
    const fs::path data =
        dataHome && *dataHome ? fs::path(dataHome) : fs::path(home ? home : "/tmp") / ".local/share";
    fs::path root = data / "stagerun/drive_c";
    std::error_code ignored;
    // Runs on each call and changes nothing when the folders exist.
    fs::create_directories(root / "windows/system", ignored);
    return root;
}

fs::path FindInFolder(const fs::path& folder, const std::string& name) {
    std::error_code error;
    fs::path spelled = folder / GbkToUtf8(name);
    for (const fs::path& exact : {spelled, folder / name}) {
        // symlink_status does not follow the link, so a link with a missing target still counts as
        // found.
        if (fs::exists(fs::symlink_status(exact, error))) return exact;
    }

    // Of several that differ only in case, always the same one.
    const std::string wanted = ToLower(name);
    fs::path found;
    // A folder that cannot be listed ends the loop before it starts, and the UTF-8 spelling is
    // returned. That lets HostPath go on below folders that do not exist.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string seen = SystemName(entry->path().filename().native());
        // Finds names with "%...;" escapes, whose host spelling GbkToUtf8 alone does not give
        // back.
        if (seen == name) return entry->path();
        if (ToLower(seen) == wanted && (found.empty() || entry->path() < found)) found = entry->path();
    }
    return found.empty() ? spelled : found;
}

std::string Escape(char32_t character) {
    char text[16];
    std::snprintf(text, sizeof text, "%%%X;", static_cast<unsigned>(character));
    return text;
}

// The name of a file that an old archive unpacked as it was.
std::string RawName(std::string_view hostName) {
    std::string name;
    for (size_t i = 0; i < hostName.size(); i += CharLength(hostName, i)) {
        // A lone lead byte at the end would swallow the separator that follows it.
        const bool unsafe = CharLength(hostName, i) == 1 && (hostName[i] == '\\' || IsLeadByte(hostName[i]));
        // The cast keeps a byte above 0x7F from being sign-extended: 0x81 becomes "%81;", not
        // "%FFFFFF81;".
        name +=
            unsafe ? Escape(static_cast<uint8_t>(hostName[i])) : hostName.substr(i, CharLength(hostName, i));
    }
    return name;
}

}  // namespace

std::string FullPath(std::string_view path) {
    return Locate(path).Text();
}

std::optional<std::string> HostPath(std::string_view path) {
    // Host calls end a path at its first NUL and would open a different, shorter one.
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    const Location location = Locate(path);
    if (location.drive != kHostDrive && location.drive != kUserDrive) return std::nullopt;

    fs::path host = location.drive == kUserDrive ? UserDriveRoot() : "/";
    for (const std::string& name : location.names) host = FindInFolder(host, name);
    return host.native();
}

std::string SystemPath(std::string_view hostPath) {
    return LocateHostPath(hostPath).Text();
}

std::string SystemName(std::string_view hostName) {
    const auto characters = DecodeUtf8(hostName);
    if (!characters) return RawName(hostName);

    std::string name;
    for (const char32_t character : *characters) {
        // A backslash is legal in a host name but separates names here, so it becomes "%5C;".
        const bool spellable = character != '\\' && UnicodeToGbk(character);
        name += spellable ? Utf8ToGbk(EncodeUtf8(character)) : Escape(character);
    }
    return name;
}

// The parts are views into `path` and last no longer than its text.
PathParts SplitPath(std::string_view path) {
    const size_t driveLength = HasDrive(path) ? kDriveLength : 0;
    const std::string_view rest = path.substr(driveLength);
    const size_t folderLength = FindLastOf(rest, kSeparators) + 1;  // npos + 1 is 0
    const std::string_view file = rest.substr(folderLength);
    // Without a dot the extension is empty. "a.tar.gz" splits into "a.tar" and ".gz", and ".gz"
    // has an empty name.
    const size_t dot = std::min(FindLastOf(file, "."), file.size());
    return {path.substr(0, driveLength), rest.substr(0, folderLength), file.substr(0, dot), file.substr(dot)};
}

std::string CurrentFolder() {
    return Current().Text();
}

bool SetCurrentFolder(std::string_view path) {
    const auto host = HostPath(path);
    std::error_code ignored;
    if (!host || !fs::is_directory(*host, ignored)) return false;
    // Reached only after the checks, so a failure keeps the old folder. The names stay as the
    // caller spelled them, not as they are on the disk.
    Current() = Locate(path);
    return true;
}

std::string WindowsFolder() {
    return "C:\\windows";
}

std::string SystemFolder() {
    return "C:\\windows\\system";
}

std::string ProgramFile() {
    std::error_code ignored;
    return SystemPath(fs::read_symlink("/proc/self/exe", ignored).native());
}

}  // namespace platform
