#include "raster/font/font_files.h"

#include "core/util/paths.h"
#include "raster/codes/ideograph_forms.h"
#include "raster/font/dot_fonts.h"
#include "raster/font/glyph_cache.h"
#include "raster/font/western_font.h"

namespace {

std::function<std::string(const std::string&)> fileNameHook;

}  // namespace

bool fontOpenAll() {
    fontForgetGlyphs();
    fontReleaseConversionTable();
    return fontOpenDotFonts() && vctOpenWestFont();
}

std::optional<platform::MappedFile> fontOpenFile(const std::string& name) {
    const std::string hooked = fileNameHook ? fileNameHook(name) : name;
    // Not the current folder: a script may have changed that by the time a table is first wanted.
    return platform::MappedFile::Open(utilFolderOf(hooked).empty() ? utilProgramPath(hooked) : hooked);
}

void fontSetFileNameHook(std::function<std::string(const std::string&)> hook) {
    fileNameHook = std::move(hook);
}
