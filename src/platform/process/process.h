// Starting other programs. No shell is involved: each argument reaches the program as it is.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class WaitForEnd : bool { No, Yes };

// `program` is a system path, or a bare name that is looked for in the program folder, the current
// folder and the host's PATH. The arguments are GBK; one that is the full system path of an existing
// file is handed over as its host path. The child starts in the current folder and is reaped when it
// ends. False when it could not be started.
bool StartProgram(std::string_view program, std::span<const std::string> arguments, WaitForEnd wait);

// Opens an existing document, or a web address, with the user's program for it (xdg-open).
bool OpenDocument(std::string_view path, WaitForEnd wait);
bool OpenAddress(std::string_view address);

}  // namespace platform
