// The program's own font files: the faces of CJK and symbol characters, and the dot fonts.
#include "fuzz_targets.h"
#include "input_file.h"
#include "raster/font/dot_fonts.h"
#include "raster/font/face_file.h"
#include "raster/font/font_files.h"

namespace fuzz {
namespace {

// Ideographs, symbols, Latin, the private range and the ends of the code space.
constexpr char16_t kSomeCodes[] = {0x0000, 0x0041, 0x00E9, 0x2460, 0x3000, 0x4E00, 0x6C49,
                                   0x9FA5, 0xA1A1, 0xE000, 0xE5E5, 0xFF01, 0xFFFF};
constexpr int32_t kSomeSizes[] = {1, 12, 16, 33};
constexpr uint32_t kVariants = 4;
constexpr uint32_t kDotFonts = 16;

void UseFace(ByteSpan file) {
    const std::optional<FaceFile> face = FaceFile::Open(WriteInputFile("input.vct", file));
    if (!face) return;
    TextState state;
    state.charWidth = state.charHeight = 40;
    for (const char16_t code : kSomeCodes) {
        for (uint32_t variant = 0; variant < kVariants; ++variant) {
            if (const std::optional<DesignGlyph> glyph = face->Glyph(code, variant))
                vctPlaceGlyph(*glyph, code, state);
        }
    }
}

// The Western dot fonts are the input; the CJK ones are the program's own.
void UseDotFonts(ByteSpan file) {
    const std::string path = WriteInputFile("westfont.dot", file);
    fontSetFileNameHook([&](const std::string& name) { return name == "westfont.dot" ? path : name; });
    if (fontOpenDotFonts()) {
        for (uint32_t font = 0; font < kDotFonts; ++font) {
            for (const char16_t code : kSomeCodes) fontWesternGlyph(font, static_cast<uint8_t>(code));
        }
        for (const int32_t size : kSomeSizes) fontGetGlyph(KernelCode{0xB0A1}, size);
    }
    fontSetFileNameHook({});
    fontFreeWestern();
    fontOpenDotFonts();
}

}  // namespace

void FuzzFont(ByteSpan input) {
    // In the order of the choosing bytes that the seeds are written with.
    static constexpr FileUse kUses[] = {UseFace, UseDotFonts};
    UseChosen(input, kUses);
}

}  // namespace fuzz
