/*
 * Finds the forms of one ideograph in a conversion table, of which a single shared record keeps
 * one open at a time.
 */
#include "raster/codes/ideograph_forms.h"

#include "raster/font/dot_format.h"
#include "raster/font/font_files.h"

namespace {

struct LoadedTable {
    size_t number = 0;
    std::optional<platform::MappedFile> file;
};
LoadedTable loaded;

std::u16string FormsIn(ByteReader table, char16_t code) {
    const uint16_t entry = table.At((code - kFirstIdeograph) * sizeof(uint16_t)).U16();
    if (entry >= kFirstIdeograph) return {entry};

    // A smaller entry is the position of a run of u16 offsets behind the main table. The run's
    // last offset has kLastOfRun added, which ends the loop.
    table.Seek((kIdeographCount + entry) * sizeof(uint16_t));
    std::u16string forms;
    for (uint16_t form = 0; form < kLastOfRun;) {
        form = table.U16();
        forms += static_cast<char16_t>(kFirstIdeograph + form % kLastOfRun);
    }
    return forms;
}

}  // namespace

std::u16string fontMapCjkCode(char16_t code, uint8_t codeStyle) {
    const size_t number = codeStyle >> 4;
    if (!IsIdeograph(code) || number == 0 || number > kConversionTableNames.size()) return {code};
    // The number is kept even when no file opened, so a missing table is not sought again for each
    // character.
    if (number != loaded.number)
        loaded = {number, fontOpenFile(std::string(kConversionTableNames[number - 1]))};
    try {
        if (loaded.file) return FormsIn(ByteReader(loaded.file->Bytes()), code);
    } catch (const DamagedData&) {
        // The character stays as it is.
    }
    return {code};
}

void fontReleaseConversionTable() {
    loaded = {};
}
