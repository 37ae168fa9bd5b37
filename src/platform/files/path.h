// The system sees drive letters, backslashes and GBK bytes; this maps them onto the host.
//
//     Z:\   the host's root          C:\   $XDG_DATA_HOME/stagerun/drive_c/
//
// Either slash separates, and the first current drive is Z:, so a plain host path is a system path
// too. Each component is matched exactly first, then without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// From the drive's root, with backslashes and without "." and "..". Nothing need exist.
std::string FullPath(std::string_view path);

// Where a path lies on the host. Components that do not exist are spelled in UTF-8. Nothing for an
// empty path and for a drive that is not there.
std::optional<std::string> HostPath(std::string_view path);

// The full system path of a host path; a relative one starts at the host's working directory.
std::string SystemPath(std::string_view hostPath);

// A host file name as the system sees it. A character that GBK cannot spell becomes "%" and its
// code point in hexadecimal and ";", which HostPath finds again.
std::string SystemName(std::string_view hostName);

// The parts of "C:\title\start.kxr" are "C:", "\title\", "start" and ".kxr".
struct PathParts {
    std::string_view drive;
    std::string_view folder;
    std::string_view name;
    std::string_view extension;
};
PathParts SplitPath(std::string_view path);

// Folders end in a backslash only when they are a drive's root.
std::string CurrentFolder();
bool SetCurrentFolder(std::string_view path);
std::string WindowsFolder();
std::string SystemFolder();

// The running executable.
std::string ProgramFile();

}  // namespace platform
