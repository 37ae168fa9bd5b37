// The first 256 bytes of every title file. The files are described in docs/title-format.md.
#pragma once

#include <optional>

#include "core/object/format_version.h"
#include "platform/base/bytes.h"

enum class TitleFileKind { Content, Index, Runtime };

struct TitleFileHEADER {
    static constexpr size_t kSize = 256;

    // Nothing for a file that is no title file; the three kinds are not told apart. Throws DamagedData
    // for one that is cut short.
    static std::optional<TitleFileHEADER> Read(ByteSpan file);
    void Write(TitleFileKind kind, ByteWriter& to) const;

    FormatVersion version = kCurrentFormat;
    uint32_t pageTablePosition = 0;  // of the list of top-level pages, within the index part
    uint32_t indexBase = 0;          // where the index part of a runtime file starts
    uint32_t nodeTotal = 0;          // pages and objects; only for showing progress
};
