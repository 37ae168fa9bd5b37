// The start-up table "kxinit.tbl", by which a published title starts without being named.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Files are relative to the program folder, and empty when not given.
struct SetupSTRUCT {
    // From the section COMMON. A missing table gives nothing.
    static SetupSTRUCT Read(std::string_view path);

    std::string titleFile;  // without its extension
    bool needSetupImage = false;
    std::string imageFile;  // the splash's picture or animation
    std::string soundFile;
    std::string sourceInstallPath;  // where media files lie that were not installed
    int32_t pauseTime = 0;          // the least that the splash stays, in tenths of a second
};
