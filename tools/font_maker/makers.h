// One function for each kind of file that the tool makes. They share nothing, so they run side by side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using FileBytes = std::vector<uint8_t>;

enum class CjkStyle { Song, Hei };
enum class IdeographForms { Simplified, Traditional, Japanese, Korean };

// `fonts` is the folder of the source fonts.
FileBytes MakeWesternFonts(const std::string& fonts);
FileBytes MakeIdeographFace(const std::string& fonts, CjkStyle style);
FileBytes MakeSymbolFace(const std::string& fonts, CjkStyle style);
FileBytes MakeSpecialFace(const std::string& fonts);
FileBytes MakeWesternDotFonts(const std::string& fonts);
FileBytes MakeUnifont(const std::string& fonts, int size);

FileBytes MakeConversionTable(const std::string& unicodeFolder, IdeographForms forms);
