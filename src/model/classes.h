// The classes of this layer in the object factory, and the names under which they are shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/object/class_code.h"
#include "platform/graphics/bitmap.h"

// All title classes but the text frame and hot text, which are the typesetter's. May be called again.
void InstallModelClasses();

// Nothing for a class that has no entry.
std::optional<std::string_view> classInfoName(ClassCode code);
std::optional<std::string> classInfoLoadName(ClassCode code);

// The id of the class's localized name and picture; for a class without entry, the unknown object's.
int classInfoImageId(ClassCode code);
// That picture, if the UI resource library has it.
std::optional<platform::Bitmap> classInfoBitmap(ClassCode code);
