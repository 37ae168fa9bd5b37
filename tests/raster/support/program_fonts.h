// The program's own fonts, opened as start-up opens them but without any face of the host. A test that
// uses them depends on the target font_files.
#pragma once

#include <stdexcept>

#include "core/util/paths.h"
#include "raster/driver/last_error.h"
#include "raster/font/font_files.h"
#include "raster/font/font_tables.h"

inline constexpr uint32_t kSongKey = 0x40500000;
inline constexpr uint32_t kHeiKey = 0x38700000;

inline void OpenProgramFonts() {
    fontSetFileNameHook({});
    if (!fontOpenAll()) throw std::runtime_error(gkLastErrorText());
    const auto face = [](uint32_t key, const char* file, uint32_t first, uint32_t last) {
        return FaceRecord{.key = key, .fileName = utilFontPath(file), .firstCode = first, .lastCode = last};
    };
    fontSetFaceTable(
        {face(kSongKey, "cjkss.vct", 0x4E00, 0x9FA5), face(kSongKey, "usyms.vct", 0x10700, 0x10DFF),
         face(kHeiKey, "cjkh.vct", 0x4E00, 0x9FA5), face(kHeiKey, "usymh.vct", 0x10700, 0x10DFF)});
}
