// Driver files of both kinds, loaded and then used as the program uses them.
#include "core/util/paths.h"
#include "fuzz_targets.h"
#include "input_file.h"
#include "raster/codes/code_page.h"
#include "raster/driver/driver_loader.h"
#include "typeset/hyphen/pattern_dictionary.h"

namespace fuzz {
namespace {

// GBK text with single bytes, pairs and the escapes, and words to hyphenate.
constexpr std::string_view kSomeText = "A\xB0\xA1z\x81\x30\x81\x30\xFE\xFE\x80\x7F\xA1";
constexpr std::u16string_view kSomeWords[] = {u"hyphenation", u"x", u"extraordinarily", u"\u00e9t\u00e9s"};

void UseCodePage(ByteSpan file) {
    if (!cpLoadDriver(WriteInputFile("input.drv", file))) return;
    const std::u16string codes = txtMultiByteToCodes(kSomeText);
    txtCodesToMultiByte(codes);
    for (uint32_t lead = 0; lead < 0x100; ++lead) cpLeadByteLength(static_cast<uint8_t>(lead));
    for (char16_t code = 0x80; code < 0xFFFF; code += 0x3F1) txtCodesToMultiByte({&code, 1});
    // The next input, and the other targets, find the program's own again.
    cpLoadDriver(utilProgramPath("gbk.drv"));
}

void UseHyphenation(ByteSpan file) {
    std::optional<PatternDictionary> dictionary;
    const std::optional<DriverImage> driver = gkLoadDriver(file, DriverKind::Hyphenation);
    if (!driver) return;
    try {
        ByteReader record = driver->InterfaceRecord();
        record.U32();
        dictionary.emplace(driver->At(record.U32()));
    } catch (const DamagedData&) {
        return;
    }
    for (const std::u16string_view word : kSomeWords) dictionary->Hyphenate(word);
}

}  // namespace

void FuzzDriver(ByteSpan input) {
    // In the order of the choosing bytes that the seeds are written with.
    static constexpr FileUse kUses[] = {UseCodePage, UseHyphenation};
    UseChosen(input, kUses);
}

}  // namespace fuzz
