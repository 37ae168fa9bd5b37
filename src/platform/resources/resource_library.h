// A UI resource library: texts, bitmaps, cursors and dialog templates by id, in one file that the build
// makes from the sources in resources/.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/input.h"

namespace platform {

struct ResourceLibrary {
    std::map<int32_t, std::string> strings;  // GBK
    std::map<int32_t, Bitmap> bitmaps;       // pure black and white ones are masks
    std::map<int32_t, Cursor> cursors;
    std::map<int32_t, Dialog> dialogs;

    // Nothing when the file is missing or damaged.
    static std::optional<ResourceLibrary> Load(std::string_view path);
    std::vector<uint8_t> Encode() const;
};

// The library that the functions below read; an empty one unloads it.
void SetResourceLibrary(ResourceLibrary library);
// Loads a library of the program folder ("run_eng.dll") and makes it that one.
bool UseResourceLibrary(std::string_view fileName);

// A missing id gives the empty text, nothing, or the arrow.
std::string LoadString(int32_t id);
std::optional<Bitmap> LoadBitmap(int32_t id);
Cursor LoadCursor(int32_t id);
std::optional<Dialog> LoadDialog(int32_t id);

}  // namespace platform
