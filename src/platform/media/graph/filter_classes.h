// Filters that live in libraries of their own, made by class identifier. Registrations last as long as
// the process; nothing is stored.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/media/graph/filters.h"

namespace platform {

// What such a library exports under the name "CreateMediaFilter". The caller owns the filter; null for a
// class that is not the library's.
using FilterFactory = MediaFilter*(const char* classId);

// `library` is a system path.
void RegisterFilterClass(std::string classId, std::string library);
void UnregisterFilterClass(const std::string& classId);

// Null when the class is not registered or its library does not load.
std::unique_ptr<MediaFilter> CreateFilter(const std::string& classId);

}  // namespace platform
