// Versions of the title format. Properties and record fields carry the version that introduced them,
// and loading skips what is newer than the file.
#pragma once

#include <cstdint>

// major << 16 | minor
using FormatVersion = uint32_t;

constexpr uint32_t kFormatMinorBits = 16;

constexpr FormatVersion MakeFormatVersion(uint32_t major, uint32_t minor) {
    return major << kFormatMinorBits | minor;
}
constexpr uint32_t MajorOf(FormatVersion version) {
    return version >> kFormatMinorBits;
}
constexpr uint32_t MinorOf(FormatVersion version) {
    return version & ((1u << kFormatMinorBits) - 1);
}

constexpr FormatVersion kCurrentFormat = MakeFormatVersion(1, 15);
