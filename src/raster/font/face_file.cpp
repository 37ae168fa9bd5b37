/*
 * Maps a face file, checks its header and reads single glyphs from it as design outlines. A lookup
 * turns the character into its code in the face, takes a glyph word from the table of the wanted
 * weight, and hands it to the decoder with an estimated length. Open faces sit in process-wide
 * slots, so a returned pointer lasts until its slot takes another face or is closed.
 */
#include "raster/font/face_file.h"

#include "raster/codes/kernel_code.h"
#include "raster/font/font_files.h"
#include "raster/font/font_settings.h"

namespace {

struct FaceSlot {
    // An address that is compared but not followed. With `file` empty it records that this face
    // failed to open.
    const FaceRecord* face = nullptr;
    std::optional<FaceFile> file;
};

struct OpenFaces {
    FaceSlot ideographs;
    FaceSlot symbols;
    std::optional<FaceFile> special;
};
OpenFaces openFaces;

Vct3HEADER ReadHeader(ByteReader file) {
    if (file.At(0).Text(kFaceTag.size()) != kFaceTag) {
        file.Require(kFaceTagFromEnd);
        file.Seek(file.Size() - kFaceTagFromEnd);
        if (file.At(file.Position()).Text(kFaceTag.size()) != kFaceTag) throw DamagedData("not a face file");
    }
    // The tag may stand at either place, so the skip counts from where it was found.
    file.Skip(kFaceHeaderAfterTag);
    auto header = ReadFontRecord<Vct3HEADER>(file);
    // Some files count one code past the last ideograph.
    if (header.lastCode == ExtendedCode(kLastIdeograph) + 1) --header.lastCode;
    return header;
}

}  // namespace

std::optional<FaceFile> FaceFile::Open(const std::string& name) {
    auto file = fontOpenFile(name);
    if (!file) return std::nullopt;
    try {
        const Vct3HEADER header = ReadHeader(ByteReader(file->Bytes()));
        return FaceFile(std::move(*file), header);
    } catch (const DamagedData&) {
        return std::nullopt;
    }
}

FaceFile::FaceFile(platform::MappedFile file, const Vct3HEADER& header)
    : file_(std::move(file)), header_(header) {
    if (header.firstCode == kFirstIdeograph && header.dictionaryLength != 0) {
        // Reads through `file_`, because the parameter `file` has already been moved from.
        shapes_ = ShapeDictionary(
            ByteReader(file_.Bytes()).At(header.dictionaryOffset).Bytes(header.dictionaryLength));
    }
}

uint32_t FaceFile::GlyphTable(uint32_t variant) const {
    const auto& tables = header_.glyphTables;
    if (variant == tables.size() + 1 && header_.sixthGlyphTable != 0) return header_.sixthGlyphTable;
    // Without a sixth table, the number past the array stands for variant 2; if that table is
    // missing too, the flags below choose.
    if (variant == tables.size() + 1) variant = 2;
    if (variant >= 1 && variant <= tables.size() && tables[variant - 1] != 0) return tables[variant - 1];
    for (uint32_t preferred : {1, 2, 5, 3, 4}) {
        if (header_.flags & static_cast<uint32_t>(FaceFlag::Variant1) << (preferred - 1))
            return tables[preferred - 1];
    }
    return tables[0];
}

bool FaceFile::IsScrambled(GlyphWord word) const {
    // The word holds nothing beyond its offset, or names packed pairs. Such glyphs are read as
    // stored only if the face also sets PlainPairs.
    const bool exempt = word.bits == word.Offset() || word.Encoding() == GlyphEncoding::PackedPairs;
    return !(exempt && FaceFlags().Has(FaceFlag::PlainPairs));
}

std::optional<DesignGlyph> FaceFile::Glyph(char16_t code, uint32_t variant) const {
    const uint32_t inFace = CodeInFace(code, header_.firstCode);
    if (inFace < header_.firstCode || inFace > header_.lastCode) return std::nullopt;

    const auto wordOf = [&, table = GlyphTable(variant)](uint32_t wanted) {
        return GlyphWord{FontTableEntry<uint32_t>(file_.Bytes(), table, wanted - header_.firstCode)};
    };
    const GlyphWord word = wordOf(inFace);
    // A glyph ends where the next begins, if that is known and near.
    const uint32_t distance = inFace == header_.lastCode ? 0 : wordOf(inFace + 1).Offset() - word.Offset();
    // The subtraction is unsigned: offsets 500 and then 400 give 4294967196, which the limit cuts
    // down. Equal offsets give 0, as the last code does, and take the limit too.
    const size_t length = distance == 0 || distance > kMaxFaceGlyphBytes ? kMaxFaceGlyphBytes : distance;

    auto glyph = vctReadGlyph(file_.Bytes(), word, length, IsScrambled(word), shapes_);
    if (!glyph) return std::nullopt;
    glyph->hinted = FaceFlags().Has(FaceFlag::Hinted);
    if (glyph->hinted) glyph->flags.Set(GlyphFlag::GuardHairlines);
    if (FaceFlags().Has(FaceFlag::ScaledIdeographs) && IsIdeograph(code)) glyph->cellScale = fontCjkScale;
    return glyph;
}

const FaceFile* vctOpenFaceFile(const FaceRecord& face) {
    FaceSlot& slot = face.HasIdeographs() ? openFaces.ideographs : openFaces.symbols;
    // A failed open fills the slot as well, so the same face is not tried again until the slot
    // changes.
    if (slot.face != &face) slot = {&face, FaceFile::Open(face.fileName)};
    return slot.file ? &*slot.file : nullptr;
}

void vctCloseFaceFiles() {
    openFaces.ideographs = {};
    openFaces.symbols = {};
}

void vctOpenSpecialFace() {
    // A failed open leaves this empty, so a later call tries again.
    if (!openFaces.special) openFaces.special = FaceFile::Open("spc.vct");
}

const FaceFile* vctSpecialFace() {
    return openFaces.special ? &*openFaces.special : nullptr;
}
