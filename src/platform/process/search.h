// Where a library or a program that is named without a folder is looked for first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool IsBareName(std::string_view name);

// The host path of the file: for a bare name in the program folder, then in the current folder.
std::optional<std::string> FindNearby(std::string_view name);

}  // namespace platform
