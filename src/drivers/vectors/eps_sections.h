// An EPS file with a preview begins with a binary header that says where its sections lie.
#pragma once

#include <optional>

#include "platform/base/bytes.h"

struct EpsSections {
    ByteSpan postScript;
    ByteSpan tiffPreview;  // May be empty.
};

// Nothing for a file without that header. Throws DamagedData when a section lies outside the file.
inline std::optional<EpsSections> ReadEpsSections(ByteSpan file) {
    constexpr std::string_view kSignature = "\xC5\xD0\xD3\xC6";
    constexpr size_t kPostScriptEntry = 4, kTiffEntry = 20;
    if (!platform::AsText(file).starts_with(kSignature)) return std::nullopt;

    const auto section = [file](size_t entryOffset) {
        ByteReader entry = ByteReader(file).At(entryOffset);
        ByteReader start = entry.At(entry.U32());
        return start.Bytes(entry.U32());
    };
    return EpsSections{section(kPostScriptEntry), section(kTiffEntry)};
}
