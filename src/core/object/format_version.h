// Versions of the title format. Properties and record fields carry the version that introduced them,
// and loading skips what is newer than the file.
#pragma once

#include <cstdint>

// major << 16 | minor
using FormatVersion = uint32_t;

constexpr FormatVersion MakeFormatVersion(uint32_t major, uint32_t minor) {
    return major << 16 | minor;
}

constexpr FormatVersion kCurrentFormat = MakeFormatVersion(1, 15);
