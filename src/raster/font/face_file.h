// The "VCT3" files of CJK and symbol faces.
#pragma once

#include <optional>
#include <string>

#include "platform/files/file.h"
#include "raster/font/font_tables.h"
#include "raster/font/glyph_decoder.h"

class FaceFile {
public:
    // Nothing when the file is missing or has no header.
    static std::optional<FaceFile> Open(const std::string& name);

    // `variant` is a weight of the face, from 1; with 0, or one that it lacks, the face chooses.
    std::optional<DesignGlyph> Glyph(char16_t code, uint32_t variant) const;

private:
    FaceFile(platform::MappedFile file, const Vct3HEADER& header);

    Flags<FaceFlag> FaceFlags() const { return Flags<FaceFlag>::FromBits(header_.flags); }
    uint32_t GlyphTable(uint32_t variant) const;
    bool IsScrambled(GlyphWord word) const;

    platform::MappedFile file_;
    Vct3HEADER header_;
    ShapeDictionary shapes_;
};

// Two faces are open at a time, one with ideographs and one without. Null when the file does not open.
const FaceFile* vctOpenFaceFile(const FaceRecord& face);
void vctCloseFaceFiles();

// spc.vct, which stays open. The program runs without it.
void vctOpenSpecialFace();
const FaceFile* vctSpecialFace();
