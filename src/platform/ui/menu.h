// A menu bar as plain data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    enum class Kind { Command, Separator, Popup };

    Kind kind = Kind::Command;
    // GBK. '&' marks the access letter; what follows a tab stands at the right and binds no key.
    std::string text;
    int32_t command = 0;          // arrives as WM_COMMAND
    std::vector<MenuItem> items;  // of a pop-up

    bool operator==(const MenuItem&) const = default;
};

using Menu = std::vector<MenuItem>;

}  // namespace platform
